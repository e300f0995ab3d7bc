#pragma once
// Why a transfer failed. The kinds map onto the classic error ids that callers test:
// a refused URL (bad scheme or a path that would leave its folder) 2048, a transfer that
// never completed in time 2036, everything else (missing file, HTTP error status,
// connection refused or closed mid-transfer) 2032.
#include <string>

namespace platform {

enum class NetErrorKind { Refused, Missing, HttpStatus, Stream, Timeout };

struct NetError {
    static constexpr int STREAM_ERROR = 2032;
    static constexpr int NEVER_COMPLETED = 2036;
    static constexpr int SECURITY_ERROR = 2048;

    NetErrorKind kind = NetErrorKind::Stream;
    int errorID = STREAM_ERROR;
    int status = 0;    // the HTTP status when there was one
    std::string text;  // "Error #2032: Stream Error. URL: ..." and the detail

    static int idFor(NetErrorKind kind);
    // Builds the error with its id and text: "Error #<id>: <title> URL: <url> (<detail>)".
    static NetError make(NetErrorKind kind, const std::string& url, const std::string& detail, int status = 0);
};

}  // namespace platform
