/*
 * Gives the HTTP name of a request method; a value outside the enum also yields "GET".
 */
#include "platform/net/URLRequest.h"

namespace platform {

const char* URLRequest::methodName(URLRequestMethod m) {
    switch (m) {
        case URLRequestMethod::POST:
            return "POST";
        case URLRequestMethod::HEAD:
            return "HEAD";
        case URLRequestMethod::GET:
            break;
    }
    return "GET";
}

}  // namespace platform
