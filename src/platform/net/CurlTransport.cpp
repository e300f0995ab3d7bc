/*
 * Runs HTTP transfers on one worker thread around a libcurl multi handle. Callers only append
 * commands under mutex_ and wake the worker; run() takes them in batches, turns each start into a
 * Job, drives the handles and reports through the Transfer's deliver calls. libcurl calls back
 * into Job during multi_perform, so headers and body are handled on the worker too. jobs_ needs no
 * lock because other threads leave it alone until the worker has been joined.
 */
#include "platform/net/CurlTransport.h"

#include <cctype>

#include "platform/net/CurlLibrary.h"
#include "platform/net/Transfer.h"
#include "platform/net/TransferWait.h"

namespace platform {

using SteadyClock = std::chrono::steady_clock;

namespace {
// Only called once the library has opened: without it no transfer reaches the worker.
const CurlLibrary& curl() { return *CurlLibrary::get(); }
}  // namespace

// State of one running transfer. jobs_ holds it through a unique_ptr so its address stays fixed:
// libcurl keeps raw pointers to it and to errorText.
struct CurlTransport::Job {
    std::shared_ptr<Transfer> transfer;
    Options options;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    SteadyClock::time_point lastActivity;
    bool statusSent = false;
    // Zero, or the response status when that is 400 or more; finishDone() reports it ahead of
    // libcurl's own result.
    int errorStatus = 0;
    std::uint64_t total = 0;
    char errorText[CURL_ERROR_SIZE] = {0};

    // The easy handle goes first because it still refers to the header list, which libcurl does
    // not copy. A handle that was added must already be out of the multi handle; drop() and
    // ~CurlTransport() see to that.
    ~Job() {
        if (easy) curl().easy_cleanup(easy);
        if (headers) curl().slist_free_all(headers);
    }

    // The response status, once: sent before the first data or the end.
    void sendStatus() {
        if (statusSent) return;
        statusSent = true;
        long code = 0;
        curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        // libcurl gives -1 for an unknown length; total then stays 0. Likewise a code of 0 means
        // no response came, and no status is delivered.
        curl_off_t length = -1;
        curl().easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        if (length > 0) total = static_cast<std::uint64_t>(length);
        if (code >= 400) errorStatus = static_cast<int>(code);
        char* type = nullptr;
        curl().easy_getinfo(easy, CURLINFO_CONTENT_TYPE, &type);
        if (code > 0) transfer->deliverStatus(static_cast<int>(code), type ? type : "");
    }

    static size_t onWrite(char* data, size_t size, size_t count, void* user) {
        auto* job = static_cast<Job*>(user);
        size_t n = size * count;
        // Returning fewer bytes than offered makes libcurl end the transfer with a write error;
        // that is how an unwanted transfer or an error page is cut short.
        if (!job->transfer->wanted()) return 0;
        job->lastActivity = SteadyClock::now();
        job->sendStatus();
        if (job->errorStatus) return 0;  // an error page is not data: stop here
        auto* p = reinterpret_cast<const std::uint8_t*>(data);
        job->transfer->deliverData(Transfer::Bytes(p, p + n), job->total);
        return n;
    }

    static size_t onHeader(char*, size_t size, size_t count, void* user) {
        static_cast<Job*>(user)->lastActivity = SteadyClock::now();
        return size * count;
    }
};

namespace {
bool cleanHeaderText(const std::string& s) {
    for (char c : s)
        if (c == '\r' || c == '\n' || c == '\0') return false;
    return true;
}
}  // namespace

CurlTransport& CurlTransport::instance() {
    static CurlTransport engine;
    return engine;
}

CurlTransport::CurlTransport() {
    // multi_ stays null without libcurl, and both start() and the destructor test it before
    // calling into the library.
    if (!CurlLibrary::get()) return;
    curl().global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl().multi_init();
    thread_ = std::thread([this] { run(); });
}

CurlTransport::~CurlTransport() {
    if (!multi_) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    curl().multi_wakeup(static_cast<CURLM*>(multi_));
    // The worker must have ended before jobs_ is touched here. Transfers still running are then
    // removed without a final event.
    if (thread_.joinable()) thread_.join();
    for (auto& [easy, job] : jobs_) curl().multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
    jobs_.clear();
    curl().multi_cleanup(static_cast<CURLM*>(multi_));
    curl().global_cleanup();
}

void CurlTransport::start(const std::shared_ptr<Transfer>& t, const Options& o) {
    if (!multi_) {
        t->deliverError(NetError::make(NetErrorKind::Stream, t->url(), "cannot start transfer: no libcurl"));
        return;
    }
    // The hook holds a weak pointer: a strong one would let the transfer keep itself alive through
    // its own hook.
    std::weak_ptr<Transfer> weak = t;
    t->setCancelHook([this, weak] {
        if (auto s = weak.lock()) cancel(s);
    });
    if (TransferWait::local(t->url())) TransferWait::begin(t.get());
    // "open" comes when the transfer has been handed to the worker.
    t->deliverOpen();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Queued only after deliverOpen(): from here on the worker may deliver status or data,
        // which must not overtake "open".
        commands_.push_back({t, o, false});
    }
    // Ends the worker's poll at once; otherwise an idle worker could take up to 1000 ms to notice
    // the command.
    curl().multi_wakeup(static_cast<CURLM*>(multi_));
}

