#pragma once
// The fixture of the net tests: a fresh runtime, net settings reset to a scratch package
// folder with short timeouts, the browser recorded, and helpers that log a loader's events.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/BoundMethod.h"
#include "platform/events/EventDispatcher.h"
#include "platform/net/BrowserLauncher.h"
#include "platform/net/HTTPStatusEvent.h"
#include "platform/net/IOErrorEvent.h"
#include "platform/net/NetSettings.h"
#include "platform/net/ProgressEvent.h"
#include "platform/net/StatusEvent.h"
#include "platform/net/URLRequestDefaults.h"
#include "support/PumpUntil.h"
#include "support/TestRuntime.h"

class NetTest : public testing_support::TestRuntime {
protected:
    void SetUp() override {
        TestRuntime::SetUp();
        platform::NetSettings::reset();
        platform::URLRequestDefaults::reset();
        platform::BrowserLauncher::clearRecord();
        auto& s = platform::NetSettings::get();
        s.packageFolder = scratch() / "package";
        std::filesystem::create_directories(s.packageFolder);
        s.connectTimeoutMs = 2000;
        s.stallTimeoutMs = 2000;
        s.recordBrowser = true;
    }
    void TearDown() override {
        platform::NetSettings::reset();
        platform::URLRequestDefaults::reset();
        TestRuntime::TearDown();
    }

    bool pump(const std::function<bool()>& done, int limitMs = 5000) {
        return testing_support::pumpUntil(rt(), done, limitMs);
    }

    // Records every event of these types as one line: "open", "httpStatus 404",
    // "progress 10/20", "complete", "ioError 2032", "status Service.available".
    void logEvents(platform::EventDispatcher& d,
                   std::vector<std::string> types = {"open", "httpStatus", "progress", "complete", "ioError", "error",
                                                     "status"}) {
        for (const auto& t : types)
            d.addEventListener(
                t, platform::BoundMethod::fromFunction([this](platform::Event* e) { log.push_back(describe(*e)); }));
    }
    static std::string describe(const platform::Event& e) {
        if (auto* p = dynamic_cast<const platform::ProgressEvent*>(&e))
            return e.type() + " " + std::to_string(p->bytesLoaded()) + "/" + std::to_string(p->bytesTotal());
        if (auto* h = dynamic_cast<const platform::HTTPStatusEvent*>(&e))
            return e.type() + " " + std::to_string(h->status());
        if (auto* x = dynamic_cast<const platform::ErrorEvent*>(&e))
            return e.type() + " " + std::to_string(x->errorID());
        if (auto* s = dynamic_cast<const platform::StatusEvent*>(&e)) return e.type() + " " + s->code();
        return e.type();
    }
    bool logged(const std::string& line) const {
        for (const auto& l : log)
            if (l == line) return true;
        return false;
    }
    // The log without progress lines, for checking the order of the other events.
    std::vector<std::string> milestones() const {
        std::vector<std::string> out;
        for (const auto& l : log)
            if (l.rfind("progress", 0) != 0) out.push_back(l);
        return out;
    }

    std::vector<std::string> log;
};
