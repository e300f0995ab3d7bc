// URLLoader against a loopback server that the test starts: real libcurl transfers.
#include <gtest/gtest.h>

#include "NetTest.h"
#include "platform/net/URLLoader.h"
#include "support/LoopbackServer.h"

using platform::make;
using platform::Ref;
using platform::URLLoader;
using platform::URLLoaderDataFormat;
using platform::URLRequest;
using platform::URLRequestMethod;
using Server = testing_support::LoopbackServer;

namespace {
// Error lines carry a number after the name, so they are matched by prefix, while "complete" must
// match whole.
bool finished(const std::vector<std::string>& log) {
    for (const auto& l : log)
        if (l == "complete" || l.rfind("ioError", 0) == 0) return true;
    return false;
}
}  // namespace

class HttpLoaderTest : public NetTest {
protected:
    // Listeners are attached before load() so that the log holds the first event too. The caller
    // must keep the returned Ref, because letting go of the loader cancels the transfer.
    Ref<URLLoader> loadFrom(const std::string& target, URLLoaderDataFormat format = URLLoaderDataFormat::Text) {
        auto l = make<URLLoader>();
        l->setDataFormat(format);
        logEvents(*l);
        l->load(URLRequest(server.url(target)));
        return l;
    }
    // Looks at the whole log, so a test that loads a second time has to clear it first; otherwise
    // the earlier ending satisfies the wait at once.
    bool waitDone() {
        return pump([&] { return finished(log); });
    }
    Server server;
};

TEST_F(HttpLoaderTest, TextArrivesWithEventsInOrderAndNeverInsideLoad) {
    server.route("/hello.xml", "\xEF\xBB\xBF<a>h\xC3\xA9llo</a>");
    platform::URLRequestDefaults::setUserAgent(platform::URLRequestDefaults::platformUserAgent() +
                                               " PELLOWAY ZBL 1.34.05-G");
    auto l = loadFrom("/hello.xml");
    // Events are delivered while the test pumps, so right after load() nothing may have been
    // logged.
    EXPECT_TRUE(log.empty());
    ASSERT_TRUE(waitDone());
    EXPECT_EQ(milestones(), (std::vector<std::string>{"open", "httpStatus 200", "complete"}));
    // Progress counts the bytes on the wire: 3 for the byte-order mark and 13 for the markup,
    // although the text drops the mark.
    EXPECT_TRUE(logged("progress 16/16"));
    EXPECT_EQ(l->text(), "<a>h\xC3\xA9llo</a>");  // the byte-order mark is dropped
    EXPECT_EQ(l->httpStatus(), 200);
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].method, "GET");
    EXPECT_EQ(reqs[0].headers["user-agent"],
              platform::URLRequestDefaults::platformUserAgent() + " PELLOWAY ZBL 1.34.05-G");
    EXPECT_EQ(reqs[0].headers.count("cookie"), 0u);
}

TEST_F(HttpLoaderTest, BinaryArrivesWholeWithRisingProgress) {
    std::string body;
    // Since 7 is odd, the pattern passes through all 256 byte values, including zero and those
    // above 127, so any handling of the body as text would show.
    for (int i = 0; i < 300000; ++i) body += static_cast<char>((i * 7) & 0xFF);
    server.route("/sound.mp3", body);
    auto l = loadFrom("/sound.mp3", URLLoaderDataFormat::Binary);
    ASSERT_TRUE(waitDone());
    ASSERT_EQ(l->bytes().size(), body.size());
    // Both sides are compared as unsigned bytes, because char may be signed and values above 127
    // would then differ.
    EXPECT_TRUE(std::equal(body.begin(), body.end(), l->bytes().begin(),
                           [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; }));
    std::uint64_t last = 0;
    int steps = 0;
    for (const auto& line : log) {
        if (line.rfind("progress ", 0) != 0) continue;
        // The number starts after the nine characters of "progress ", and stoull stops at the
        // slash.
        std::uint64_t loaded = std::stoull(line.substr(9));
        // With last starting at 0, this also rules out a progress event for zero bytes and a
        // repeated one.
        EXPECT_GT(loaded, last);
        EXPECT_NE(line.find("/300000"), std::string::npos) << line;
        last = loaded;
        ++steps;
    }
    EXPECT_EQ(last, body.size());
    EXPECT_GT(steps, 1);
    EXPECT_EQ(log.back(), "complete");
}

