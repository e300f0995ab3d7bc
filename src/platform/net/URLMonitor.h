#pragma once
// Watches whether a URL answers: a HEAD request every pollInterval ms (a runtime Timer).
// "status" (StatusEvent, code "Service.available" or "Service.unavailable") comes after
// the first probe once started, then whenever availability changes. A probe still
// running when the next is due is not doubled.
#include <memory>
#include <set>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/net/URLRequest.h"

namespace platform {

class Transfer;
class Timer;
class TimerEvent;

class URLMonitor : public EventDispatcher {
public:
    explicit URLMonitor(const URLRequest& request);
    ~URLMonitor() override;

    void start();  // the first probe goes at once
    void stop();   // a probe in flight is cancelled; no status follows
    bool running() const { return running_; }
    bool available() const { return available_; }
    bool probing() const { return probe_ != nullptr; }  // a probe is in flight
    double pollInterval() const { return interval_; }
    void setPollInterval(double ms);  // below 0 is ignored; 0: only the probe at start
    // Status codes that count as available (default 200, 202, 204, 205, 206).
    void setAcceptableStatusCodes(std::set<int> codes) { acceptable_ = std::move(codes); }
    const URLRequest& urlRequest() const { return request_; }

private:
    void onTimer(TimerEvent& e);
    void probe();
    void report(bool up);
    URLRequest request_;
    std::set<int> acceptable_{200, 202, 204, 205, 206};
    double interval_ = 10000;  // 0: probe only once, at start
    bool running_ = false;
    bool available_ = false;
    bool reported_ = false;
    Ref<Timer> timer_;
    std::shared_ptr<Transfer> probe_;
};

}  // namespace platform
