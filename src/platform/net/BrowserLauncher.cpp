/*
 * Starts xdg-open as a child process for a page or, with recordBrowser set, only appends the page
 * to an in-process list that opened() exposes and clearRecord() empties.
 */
#include "platform/net/BrowserLauncher.h"

#include <mutex>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "platform/core/Trace.h"
#include "platform/net/NetSettings.h"

extern char** environ;

namespace platform {
namespace {
std::vector<std::string>& record() {
    static std::vector<std::string> r;
    return r;
}
}  // namespace

const std::vector<std::string>& BrowserLauncher::opened() { return record(); }

void BrowserLauncher::clearRecord() { record().clear(); }

bool BrowserLauncher::open(const std::string& url) {
    if (NetSettings::get().recordBrowser) {
        record().push_back(url);
        traceAll("browser (recorded): ", url);
        return true;
    }
    // The URL is one argument of xdg-open, never shell text.
    std::string prog = "xdg-open";
    // posix_spawnp takes an array of mutable pointers ended by null, hence the cast; it does not
    // write to the strings.
    char* argv[] = {prog.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (rc != 0) {
        traceAll("browser: cannot start xdg-open for ", url);
        return false;
    }
    // Reap it without holding up the event thread.
    std::thread([pid] {
        int status = 0;
        // The exit status is dropped, so open() reports only that xdg-open started, not that a
        // page appeared.
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace platform
