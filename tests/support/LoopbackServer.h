#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests of real transfers. Each route answers
// with a status, headers and a body, and may misbehave on purpose: close mid-body, stall
// after some bytes until released, or hold the request unanswered until released (or
// until the server stops: a server that never answers). Every request is recorded.
// stop() and start() take it down and bring it back on the same port.
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testing_support {

class LoopbackServer {
public:
    enum class Behaviour { Normal, CloseMidway, StallAfter, Hold };
    struct Response {
        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;  // besides Content-Length
        Behaviour behaviour = Behaviour::Normal;
        std::size_t stallAfter = 0;  // StallAfter: body bytes sent before the stall
    };
    struct Request {
        std::string method;
        std::string target;                          // path and query
        std::map<std::string, std::string> headers;  // names in lower case
        std::string body;
    };

    LoopbackServer();  // listening on a free port
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    bool start();  // again on the same port after stop()
    void stop();   // refuses new connections and drops open ones
    bool running() const;
    int port() const { return port_; }
    std::string url(const std::string& target) const;

    // Unknown targets answer 404.
    void route(const std::string& target, Response r);
    void route(const std::string& target, std::string body, int status = 200);
    // Lets every stalled or held response go on.
    void release();

    std::vector<Request> requests() const;
    std::size_t requestCount() const;
    std::size_t finishedCount() const;  // connections fully handled
    // Waits (bounded) until this many requests have arrived or connections finished.
    bool waitForRequests(std::size_t n, int timeoutMs = 5000) const;
    bool waitForFinished(std::size_t n, int timeoutMs = 5000) const;

private:
    void acceptLoop(int listenFd, int wakeFd);
    void serve(int fd);
    bool waitReleased(std::uint64_t generation);
    bool sendAll(int fd, const char* p, std::size_t n);

    mutable std::mutex mutex_;
    mutable std::condition_variable cv_;
    std::map<std::string, Response> routes_;
    std::vector<Request> requests_;
    std::size_t finished_ = 0;
    std::uint64_t releases_ = 0;
    std::uint64_t epoch_ = 0;  // bumped by stop(): wakes held connections
    std::vector<int> open_;    // connection sockets
    std::vector<std::thread> workers_;
    std::thread acceptor_;
    int listenFd_ = -1;
    int wake_[2] = {-1, -1};
    int port_ = 0;
};

}  // namespace testing_support
