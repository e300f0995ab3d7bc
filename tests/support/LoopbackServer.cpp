/*
 * Answers HTTP requests on the loopback address from a table of prepared responses, with one
 * thread accepting and a further thread for each connection. start() binds the socket and hands it
 * to acceptLoop(), which runs serve() per connection; that reads one request, records it, sends
 * the matching response and closes. Routes, recorded requests, counters and open sockets are
 * shared under one mutex, and one condition variable serves both the waiting test and the held
 * responses. stop() joins the acceptor before the workers, because the acceptor is what adds
 * workers.
 */
#include "support/LoopbackServer.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {
namespace {
// Statuses without an entry get the placeholder "Status", so a route may use any number.
const char* reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

std::string lower(std::string s) {
    // The cast to unsigned char is needed because tolower() is undefined for negative values other
    // than EOF.
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

LoopbackServer::LoopbackServer() { start(); }

LoopbackServer::~LoopbackServer() { stop(); }

std::string LoopbackServer::url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(port_) + target;
}

bool LoopbackServer::running() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return listenFd_ >= 0;
}

bool LoopbackServer::start() {
    if (running()) return true;
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // Address reuse lets a restart bind the same port while connections from before the stop still
    // linger in the system.
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // On the first start port_ is 0 and the system picks a free port. getsockname() below reads
    // the choice back, and later starts ask for that same number, so URLs handed out earlier stay
    // valid.
    addr.sin_port = htons(static_cast<uint16_t>(port_));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return false;
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    if (::pipe(wake_) != 0) {
        ::close(fd);
        return false;
    }
    {
        // Must be set before the acceptor runs, as acceptLoop() takes a negative listenFd_ to mean
        // stopping and shuts new connections down.
        std::lock_guard<std::mutex> lock(mutex_);
        listenFd_ = fd;
    }
    // The thread gets its own copies of both descriptors, since stop() resets listenFd_ while the
    // loop is still polling.
    acceptor_ = std::thread([this, fd, w = wake_[0]] { acceptLoop(fd, w); });
    return true;
}

void LoopbackServer::stop() {
    int fd;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        fd = listenFd_;
        listenFd_ = -1;
        ++epoch_;
        // Shutting down wakes a worker blocked in recv() but leaves the descriptor for that worker
        // to close.
        for (int c : open_) ::shutdown(c, SHUT_RDWR);
    }
    cv_.notify_all();
    // Already stopped, or never started: there is no acceptor or pipe to take down. The destructor
    // comes through here after an explicit stop().
    if (fd < 0) return;
    char b = 1;
    // The acceptor polls without a timeout, so this byte is what gets it out. It is joined before
    // the listening socket and the pipe are closed because it uses both.
    if (::write(wake_[1], &b, 1) < 0) {}
    if (acceptor_.joinable()) acceptor_.join();
    ::close(fd);
    ::close(wake_[0]);
    ::close(wake_[1]);
    // The threads are moved out under the lock but joined without it: each worker needs the mutex
    // to finish, so joining while holding it would deadlock.
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        workers.swap(workers_);
    }
    for (auto& t : workers) t.join();
}

void LoopbackServer::acceptLoop(int listenFd, int wakeFd) {
    for (;;) {
        pollfd fds[2] = {{listenFd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        // Checked before the listening socket, so a stop wins over a connection that is also
        // waiting.
        if (fds[1].revents) return;
        if (!(fds[0].revents & POLLIN)) continue;
        int c = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (c < 0) continue;
        std::lock_guard<std::mutex> lock(mutex_);
        // stop() shuts down only the sockets already in open_; one accepted just afterwards is
        // caught here.
        if (listenFd_ < 0) ::shutdown(c, SHUT_RDWR);  // stopping: let it end at once
        open_.push_back(c);
        workers_.emplace_back([this, c] { serve(c); });
    }
}

void LoopbackServer::route(const std::string& target, Response r) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[target] = std::move(r);
}

void LoopbackServer::route(const std::string& target, std::string body, int status) {
    Response r;
    r.status = status;
    r.body = std::move(body);
    route(target, std::move(r));
}

void LoopbackServer::release() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A counter, not a flag: a release frees the requests recorded before it, and a request
        // held later waits for the next one.
        ++releases_;
    }
    cv_.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::size_t LoopbackServer::requestCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_.size();
}

std::size_t LoopbackServer::finishedCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return finished_;
}

bool LoopbackServer::waitForRequests(std::size_t n, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(mutex_);
    // Counts run from construction and are not reset by a restart, so n is a total.
    return cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return requests_.size() >= n; });
}

bool LoopbackServer::waitForFinished(std::size_t n, int timeoutMs) const {
    std::unique_lock<std::mutex> lock(mutex_);
    return cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return finished_ >= n; });
}