TEST_F(HttpLoaderTest, ErrorStatusIsAnIOErrorWithThatStatus) {
    server.route("/gone.xml", "<missing/>", 404);
    server.route("/broken", "oops", 500);
    for (const char* target : {"/gone.xml", "/broken"}) {
        log.clear();
        int got = 0;
        auto l = loadFrom(target);
        // Adding this listener after load() is early enough, since no event is dispatched before
        // the pump below.
        l->addEventListener(platform::IOErrorEvent::IO_ERROR,
                            platform::BoundMethod::fromFunction([&](platform::Event* e) {
                                auto* io = static_cast<platform::IOErrorEvent*>(e);
                                got = io->status();
                                EXPECT_NE(io->text().find(server.url(target)), std::string::npos) << io->text();
                                EXPECT_EQ(io->kind(), platform::NetErrorKind::HttpStatus);
                            }));
        ASSERT_TRUE(waitDone()) << target;
        int want = std::string(target) == "/broken" ? 500 : 404;
        // The status is still announced before the error, but "complete" does not follow and the
        // error page's body is not offered as text.
        EXPECT_EQ(milestones(),
                  (std::vector<std::string>{"open", "httpStatus " + std::to_string(want), "ioError 2032"}));
        EXPECT_EQ(got, want);
        EXPECT_TRUE(l->text().empty());
    }
}

TEST_F(HttpLoaderTest, ServerClosingMidTransferIsAnError) {
    Server::Response r;
    r.body = std::string(50000, 'x');
    r.behaviour = Server::Behaviour::CloseMidway;
    server.route("/half", r);
    auto l = loadFrom("/half");
    ASSERT_TRUE(waitDone());
    EXPECT_EQ(log.back(), "ioError 2032");
    EXPECT_FALSE(logged("complete"));
}

TEST_F(HttpLoaderTest, CloseDuringASlowTransferStopsEveryEvent) {
    Server::Response r;
    r.body = std::string(20000, 'y');
    r.behaviour = Server::Behaviour::StallAfter;
    r.stallAfter = 1000;
    server.route("/slow", r);
    auto l = loadFrom("/slow");
    // Waits until part of the body has arrived, so that close() interrupts a running transfer and
    // not one that has yet to start.
    ASSERT_TRUE(pump([&] { return l->bytesLoaded() >= 1000; }));
    EXPECT_TRUE(l->loading());
    l->close();
    EXPECT_FALSE(l->loading());
    // Taken after close(), so an event sent by close() itself would not be counted as a late one.
    std::size_t seen = log.size();
    server.release();
    // The server must be done and the queued completions drained before the log is compared;
    // otherwise it could be unchanged just because nothing had arrived yet.
    ASSERT_TRUE(server.waitForFinished(1));
    rt().drainCompletions();
    rt().runFrames(2);
    EXPECT_EQ(log.size(), seen);
    EXPECT_FALSE(finished(log));
}

TEST_F(HttpLoaderTest, DroppingTheLoaderCancelsItsTransfer) {
    Server::Response r;
    r.body = "late";
    r.behaviour = Server::Behaviour::Hold;
    server.route("/held", r);
    {
        auto l = loadFrom("/held");
        // The request has to reach the server before the scope ends, so that dropping the last Ref
        // cancels a transfer already under way.
        ASSERT_TRUE(server.waitForRequests(1));
    }
    server.release();
    ASSERT_TRUE(server.waitForFinished(1));
    rt().runFrames(2);
    EXPECT_FALSE(finished(log));
}

TEST_F(HttpLoaderTest, AServerThatNeverAnswersTimesOut) {
    // A short limit keeps the test quick. The held server sends no status, so the log goes from
    // "open" straight to error 2036.
    platform::NetSettings::get().stallTimeoutMs = 200;
    Server::Response r;
    r.behaviour = Server::Behaviour::Hold;
    server.route("/never", r);
    auto l = loadFrom("/never");
    ASSERT_TRUE(waitDone());
    EXPECT_EQ(milestones(), (std::vector<std::string>{"open", "ioError 2036"}));
}

TEST_F(HttpLoaderTest, ARefusedConnectionIsAnError) {
    // The address is read while the server still runs; stopping it afterwards leaves a port where
    // nobody listens.
    std::string url = server.url("/x");
    server.stop();
    auto l = make<URLLoader>();
    logEvents(*l);
    l->load(URLRequest(url));
    ASSERT_TRUE(waitDone());
    EXPECT_EQ(log.back(), "ioError 2032");
}

