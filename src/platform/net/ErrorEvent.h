#pragma once
#include <string>

#include "platform/events/Event.h"

namespace platform {

// A failure with its text and id ("error"; I/O failures use IOErrorEvent).
class ErrorEvent : public Event {
public:
    static constexpr const char* ERROR = "error";
    ErrorEvent(std::string type, std::string text, int errorID)
        : Event(std::move(type)), text_(std::move(text)), errorID_(errorID) {}
    const std::string& text() const { return text_; }
    int errorID() const { return errorID_; }

private:
    std::string text_;
    int errorID_;
};

}  // namespace platform