// True when released, false when the server stopped first.
bool LoopbackServer::waitReleased(std::uint64_t generation) {
    std::unique_lock<std::mutex> lock(mutex_);
    std::uint64_t epoch = epoch_;
    cv_.wait(lock, [&] { return releases_ != generation || epoch_ != epoch; });
    return epoch_ == epoch;
}

bool LoopbackServer::sendAll(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        // send() may take only part of the data, hence the loop. MSG_NOSIGNAL turns a connection
        // closed by the client into an error return instead of a signal that would end the test
        // program.
        ssize_t k = ::send(fd, p, n, MSG_NOSIGNAL);
        if (k <= 0) return false;
        p += k;
        n -= static_cast<std::size_t>(k);
    }
    return true;
}

void LoopbackServer::serve(int fd) {
    std::string in;
    char buf[4096];
    std::size_t headEnd = std::string::npos;
    while ((headEnd = in.find("\r\n\r\n")) == std::string::npos) {
        ssize_t k = ::recv(fd, buf, sizeof buf, 0);
        // The client closed, or stop() shut the socket down. Without a complete head nothing is
        // recorded or answered, but the connection still counts as finished.
        if (k <= 0) break;
        in.append(buf, static_cast<std::size_t>(k));
    }
    Request req;
    Response res;
    bool ok = headEnd != std::string::npos;
    std::uint64_t generation = 0;
    if (ok) {
        std::string head = in.substr(0, headEnd);
        std::size_t lineEnd = head.find("\r\n");
        std::string first = head.substr(0, lineEnd);
        // The target lies between the first and last space: in "GET /a HTTP/1.1" these are at 3
        // and 6, giving the 2 characters from 4.
        std::size_t sp1 = first.find(' '), sp2 = first.rfind(' ');
        req.method = first.substr(0, sp1);
        req.target = first.substr(sp1 + 1, sp2 - sp1 - 1);
        std::size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
        while (pos < head.size()) {
            std::size_t e = head.find("\r\n", pos);
            if (e == std::string::npos) e = head.size();
            std::string line = head.substr(pos, e - pos);
            std::size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::string v = line.substr(colon + 1);
                v.erase(0, v.find_first_not_of(' '));
                req.headers[lower(line.substr(0, colon))] = v;
            }
            pos = e + 2;
        }
        std::size_t want = 0;
        if (auto it = req.headers.find("content-length"); it != req.headers.end()) want = std::stoul(it->second);
        // The reads above may have taken in part of the body already; it starts after the 4 bytes
        // of the blank line, and the loop fetches the rest.
        req.body = in.substr(headEnd + 4);
        while (req.body.size() < want) {
            ssize_t k = ::recv(fd, buf, sizeof buf, 0);
            if (k <= 0) break;
            req.body.append(buf, static_cast<std::size_t>(k));
        }
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = routes_.find(req.target);
        if (it != routes_.end()) {
            // A copy, so replacing the route while this response is held does not change it.
            res = it->second;
        } else {
            res.status = 404;
            res.body = "not found";
        }
        // Read under the same lock that records the request. A test that has seen the request
        // arrive can call release() at once, and waitReleased() will notice even if it starts
        // later.
        generation = releases_;
        requests_.push_back(req);
    }
    cv_.notify_all();
    if (ok) {
        bool go = true;
        if (res.behaviour == Behaviour::Hold) go = waitReleased(generation);
        std::string head = "HTTP/1.1 " + std::to_string(res.status) + " " + reason(res.status) + "\r\n";
        head += "Content-Length: " + std::to_string(res.body.size()) + "\r\nConnection: close\r\n";
        for (const auto& [k, v] : res.headers) head += k + ": " + v + "\r\n";
        head += "\r\n";
        if (go) go = sendAll(fd, head.data(), head.size());
        // A HEAD request gets the Content-Length of the body without the body.
        if (go && req.method != "HEAD") {
            std::size_t first = res.body.size();
            // Content-Length has already promised the whole body, so the client can tell it was
            // cut short: of 9 bytes it gets 4.
            if (res.behaviour == Behaviour::CloseMidway) first = res.body.size() / 2;
            // Capped at the body size; a stall point beyond the end sends everything and then
            // waits with nothing left.
            if (res.behaviour == Behaviour::StallAfter) first = std::min(res.stallAfter, res.body.size());
            go = sendAll(fd, res.body.data(), first);
            if (go && res.behaviour == Behaviour::StallAfter && waitReleased(generation))
                sendAll(fd, res.body.data() + first, res.body.size() - first);
        }
    }
    ::shutdown(fd, SHUT_WR);
    // Let the client read what was sent before the socket goes.
    while (::recv(fd, buf, sizeof buf, 0) > 0) {}
    {
        // Removal and close happen under one lock, so stop() cannot shut down a descriptor number
        // the system has since given to something else.
        std::lock_guard<std::mutex> lock(mutex_);
        open_.erase(std::remove(open_.begin(), open_.end(), fd), open_.end());
        ::close(fd);
        ++finished_;
    }
    cv_.notify_all();
}

}  // namespace testing_support