// Only queues the request, since jobs_ belongs to the worker. Using the same queue as start()
// keeps a cancel behind the start it refers to.
void CurlTransport::cancel(const std::shared_ptr<Transfer>& t) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        commands_.push_back({t, {}, true});
    }
    curl().multi_wakeup(static_cast<CURLM*>(multi_));
}

void CurlTransport::add(const Command& c) {
    if (!c.transfer->wanted()) return;
    auto job = std::make_unique<Job>();
    job->transfer = c.transfer;
    job->options = c.options;
    job->lastActivity = SteadyClock::now();
    CURL* e = curl().easy_init();
    if (!e) {
        c.transfer->deliverError(NetError::make(NetErrorKind::Stream, c.transfer->url(), "cannot start transfer"));
        return;
    }
    job->easy = e;
    const URLRequest& r = c.transfer->request();
    curl().easy_setopt(e, CURLOPT_URL, r.url().c_str());
    // Keeps libcurl from using signals for its timeouts, which would be unsound in a program with
    // several threads.
    curl().easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl().easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl().easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl().easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl().easy_setopt(e, CURLOPT_MAXREDIRS, c.options.maxRedirects);
    curl().easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, c.options.connectTimeoutMs);
    if (c.options.deadlineMs > 0) curl().easy_setopt(e, CURLOPT_TIMEOUT_MS, c.options.deadlineMs);
    curl().easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl().easy_setopt(e, CURLOPT_USERAGENT, c.options.userAgent.c_str());
    if (c.options.cookies) curl().easy_setopt(e, CURLOPT_COOKIEFILE, "");
    curl().easy_setopt(e, CURLOPT_ERRORBUFFER, job->errorText);
    curl().easy_setopt(e, CURLOPT_WRITEFUNCTION, &Job::onWrite);
    curl().easy_setopt(e, CURLOPT_WRITEDATA, job.get());
    curl().easy_setopt(e, CURLOPT_HEADERFUNCTION, &Job::onHeader);
    curl().easy_setopt(e, CURLOPT_HEADERDATA, job.get());
    curl().easy_setopt(e, CURLOPT_PRIVATE, job.get());
    switch (r.method()) {
        case URLRequestMethod::HEAD:
            curl().easy_setopt(e, CURLOPT_NOBODY, 1L);
            break;
        case URLRequestMethod::POST:
            curl().easy_setopt(e, CURLOPT_POST, 1L);
            // Must come before COPYPOSTFIELDS, which copies this many bytes at once. Without a
            // size the body would end at its first NUL byte.
            curl().easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.data().size()));
            curl().easy_setopt(e, CURLOPT_COPYPOSTFIELDS, r.data().c_str());
            break;
        case URLRequestMethod::GET:
            break;
    }
    std::string type;
    if (r.method() == URLRequestMethod::POST)
        type = "Content-Type: " +
               (r.contentType().empty() ? std::string("application/x-www-form-urlencoded") : r.contentType());
    if (!type.empty() && cleanHeaderText(type)) job->headers = curl().slist_append(job->headers, type.c_str());
    // A name with nothing after the colon removes that header; libcurl could otherwise send
    // "Expect: 100-continue" and hold the body back while it waits for an answer.
    job->headers = curl().slist_append(job->headers, "Expect:");
    for (const auto& h : r.requestHeaders()) {
        // A header that would split into more lines is left out rather than sent.
        if (h.name.empty() || !cleanHeaderText(h.name) || !cleanHeaderText(h.value) ||
            h.name.find(':') != std::string::npos)
            continue;
        job->headers = curl().slist_append(job->headers, (h.name + ": " + h.value).c_str());
    }
    curl().easy_setopt(e, CURLOPT_HTTPHEADER, job->headers);
    curl().multi_add_handle(static_cast<CURLM*>(multi_), e);
    jobs_[e] = std::move(job);
}

