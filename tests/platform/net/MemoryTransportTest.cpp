// The in-memory transport, and the Transfer interface other areas build on.
#include <gtest/gtest.h>

#include "NetTest.h"
#include "platform/net/MemoryTransport.h"
#include "platform/net/Transfer.h"
#include "platform/net/URLLoader.h"

using platform::make;
using platform::MemoryTransport;
using platform::Transfer;
using platform::URLLoader;
using platform::URLRequest;

class MemoryTransportTest : public NetTest {
protected:
    // Each test gets a fresh transport, installed after the base set-up. The settings and the
    // fixture share it, so a test can change its answers while transfers use it.
    void SetUp() override {
        NetTest::SetUp();
        memory = std::make_shared<MemoryTransport>();
        platform::NetSettings::get().memory = memory;
    }
    // A Transfer whose handlers write one line each to `log`.
    std::shared_ptr<Transfer> startLogged(const std::string& url) {
        Transfer::Handlers h;
        h.onOpen = [this] { log.push_back("open"); };
        h.onHttpStatus = [this](int s) { log.push_back("status " + std::to_string(s)); };
        h.onData = [this](const Transfer::Bytes& c) { log.push_back("data " + std::string(c.begin(), c.end())); };
        h.onProgress = [this](std::uint64_t a, std::uint64_t b) {
            log.push_back("progress " + std::to_string(a) + "/" + std::to_string(b));
        };
        h.onComplete = [this] { log.push_back("complete"); };
        h.onError = [this](const platform::NetError& e) { log.push_back("error " + std::to_string(e.errorID)); };
        return Transfer::start(URLRequest(url), std::move(h));
    }
    std::shared_ptr<MemoryTransport> memory;
};

TEST_F(MemoryTransportTest, ChunksComeInOrderOnTheEventThreadLater) {
    // Ten bytes in chunks of four come as 4, 4 and 2, each followed by its progress. One frame is
    // enough to deliver the whole transfer.
    memory->setChunkSize(4);
    memory->serve("http://site/a.xml", "abcdefghij");
    auto t = startLogged("http://site/a.xml");
    EXPECT_TRUE(log.empty());
    rt().runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"open", "status 200", "data abcd", "progress 4/10", "data efgh",
                                             "progress 8/10", "data ij", "progress 10/10", "complete"}));
    EXPECT_TRUE(t->finished());
    EXPECT_EQ(t->bytesLoaded(), 10u);
}

TEST_F(MemoryTransportTest, HeldTransfersWaitForRelease) {
    memory->setHeld(true);
    // Status 0 stands for a source without HTTP, so no status line appears in the log below.
    memory->serve("mi/x", "x", 0);
    auto t1 = startLogged("mi/x");
    auto t2 = startLogged("mi/x");
    rt().runFrames(3);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(memory->heldCount(), 2u);
    t2->cancel();
    // The cancelled transfer is still held and counted, but its handlers stay silent: the log
    // shows one set of events, not two.
    EXPECT_EQ(memory->release(), 2u);
    rt().runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"open", "data x", "progress 1/1", "complete"}));
    EXPECT_EQ(memory->requests().size(), 2u);
}

TEST_F(MemoryTransportTest, CancelInsideAHandlerEndsIt) {
    memory->setChunkSize(1);
    memory->serve("http://site/s.mp3", "abc");
    // Declared before the handlers so that onData can reach it by reference. It is assigned in
    // time because start() returns before any handler runs.
    std::shared_ptr<Transfer> t;
    Transfer::Handlers h;
    h.onData = [&](const Transfer::Bytes&) {
        log.push_back("data");
        // Takes effect at once: the progress of this same chunk is suppressed, along with the two
        // chunks still to come.
        t->cancel();
    };
    h.onProgress = [&](std::uint64_t, std::uint64_t) { log.push_back("progress"); };
    h.onComplete = [&] { log.push_back("complete"); };
    t = Transfer::start(URLRequest("http://site/s.mp3"), std::move(h));
    rt().runFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"data"}));
    EXPECT_TRUE(t->cancelled());
}

TEST_F(MemoryTransportTest, FailuresStatusesAndExclusiveMode) {
    // The failures differ in how far they get: a timeout opens first, a 404 also reports its
    // status but delivers no data, and an unlisted address in exclusive mode fails without
    // opening.
    memory->fail("http://site/down", platform::NetErrorKind::Timeout);
    memory->serve("http://site/404", "no", 404);
    auto a = startLogged("http://site/down");
    rt().runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"open", "error 2036"}));
    log.clear();
    auto b = startLogged("http://site/404");
    rt().runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"open", "status 404", "error 2032"}));
    EXPECT_EQ(b->httpStatus(), 404);
    log.clear();
    memory->setExclusive(true);
    auto c = startLogged("http://127.0.0.1:1/unlisted");
    rt().runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"error 2032"}));
}

TEST_F(MemoryTransportTest, URLLoaderOverMemoryGivesTheSameEventsAsOverHTTP) {
    // The body has seven bytes, so chunks of three give progress at 3, 6 and 7.
    memory->setChunkSize(3);
    memory->serve("http://site/t.json", "{\"a\":1}");
    auto l = make<URLLoader>();
    logEvents(*l);
    l->load(URLRequest("http://site/t.json"));
    rt().runFrames(1);
    // The whole log can be compared here, progress included, because the chunk size is fixed; over
    // a real connection the steps vary.
    EXPECT_EQ(log, (std::vector<std::string>{"open", "httpStatus 200", "progress 3/7", "progress 6/7", "progress 7/7",
                                             "complete"}));
    EXPECT_EQ(l->text(), "{\"a\":1}");
}
