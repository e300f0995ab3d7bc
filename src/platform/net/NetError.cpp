/*
 * Turns a failure kind into its numeric id and a readable message.
 */
#include "platform/net/NetError.h"

namespace platform {

int NetError::idFor(NetErrorKind kind) {
    switch (kind) {
        case NetErrorKind::Refused:
            return SECURITY_ERROR;
        case NetErrorKind::Timeout:
            return NEVER_COMPLETED;
        // Listed without a default so that a compiler can warn when a new kind has no case.
        case NetErrorKind::Missing:
        case NetErrorKind::HttpStatus:
        case NetErrorKind::Stream:
            break;
    }
    return STREAM_ERROR;
}

NetError NetError::make(NetErrorKind kind, const std::string& url, const std::string& detail, int status) {
    NetError e;
    e.kind = kind;
    e.errorID = idFor(kind);
    e.status = status;
    const char* title = "Stream Error.";
    if (kind == NetErrorKind::Refused) title = "Security sandbox violation: URL refused.";
    if (kind == NetErrorKind::Timeout) title = "Load Never Completed.";
    // A Timeout for URL u with detail "slow" gives "Error #2036: Load Never Completed. URL: u
    // (slow)".
    e.text = "Error #" + std::to_string(e.errorID) + ": " + title + " URL: " + url;
    if (!detail.empty()) e.text += " (" + detail + ")";
    return e;
}

}  // namespace platform
