#pragma once
#include "platform/net/URLRequest.h"

namespace platform {

// Fire-and-forget: sends the request (as given; a report is a POST without a body) and
// returns at once. Nobody waits for or reads the answer; the outcome is only a trace line
// ("sendToURL <url> status <n>" or "sendToURL <url> failed: <error text>").
void sendToURL(const URLRequest& request);

}  // namespace platform
