#pragma once
// http: and https: through libcurl, on one worker thread that drives every transfer with
// a multi handle. Loopback never goes through a proxy; only http and https are followed
// (redirects limited); a status of 400 or more is an error with that status; a transfer
// that receives nothing for stallTimeoutMs fails as never completed.
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

class Transfer;

class CurlTransport {
public:
    struct Options {
        long connectTimeoutMs = 15000;
        long stallTimeoutMs = 30000;
        long deadlineMs = 120000;  // the whole transfer, 0: none
        long maxRedirects = 5;
        std::string userAgent;
        bool cookies = false;
    };

    static CurlTransport& instance();
    void start(const std::shared_ptr<Transfer>& t, const Options& o);
    ~CurlTransport();

private:
    struct Job;
    struct Command {
        std::shared_ptr<Transfer> transfer;
        Options options;
        bool cancel = false;
    };
    CurlTransport();
    void cancel(const std::shared_ptr<Transfer>& t);
    void run();
    void add(const Command& c);
    void finishDone(void* easy, int code);
    void drop(void* easy);
    void checkStalls();

    std::mutex mutex_;
    std::deque<Command> commands_;
    bool stopping_ = false;
    void* multi_ = nullptr;
    std::map<void*, std::unique_ptr<Job>> jobs_;  // worker thread only
    std::thread thread_;
};

}  // namespace platform