void CurlTransport::drop(void* easy) {
    auto it = jobs_.find(easy);
    if (it == jobs_.end()) return;
    curl().multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy));
    jobs_.erase(it);
}

// A 404 with a body ends as a write error, because onWrite() returned 0; a 404 without one ends as
// CURLE_OK. Testing errorStatus first reports both as HTTP status 404.
void CurlTransport::finishDone(void* easy, int code) {
    auto it = jobs_.find(easy);
    if (it == jobs_.end()) return;
    Job& job = *it->second;
    const std::string& url = job.transfer->url();
    auto result = static_cast<CURLcode>(code);
    // A response without a body never reached onWrite(), so its status goes out here, before
    // completion or error.
    if (result == CURLE_OK) job.sendStatus();
    if (job.errorStatus) {
        job.transfer->deliverError(NetError::make(NetErrorKind::HttpStatus, url,
                                                  "HTTP status " + std::to_string(job.errorStatus), job.errorStatus));
    } else if (result == CURLE_OK) {
        job.transfer->deliverComplete();
    } else {
        std::string detail = job.errorText[0] ? job.errorText : curl().easy_strerror(result);
        NetErrorKind kind = result == CURLE_OPERATION_TIMEDOUT ? NetErrorKind::Timeout : NetErrorKind::Stream;
        job.transfer->deliverError(NetError::make(kind, url, detail));
    }
    // Comes last because job refers to the entry that this erases.
    drop(easy);
}

void CurlTransport::checkStalls() {
    auto now = SteadyClock::now();
    // Collected first, since drop() erases from jobs_ and would invalidate the loop's iterator.
    // With the default limit, 29999 ms of silence passes and 30000 ms fails.
    std::vector<void*> stalled;
    for (auto& [easy, job] : jobs_) {
        auto idle = std::chrono::duration_cast<std::chrono::milliseconds>(now - job->lastActivity).count();
        if (job->options.stallTimeoutMs > 0 && idle >= job->options.stallTimeoutMs) stalled.push_back(easy);
    }
    for (void* easy : stalled) {
        Job& job = *jobs_[easy];
        job.transfer->deliverError(
            NetError::make(NetErrorKind::Timeout, job.transfer->url(),
                           "no answer for " + std::to_string(job.options.stallTimeoutMs) + " ms"));
        drop(easy);
    }
}

void CurlTransport::run() {
    auto* multi = static_cast<CURLM*>(multi_);
    for (;;) {
        std::deque<Command> batch;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) return;
            // Taken out in one swap so that setup and callbacks run without the lock, and start()
            // or cancel() does not wait for them.
            batch.swap(commands_);
        }
        for (auto& c : batch) {
            if (!c.cancel) {
                add(c);
                continue;
            }
            for (auto& [easy, job] : jobs_)
                if (job->transfer == c.transfer) {
                    drop(easy);
                    // Needed for more than speed: drop() has just erased the entry this loop
                    // stands on.
                    break;
                }
        }
        int running = 0;
        curl().multi_perform(multi, &running);
        int left = 0;
        // The result is passed by value because the message does not outlive the removal of its
        // handle in finishDone().
        while (CURLMsg* m = curl().multi_info_read(multi, &left))
            if (m->msg == CURLMSG_DONE) finishDone(m->easy_handle, m->data.result);
        checkStalls();
        // With jobs present the wait is at most 20 ms, so stalls are noticed soon; an idle worker
        // sleeps up to 1000 ms unless woken.
        curl().multi_poll(multi, nullptr, 0, jobs_.empty() ? 1000 : 20, nullptr);
    }
}

}  // namespace platform
