/*
 * Holds process-wide request settings behind one mutex. Getters return copies made under the lock,
 * so no caller keeps a reference to a string that another thread may replace.
 */
#include "platform/net/URLRequestDefaults.h"

#include <mutex>

namespace platform {
namespace {
// Read by worker threads when a transfer starts, so guarded.
std::mutex g_mutex;
std::string g_tag;
bool g_cookies = false;

std::string agentWithTag(const std::string& tag) {
    std::string agent = "Mozilla/5.0 (X11; Linux x86_64)";
    // The space is added only with a tag, so an empty one leaves no trailing blank.
    if (!tag.empty()) agent += " " + tag;
    return agent;
}

std::string g_agent = agentWithTag({});
}  // namespace

std::string URLRequestDefaults::platformUserAgent() {
    std::lock_guard<std::mutex> lock(g_mutex);
    // Built from the tag rather than g_agent, so an app that appends to it repeatedly does not
    // pile up suffixes.
    return agentWithTag(g_tag);
}

void URLRequestDefaults::setRuntimeTag(std::string tag) {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_tag = std::move(tag);
    // Replaces an agent set earlier, so the tag must come before setUserAgent().
    g_agent = agentWithTag(g_tag);
}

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
    g_agent = agentWithTag(g_tag);
    g_cookies = false;
}

}  // namespace platform
