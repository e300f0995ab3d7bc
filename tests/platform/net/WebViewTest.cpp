// The web view stand-in: fetches a page, keeps its title and text, reports load and error.
#include "platform/net/WebView.h"

#include <gtest/gtest.h>

#include "NetTest.h"
#include "platform/net/HtmlText.h"
#include "support/LoopbackServer.h"

using platform::HtmlText;
using platform::make;
using platform::WebView;
using Server = testing_support::LoopbackServer;

// Loads pages from a loopback server into a web view and compares the logged events, title and
// text; a separate table runs the text extraction on bare strings, with no server or runtime. A
// load that ends by itself shows up as one logged event, so the tests pump until the log is not
// empty and then compare it whole.
class WebViewTest : public NetTest {
protected:
    Server server;
};

TEST_F(WebViewTest, LoadsAPageOverTheViewPort) {
    // The expected text drops the title, style and script, breaks the line after the heading, and
    // lets the inline b run on.
    server.route("/lv/info/privacy?ref=viewer",
                 "<html><head><title>Privacy &amp; You</title><style>p{color:red}</style></head>"
                 "<body><h1>Privacy</h1><p>We keep <b>nothing</b>.</p><script>alert(1)</script></body></html>");
    auto v = make<WebView>();
    logEvents(*v, {"complete", "error"});
    v->setStage(&stage());
    v->setViewPort({0, 70, 1024, 698});
    v->loadURL(server.url("/lv/info/privacy?ref=viewer"));
    ASSERT_TRUE(pump([&] { return !log.empty(); }));
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
    EXPECT_TRUE(v->loaded());
    EXPECT_EQ(v->title(), "Privacy & You");
    EXPECT_EQ(v->text(), "Privacy\nWe keep nothing.");
    EXPECT_EQ(v->viewPort(), (platform::Rectangle{0, 70, 1024, 698}));
    v->dispose();
    EXPECT_EQ(v->stage(), nullptr);
    EXPECT_TRUE(v->text().empty());
}

TEST_F(WebViewTest, AMissingPageIsAnErrorAndDisposeStopsALoad) {
    auto v = make<WebView>();
    logEvents(*v, {"complete", "error"});
    v->loadURL(server.url("/lv/info/none"));
    ASSERT_TRUE(pump([&] { return !log.empty(); }));
    EXPECT_EQ(log, (std::vector<std::string>{"error 2032"}));
    EXPECT_FALSE(v->loaded());

    Server::Response held;
    held.body = "<title>late</title>";
    held.behaviour = Server::Behaviour::Hold;
    server.route("/held", held);
    log.clear();
    v->loadURL(server.url("/held"));
    // The count is 2 because the missing page was request 1. Disposing only after this one arrives
    // makes sure a load is under way.
    ASSERT_TRUE(server.waitForRequests(2));
    v->dispose();
    server.release();
    ASSERT_TRUE(server.waitForFinished(2));
    rt().runFrames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(v->title().empty());
}

TEST(HtmlTextTest, TitleAndTextOfTypicalPages) {
    // Runs of white space shrink to one space, or in body text to one line break where they hold
    // newlines. 233 and xE9 are the same character, the UTF-8 bytes C3 A9, while &unknown; and an
    // &amp lacking its semicolon stay as written. An unclosed title yields neither title nor text.
    struct Case {
        const char* html;
        const char* title;
        const char* text;
    } cases[] = {
        {"<TITLE>\n  Terms\tof  Use </TITLE><P>One</P><p>Two<br>Three</p>", "Terms of Use", "One\nTwo\nThree"},
        {"<p>a &lt;b&gt; &#233;&#xE9; &nbsp;x &unknown; &amp</p>", "", "a <b> \xC3\xA9\xC3\xA9 x &unknown; &amp"},
        {"<!-- <p>hidden</p> --><div>shown</div><script type=x>var p='<p>no</p>';</script>", "", "shown"},
        {"plain   text\n\n\n  more", "", "plain text\nmore"},
        {"<p>unclosed <b", "", "unclosed"},
        {"<title>never closed", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HtmlText::title(c.html), c.title) << c.html;
        EXPECT_EQ(HtmlText::visibleText(c.html), c.text) << c.html;
    }
}