TEST_F(HttpLoaderTest, RedirectsAreFollowedWithinTheLimitAndOnlyToWeb) {
    server.route("/final", "arrived");
    auto hop = [&](const std::string& from, const std::string& to) {
        Server::Response r;
        r.status = 302;
        r.headers = {{"Location", to}};
        server.route(from, r);
    };
    hop("/r1", server.url("/final"));
    hop("/loop", server.url("/loop"));
    hop("/tofile", "file:///etc/hostname");
    auto ok = loadFrom("/r1");
    ASSERT_TRUE(waitDone());
    EXPECT_EQ(ok->text(), "arrived");
    // The 302 of the first hop raises no httpStatus event; listeners see the final answer's status
    // alone.
    EXPECT_EQ(milestones(), (std::vector<std::string>{"open", "httpStatus 200", "complete"}));
    for (const char* bad : {"/loop", "/tofile"}) {
        log.clear();
        auto l = loadFrom(bad);
        ASSERT_TRUE(waitDone()) << bad;
        EXPECT_EQ(log.back(), "ioError 2032") << bad;
        EXPECT_TRUE(l->text().empty());
    }
    // The other two chains take three requests, two for /r1 and one for /tofile, which leaves the
    // loop at most 16.
    EXPECT_LT(server.requestCount(), 20u);  // the loop stopped at the limit
}

TEST_F(HttpLoaderTest, PostSendsItsBodyAndHeadersHeadSendsNoBody) {
    server.route("/cgi-bin/form", "thanks");
    URLRequest post(server.url("/cgi-bin/form"));
    post.setMethod(URLRequestMethod::POST);
    post.setData("a=1&b=2");
    post.addRequestHeader("X-Test", "yes");
    // A value with a line break would start a second header on the wire. The whole header is left
    // out, not cut at the break, so neither name reaches the server.
    post.addRequestHeader("X-Bad", "no\r\nInjected: 1");
    auto l = make<URLLoader>();
    logEvents(*l);
    l->load(post);
    ASSERT_TRUE(waitDone());
    URLRequest head(server.url("/cgi-bin/form"));
    head.setMethod(URLRequestMethod::HEAD);
    // The same loader is used again, so the old "complete" must go before the next wait.
    log.clear();
    l->load(head);
    ASSERT_TRUE(waitDone());
    // The loader held "thanks" from the POST, so this also shows that a new load replaces the old
    // text.
    EXPECT_TRUE(l->text().empty());
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[0].method, "POST");
    EXPECT_EQ(reqs[0].body, "a=1&b=2");
    // The request sets no content type itself; this is the default for a body given as a string.
    EXPECT_EQ(reqs[0].headers["content-type"], "application/x-www-form-urlencoded");
    EXPECT_EQ(reqs[0].headers["x-test"], "yes");
    EXPECT_EQ(reqs[0].headers.count("x-bad"), 0u);
    EXPECT_EQ(reqs[0].headers.count("injected"), 0u);
    EXPECT_EQ(reqs[1].method, "HEAD");
}

TEST_F(HttpLoaderTest, TransfersRunSideBySideAndEachKeepsItsOrder) {
    Server::Response held;
    held.body = "first";
    held.behaviour = Server::Behaviour::Hold;
    server.route("/a", held);
    server.route("/b", "second");
    std::vector<std::string> a, b;
    auto la = make<URLLoader>(), lb = make<URLLoader>();
    for (auto* p : {&a, &b}) {
        auto& l = p == &a ? la : lb;
        // The lambda copies p, which points to a vector that outlives the loop; a reference to p
        // would dangle after the iteration.
        for (const char* t : {"open", "httpStatus", "complete"})
            l->addEventListener(
                t, platform::BoundMethod::fromFunction([p](platform::Event* e) { p->push_back(e->type()); }));
    }
    la->load(URLRequest(server.url("/a")));
    lb->load(URLRequest(server.url("/b")));
    ASSERT_TRUE(pump([&] { return b.size() == 3; }));
    EXPECT_EQ(a, (std::vector<std::string>{"open"}));  // /a is still held by the server
    // The end of /b does not prove that /a has reached the server, so this makes sure that
    // release() finds it waiting.
    ASSERT_TRUE(server.waitForRequests(2));
    server.release();
    ASSERT_TRUE(pump([&] { return a.size() == 3; }));
    EXPECT_EQ(a, (std::vector<std::string>{"open", "httpStatus", "complete"}));
    EXPECT_EQ(la->text(), "first");
    EXPECT_EQ(lb->text(), "second");
}

TEST_F(HttpLoaderTest, CookiesAreNotKeptUnlessTurnedOn) {
    Server::Response login;
    login.status = 302;
    login.headers = {{"Set-Cookie", "session=1; Path=/"}, {"Location", "/final"}};
    server.route("/login", login);
    server.route("/final", "in");
    for (bool cookies : {false, true}) {
        platform::URLRequestDefaults::setManageCookies(cookies);
        log.clear();
        auto l = loadFrom("/login");
        ASSERT_TRUE(waitDone());
        EXPECT_EQ(log.back(), "complete");
        // Requests pile up over both rounds, so the last one is this round's redirected request.
        // The cookie set by the 302 would be sent there, within the same load.
        auto last = server.requests().back();
        EXPECT_EQ(last.target, "/final");
        EXPECT_EQ(last.headers.count("cookie"), cookies ? 1u : 0u) << cookies;
    }
}
