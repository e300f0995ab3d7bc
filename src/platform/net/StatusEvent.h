#pragma once
#include <string>

#include "platform/events/Event.h"

namespace platform {

// A change of a service's state, named by a code such as "Service.available".
class StatusEvent : public Event {
public:
    static constexpr const char* STATUS = "status";
    StatusEvent(std::string type, std::string code, std::string level = "status")
        : Event(std::move(type)), code_(std::move(code)), level_(std::move(level)) {}
    const std::string& code() const { return code_; }
    const std::string& level() const { return level_; }

private:
    std::string code_;
    std::string level_;
};

}  // namespace platform
