// The reachability monitor against a loopback server that goes down and comes back.
#include <gtest/gtest.h>

#include "NetTest.h"
#include "platform/net/MemoryTransport.h"
#include "platform/net/URLMonitor.h"
#include "support/LoopbackServer.h"

using platform::make;
using platform::URLMonitor;
using platform::URLRequest;
using Server = testing_support::LoopbackServer;

class URLMonitorTest : public NetTest {
protected:
    Server server;
};

TEST_F(URLMonitorTest, ReportsFirstStateThenOnlyChanges) {
    server.route("/", "home");
    auto m = make<URLMonitor>(URLRequest(server.url("/")));
    m->setPollInterval(1000);
    logEvents(*m, {"status"});
    // One interval (and a frame, for rounding) later, one probe has gone and been answered.
    auto nextProbe = [&] {
        rt().advance(m->pollInterval() + rt().frameMs());
        ASSERT_TRUE(pump([&] { return !m->probing(); }));
    };
    m->start();
    ASSERT_TRUE(pump([&] { return !m->probing(); }));
    EXPECT_EQ(log, (std::vector<std::string>{"status Service.available"}));
    EXPECT_TRUE(m->available());
    EXPECT_EQ(server.requests().at(0).method, "HEAD");

    nextProbe();  // still up: no event
    EXPECT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(log.size(), 1u);

    server.stop();
    nextProbe();
    EXPECT_EQ(log.back(), "status Service.unavailable");
    EXPECT_FALSE(m->available());
    nextProbe();  // still down: no event
    EXPECT_EQ(log.size(), 2u);

    ASSERT_TRUE(server.start());
    nextProbe();
    EXPECT_EQ(log, (std::vector<std::string>{"status Service.available", "status Service.unavailable",
                                             "status Service.available"}));

    m->stop();
    std::size_t probes = server.requestCount();
    rt().advance(5000);
    EXPECT_EQ(server.requestCount(), probes);
    EXPECT_FALSE(m->probing());
}

TEST_F(URLMonitorTest, ErrorStatusesCountAsUnavailableAndProbesAreNotDoubled) {
    auto memory = std::make_shared<platform::MemoryTransport>();
    platform::NetSettings::get().memory = memory;
    memory->serve("http://site/", "", 503);
    memory->setHeld(true);
    auto m = make<URLMonitor>(URLRequest("http://site/"));
    m->setPollInterval(100);
    logEvents(*m, {"status"});
    m->start();
    rt().advance(1000);  // ten intervals pass while the first probe is unanswered
    EXPECT_EQ(memory->requests().size(), 1u);
    memory->release();
    rt().runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"status Service.unavailable"}));
    memory->serve("http://site/", "", 204);
    memory->setHeld(false);
    rt().advance(100);
    rt().runFrames(1);
    EXPECT_EQ(log.back(), "status Service.available");
    // A restart reports its first probe again.
    m->stop();
    log.clear();
    m->start();
    rt().runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"status Service.available"}));
    EXPECT_EQ(memory->requests().back().method(), platform::URLRequestMethod::HEAD);
}
