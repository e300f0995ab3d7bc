/*
 * Keeps a book of transfers under way so that a caller can wait, for a bounded time, until they
 * have ended. begin() enters a transfer, end() removes it and wakes waiters, and settle() blocks
 * until the book is empty or time runs out. One mutex guards the book, since end() may come from
 * worker threads. local() separately tells whether a URL points at this machine.
 */
#include "platform/net/TransferWait.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>

#include "platform/net/TransferRouter.h"

namespace platform {
namespace {

using Steady = std::chrono::steady_clock;

struct Book {
    std::mutex mutex;
    std::condition_variable changed;
    // The pointer serves only as a key and is never followed; the Transfer destructor calls end(),
    // so no stale address stays behind.
    std::map<const Transfer*, Steady::time_point> begun;
};

Book& book() {
    // Never destroyed: a transport's worker thread may still end a transfer while the process exits.
    static Book* b = new Book;
    return *b;
}

std::string lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

bool TransferWait::local(const std::string& url) {
    std::string scheme = TransferRouter::schemeOf(url);
    if (scheme != "http" && scheme != "https") return false;
    std::size_t at = url.find("//", scheme.size());
    // The "//" must follow the colon directly: for "http" it has to be at index 5.
    if (at != scheme.size() + 1) return false;
    std::string authority = url.substr(at + 2, url.find_first_of("/?#", at + 2) - (at + 2));
    // Drops user information up to the last '@', so the name before it cannot pass for the host.
    authority = authority.substr(authority.rfind('@') == std::string::npos ? 0 : authority.rfind('@') + 1);
    std::string host;
    if (!authority.empty() && authority[0] == '[') {
        // Keeps the brackets and drops a port: "[::1]:80" gives "[::1]". Without a "]", npos + 1
        // wraps to 0 and the host is empty, so not local.
        host = authority.substr(0, authority.find(']') + 1);
    } else {
        host = authority.substr(0, authority.find(':'));
    }
    host = lower(host);
    if (host == "localhost" || host == "[::1]") return true;
    // 127.0.0.0/8, written as four decimal numbers.
    if (!host.starts_with("127.")) return false;
    int dots = 0;
    // Refuses names that merely begin like an address, such as "127.example.com".
    for (char c : host) {
        if (c == '.')
            ++dots;
        else if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return dots == 3 && host.back() != '.';
}

void TransferWait::begin(const Transfer* t) {
    Book& b = book();
    std::lock_guard<std::mutex> lock(b.mutex);
    b.begun[t] = Steady::now();
}

void TransferWait::end(const Transfer* t) {
    Book& b = book();
    {
        std::lock_guard<std::mutex> lock(b.mutex);
        // Completion, cancel and the destructor may each end the same transfer; only the first
        // call wakes waiters.
        if (b.begun.erase(t) == 0) return;
    }
    b.changed.notify_all();
}

std::size_t TransferWait::settle(double boundMs) {
    Book& b = book();
    std::unique_lock<std::mutex> lock(b.mutex);
    const auto bound = std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double, std::milli>(boundMs));
    for (;;) {
        if (b.begun.empty()) return 0;
        // The youngest transfer decides how long there is left to wait.
        auto youngest = std::max_element(b.begun.begin(), b.begun.end(),
                                         [](const auto& x, const auto& y) { return x.second < y.second; });
        // With a bound of 500 ms and transfers begun at 0 and 200 ms, the wait ends at 700 ms.
        // begin() wakes nobody, but each pass of the loop looks again, so a newer transfer extends
        // the wait.
        auto until = youngest->second + bound;
        if (Steady::now() >= until) return b.begun.size();
        b.changed.wait_until(lock, until);
    }
}

std::size_t TransferWait::underWay() {
    Book& b = book();
    std::lock_guard<std::mutex> lock(b.mutex);
    return b.begun.size();
}

}  // namespace platform
