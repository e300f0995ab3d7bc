// Headless frames and transfers on this machine: a transfer started in one frame has finished
// by the next, a chain of them takes one frame each, and one that does not answer holds a frame
// back only up to the bound.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/net/NetSettings.h"
#include "platform/net/Transfer.h"
#include "platform/net/TransferWait.h"
#include "platform/script/HeadlessHost.h"
#include "support/LoopbackServer.h"
#include "support/PumpUntil.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {

class HeadlessHostTest : public testing_support::TestRuntime {
protected:
    void SetUp() override {
        TestRuntime::SetUp();
        NetSettings::reset();
        site.route("/a.xml", "<a/>");
        site.route("/b.xml", "<b/>");
        site.route("/c.xml", "<c/>");
    }
    void TearDown() override {
        for (auto& t : transfers) t->cancel();
        transfers.clear();
        NetSettings::reset();
        TestRuntime::TearDown();
    }
    // Fetches the targets one after another; each end is recorded with the frame it came in.
    void chain(std::vector<std::string> targets) {
        if (targets.empty()) return;
        std::string first = targets.front();
        targets.erase(targets.begin());
        Transfer::Handlers h;
        h.onComplete = [this, first, targets] {
            ends.push_back(first + "@" + std::to_string(rt().frameCount()));
            chain(targets);
        };
        h.onError = [this, first](const NetError&) { ends.push_back(first + " failed"); };
        transfers.push_back(Transfer::start(URLRequest(site.url(first)), std::move(h)));
    }
    testing_support::LoopbackServer site;
    std::vector<std::shared_ptr<Transfer>> transfers;
    std::vector<std::string> ends;
};

TEST_F(HeadlessHostTest, EachTransferOnThisMachineEndsInTheFrameAfterItStarted) {
    HeadlessHost host(rt());
    chain({"/a.xml", "/b.xml", "/c.xml"});
    EXPECT_EQ(TransferWait::underWay(), 1u);
    host.frames(2);
    EXPECT_EQ(ends, (std::vector<std::string>{"/a.xml@1", "/b.xml@2"}));
    // A long wait on the manual clock passes a frame at a time, each seeing its transfer end.
    host.wait(1000);
    EXPECT_EQ(ends, (std::vector<std::string>{"/a.xml@1", "/b.xml@2", "/c.xml@3"}));
    EXPECT_EQ(TransferWait::underWay(), 0u);
}

TEST_F(HeadlessHostTest, ATransferThatDoesNotAnswerHoldsAFrameOnlyUpToTheBound) {
    testing_support::LoopbackServer::Response held;
    held.body = "<late/>";
    held.behaviour = testing_support::LoopbackServer::Behaviour::Hold;
    site.route("/held.xml", held);
    HeadlessHost host(rt(), {}, 50);
    chain({"/held.xml"});
    host.frames(3);  // the first frame waits its 50 ms; the next two no longer wait for it
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(TransferWait::underWay(), 1u);
    // Let go, it ends on its own time.
    site.release();
    ASSERT_TRUE(testing_support::pumpUntil(rt(), [&] { return !ends.empty(); }));
    EXPECT_EQ(ends.front().rfind("/held.xml@", 0), 0u);
    EXPECT_EQ(TransferWait::underWay(), 0u);
}

TEST_F(HeadlessHostTest, ACancelledTransferIsNotWaitedFor) {
    chain({"/a.xml"});
    transfers.back()->cancel();
    EXPECT_EQ(TransferWait::underWay(), 0u);
    HeadlessHost host(rt());
    host.frames(1);
    EXPECT_TRUE(ends.empty());
}

TEST_F(HeadlessHostTest, OnlyLoopbackHostsAreWaitedFor) {
    struct Case {
        const char* url;
        bool local;
    };
    const Case cases[] = {
        {"http://127.0.0.1:8080/a", true},
        {"https://localhost/", true},
        {"http://LOCALHOST:1/x?y", true},
        {"http://[::1]:9/", true},
        {"http://127.9.8.7", true},
        {"http://user@127.0.0.1/", true},
        {"http://127.0.0.1.example.com/", false},
        {"http://example.com/", false},
        {"http://10.0.0.1/", false},
        {"file:///tmp/site/", false},
        {"mi/common/app-common", false},
        {"http://example.com/?to=127.0.0.1", false},
    };
    for (const auto& c : cases) EXPECT_EQ(TransferWait::local(c.url), c.local) << c.url;
}

}  // namespace
