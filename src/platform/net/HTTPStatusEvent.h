#pragma once
#include "platform/events/Event.h"

namespace platform {

// The response status of an HTTP transfer, before its data or its error.
class HTTPStatusEvent : public Event {
public:
    static constexpr const char* HTTP_STATUS = "httpStatus";
    explicit HTTPStatusEvent(int status) : Event(HTTP_STATUS), status_(status) {}
    int status() const { return status_; }

private:
    int status_;
};

}  // namespace platform
