// Fire-and-forget sends, opening pages in the browser, and transfers that outlive their runtime.
#include <gtest/gtest.h>

#include "NetTest.h"
#include "platform/net/NavigateToURL.h"
#include "platform/net/SendToURL.h"
#include "platform/net/Transfer.h"
#include "support/LoopbackServer.h"

using platform::URLRequest;
using platform::URLRequestMethod;
using Server = testing_support::LoopbackServer;

// Drives each call against a loopback server or the browser record and judges it by its side
// effects: traces, recorded pages or a flag set in a callback. A held answer keeps a transfer in
// flight for as long as a test needs, so the order is to hold, send, wait for the request, act,
// then release.
class SendAndBrowserTest : public NetTest {
protected:
    Server server;
};

TEST_F(SendAndBrowserTest, SendToURLReturnsAtOnceAndOnlyTracesTheOutcome) {
    Server::Response held;
    held.body = "ok";
    held.behaviour = Server::Behaviour::Hold;
    server.route("/cgi-bin/act-info?ref=G_appZBL_Math2", held);
    URLRequest ping(server.url("/cgi-bin/act-info?ref=G_appZBL_Math2"));
    ping.setMethod(URLRequestMethod::POST);
    platform::sendToURL(ping);
    // The server holds its answer, yet the event thread has already moved on.
    ASSERT_TRUE(server.waitForRequests(1));
    auto req = server.requests().at(0);
    EXPECT_EQ(req.method, "POST");
    EXPECT_TRUE(req.body.empty());
    // Two frames with the answer still held show that no outcome is traced early; the trace
    // awaited below can then only follow the release.
    rt().runFrames(2);
    EXPECT_FALSE(traced("sendToURL"));
    server.release();
    ASSERT_TRUE(pump([&] { return traced("sendToURL"); }));
    EXPECT_TRUE(traced("sendToURL " + ping.url() + " status 200"));

    std::string gone = server.url("/x");
    server.stop();
    platform::sendToURL(URLRequest(gone));
    ASSERT_TRUE(pump([&] { return traced("sendToURL " + gone + " failed: Error #2032"); }));
}

TEST_F(SendAndBrowserTest, NavigateToURLIsRecordedAndOnlyForWebPages) {
    platform::navigateToURL(URLRequest("https://play.example/store/apps/details?id=app&referrer=utm_source%3DG"));
    platform::navigateToURL(URLRequest("javascript:alert(1)"));
    platform::navigateToURL(URLRequest("--help"));
    platform::navigateToURL(URLRequest("file:///etc/passwd"));
    // Comparing the whole list shows that the three other addresses opened nothing, and that the
    // escaped %3D went through undecoded.
    EXPECT_EQ(platform::BrowserLauncher::opened(),
              (std::vector<std::string>{"https://play.example/store/apps/details?id=app&referrer=utm_source%3DG"}));
    EXPECT_TRUE(traced("navigateToURL refused: javascript:alert(1)"));
}

TEST_F(SendAndBrowserTest, ATransferOutlivingItsRuntimeIsDroppedSafely) {
    Server::Response held;
    held.body = std::string(10000, 'z');
    held.behaviour = Server::Behaviour::Hold;
    server.route("/late", held);
    bool called = false;
    {
        platform::Runtime inner;
        platform::Transfer::Handlers h;
        h.onComplete = [&] { called = true; };
        h.onData = [&](const platform::Transfer::Bytes&) { called = true; };
        platform::Transfer::start(URLRequest(server.url("/late")), std::move(h));
        // Without this wait the inner runtime could end before the request reached the server, and
        // nothing would be in flight.
        ASSERT_TRUE(server.waitForRequests(1));
    }
    server.release();
    // Waiting for the server to finish keeps the check below from passing merely because the
    // answer had not gone out yet.
    ASSERT_TRUE(server.waitForFinished(1));
    rt().runFrames(2);
    EXPECT_FALSE(called);
}
