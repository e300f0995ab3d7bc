#include "platform/net/URLRequestDefaults.h"

#include <mutex>

namespace platform {
namespace {
// Read by worker threads when a transfer starts, so guarded.
std::mutex g_mutex;
std::string g_agent = URLRequestDefaults::platformUserAgent();
bool g_cookies = false;
}  // namespace

std::string URLRequestDefaults::platformUserAgent() { return "Mozilla/5.0 (X11; Linux x86_64) ZabrelRuntime/1.0"; }

std::string URLRequestDefaults::userAgent() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_agent;
}

void URLRequestDefaults::setUserAgent(std::string agent) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_agent = std::move(agent);
}

bool URLRequestDefaults::manageCookies() {
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_cookies;
}

void URLRequestDefaults::setManageCookies(bool on) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_cookies = on;
}

void URLRequestDefaults::reset() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_agent = platformUserAgent();
    g_cookies = false;
}

}  // namespace platform
