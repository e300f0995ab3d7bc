/*
 * Plays the part of a network from a table keyed by the exact URL. start() records the request and
 * then either queues the transfer or answers it through deliver(), which release() also uses for
 * queued ones. The table is read only in deliver(), so a held transfer gets the entry present at
 * its release, not at its start.
 */
#include "platform/net/MemoryTransport.h"

#include "platform/net/Transfer.h"

namespace platform {

void MemoryTransport::serve(const std::string& url, std::string body, int status) {
    serveBytes(url, std::vector<std::uint8_t>(body.begin(), body.end()), status);
}

void MemoryTransport::serveBytes(const std::string& url, std::vector<std::uint8_t> body, int status) {
    Entry e;
    e.body = std::move(body);
    e.status = status;
    // A second entry for the same URL replaces the first whole, so a body never keeps an older
    // error.
    table_[url] = std::move(e);
}

void MemoryTransport::fail(const std::string& url, NetErrorKind kind, const std::string& detail) {
    Entry e;
    e.error = kind;
    e.detail = detail;
    table_[url] = std::move(e);
}

void MemoryTransport::remove(const std::string& url) { table_.erase(url); }

bool MemoryTransport::knows(const std::string& url) const { return table_.count(url) != 0; }

std::size_t MemoryTransport::heldCount() const { return held_list_.size(); }

void MemoryTransport::start(const std::shared_ptr<Transfer>& t) {
    // Recorded before the held check, so requests() also lists transfers still waiting.
    requests_.push_back(t->request());
    if (held_) {
        held_list_.push_back(t);
        return;
    }
    deliver(t);
}

std::size_t MemoryTransport::release(std::size_t count) {
    std::size_t n = 0;
    while (n < count && !held_list_.empty()) {
        auto t = held_list_.front();
        // Taken off the queue before delivery, so heldCount() no longer includes it.
        held_list_.pop_front();
        deliver(t);
        ++n;
    }
    return n;
}

void MemoryTransport::deliver(const std::shared_ptr<Transfer>& t) {
    // A transfer cancelled while held is skipped, yet release() still counts it.
    if (!t->wanted()) return;
    auto it = table_.find(t->url());
    if (it == table_.end()) {
        t->deliverError(NetError::make(NetErrorKind::Missing, t->url(), "not in the memory table"));
        return;
    }
    const Entry& e = it->second;
    t->deliverOpen();
    if (e.error) {
        t->deliverError(NetError::make(*e.error, t->url(), e.detail));
        return;
    }
    if (e.status) t->deliverStatus(e.status);
    if (e.status >= 400) {
        t->deliverError(
            NetError::make(NetErrorKind::HttpStatus, t->url(), "HTTP status " + std::to_string(e.status), e.status));
        return;
    }
    if (t->request().method() != URLRequestMethod::HEAD) {
        // The step is never 0, which would loop forever. With chunk_ 4, a body of 10 bytes goes
        // out as 4, 4 and 2; with chunk_ 0 it goes out whole.
        const std::size_t step = chunk_ ? chunk_ : (e.body.empty() ? 1 : e.body.size());
        for (std::size_t at = 0; at < e.body.size(); at += step) {
            std::size_t n = std::min(step, e.body.size() - at);
            t->deliverData(
                Transfer::Bytes(e.body.begin() + static_cast<long>(at), e.body.begin() + static_cast<long>(at + n)),
                e.body.size());
        }
    }
    t->deliverComplete();
}

}  // namespace platform
