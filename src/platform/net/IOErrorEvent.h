#pragma once
#include "platform/net/ErrorEvent.h"
#include "platform/net/NetError.h"

namespace platform {

// A failed transfer ("ioError"): text, id, and the kind and HTTP status behind it.
class IOErrorEvent : public ErrorEvent {
public:
    static constexpr const char* IO_ERROR = "ioError";
    explicit IOErrorEvent(const NetError& e) : ErrorEvent(IO_ERROR, e.text, e.errorID), error_(e) {}
    const NetError& error() const { return error_; }
    NetErrorKind kind() const { return error_.kind; }
    int status() const { return error_.status; }

private:
    NetError error_;
};

}  // namespace platform
