// The web view stand-in: fetches a page, keeps its title and text, reports load and error.
#include <gtest/gtest.h>

#include "platform/net/ErrorEvent.h"
#include "platform/net/NetTest.h"
#include "platform/text/Utf8.h"
#include "platform/ui/WebView.h"
#include "support/LoopbackServer.h"

using platform::make;
using platform::WebView;
using Server = testing_support::LoopbackServer;

// Each test gets a server of its own, listening from construction on, so request counts start at
// zero and routes do not leak between tests.
class WebViewTest : public NetTest {
protected:
    Server server;
};

TEST_F(WebViewTest, LoadsAPageOverTheViewPort) {
    // The server matches path and query as one string, so the route has to carry the query too;
    // asking for the bare path would be answered with 404.
    server.route("/lv/info/privacy?ref=viewer",
                 "<html><head><title>Privacy &amp; You</title><style>p{color:red}</style></head>"
                 "<body><h1>Privacy</h1><p>We keep <b>nothing</b>.</p><script>alert(1)</script>"
                 "<h2>Caf\xC3\xA9s</h2><p>None.</p><h4>Small</h4></body></html>");
    auto v = make<WebView>();
    logEvents(*v, {"complete", "error"});
    v->setStage(&stage());
    // The rectangle spans y from 70 to 768, which the hit tests at 60 and 700 below rely on.
    v->setViewPort({0, 70, 1024, 698});
    v->loadURL(server.url("/lv/info/privacy?ref=viewer"));
    // Ending on either event lets a failed load show up at once in the log comparison instead of
    // as a timeout.
    ASSERT_TRUE(pump([&] { return !log.empty(); }));
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
    EXPECT_TRUE(v->loaded());
    EXPECT_EQ(v->title(), "Privacy & You");
    // Style, script and title content stay out of the text, the inline b element does not break
    // its line, and each block is parted from the next by a single newline.
    EXPECT_EQ(v->text(), "Privacy\nWe keep nothing.\nCaf\xC3\xA9s\nNone.\nSmall");
    EXPECT_EQ(v->viewPort(), (platform::Rectangle{0, 70, 1024, 698}));

    // Shown on the stage: a white panel over the view port, title then text.
    platform::Sprite* panel = v->panel();
    ASSERT_EQ(panel->parent(), &stage());
    EXPECT_EQ(stage().getChildAt(stage().numChildren() - 1), panel) << "on top";
    EXPECT_EQ(panel->getBounds(&stage()), (platform::Rectangle{0, 70, 1024, 698}));
    // The title and the headings h1 to h3 stand out, bold and larger, a blank line above each
    // heading; the body and an h4 do not.
    platform::TextField* field = v->pageField();
    const std::string shown = "Privacy & You\n\nPrivacy\nWe keep nothing.\n\nCaf\xC3\xA9s\nNone.\nSmall";
    EXPECT_EQ(field->text(), shown);
    struct Look {
        const char* line;
        bool bold;
        double size;
    } looks[] = {{"Privacy & You", true, 22},
                 {"", false, 0},
                 {"Privacy", true, 24},
                 {"We keep nothing.", false, 16},
                 {"", false, 0},
                 {"Caf\xC3\xA9s", true, 20},
                 {"None.", false, 16},
                 {"Small", false, 16}};
    // Tracks where each line starts in the field. "Privacy & You" covers 0 to 13, the newline
    // moves the start to 14, the empty line moves it to 15, and "Privacy" covers 15 to 22. Byte
    // lengths would drift after the accented heading, which has 5 characters in 6 bytes.
    int from = 0;  // in characters, as the field counts them
    for (const Look& l : looks) {
        const int to = from + static_cast<int>(platform::utf8::length(l.line));
        // An empty line has no characters to ask a format for, so the false and 0 in its table
        // entries are never compared.
        if (to > from) {
            const platform::TextFormat f = field->getTextFormat(from, to);
            EXPECT_EQ(f.bold, l.bold) << l.line;
            EXPECT_EQ(f.size, l.size) << l.line;
        }
        from = to + 1;
    }
    EXPECT_LE(v->pageField()->width(), 1024);
    EXPECT_EQ(stage().targetAt(500, 60), nullptr) << "above the view port the stage shows";
    EXPECT_NE(stage().targetAt(500, 700), nullptr) << "the panel covers what lies below it";

    // The web view itself is still referenced after this, and the checks below go on reading its
    // panel and page field.
    v->dispose();
    EXPECT_EQ(v->stage(), nullptr);
    EXPECT_TRUE(v->text().empty());
    EXPECT_EQ(panel->parent(), nullptr) << "dispose takes it off the stage";
    EXPECT_TRUE(v->pageField()->text().empty());
}

TEST_F(WebViewTest, ThePanelFollowsTheStageAndViewPortItIsGiven) {
    auto v = make<WebView>();
    // The view port is set once before there is a stage and once while the panel is shown; the
    // second change has to move the visible panel without another setStage().
    v->setViewPort({10, 20, 300, 200});
    EXPECT_EQ(v->panel()->parent(), nullptr) << "no stage, nothing shown";
    v->setStage(&stage());
    EXPECT_EQ(v->panel()->parent(), &stage());
    v->setViewPort({50, 60, 400, 100});
    EXPECT_EQ(v->panel()->getBounds(&stage()), (platform::Rectangle{50, 60, 400, 100}));
    v->setStage(nullptr);
    EXPECT_EQ(v->panel()->parent(), nullptr);
    v->setStage(&stage());
    // A weak reference does not keep the panel alive. The panel is on the stage when the web view
    // goes, so expiry also proves that the stage no longer holds it.
    platform::WeakRef<platform::Sprite> panel(v->panel());
    v = nullptr;
    EXPECT_TRUE(panel.expired()) << "a web view that goes away takes its panel along";
}

TEST_F(WebViewTest, AMissingPageIsAnErrorAndDisposeStopsALoad) {
    auto v = make<WebView>();
    logEvents(*v, {"complete", "error"});
    // No route is set for this target, so the server answers 404.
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
    // The count is cumulative and includes the missing page above, hence 2. Waiting here makes
    // sure that dispose() meets a request already in flight, not one still to be sent.
    ASSERT_TRUE(server.waitForRequests(2));
    v->dispose();
    server.release();
    // Once the connection is finished, the two frames give a late completion the chance to reach
    // the listeners; checking the log straight after release() could pass merely because nothing
    // had arrived yet.
    ASSERT_TRUE(server.waitForFinished(2));
    rt().runFrames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(v->title().empty());
}

TEST_F(WebViewTest, ABodyThatIsNoTextIsAnError) {
    // One response and its expected outcome. The cases vary the declared type and the bytes
    // separately, since either can turn a page down.
    struct Case {
        const char* name;
        std::string body;
        const char* contentType;  // "" sends none
        const char* error;        // nullptr: the page loads
    };
    // The length is passed because the bytes contain nulls; without it the string would end at the
    // first one, after 8 bytes.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    const std::vector<Case> cases = {
        {"picture", png, "image/png", "content type image/png is not a page"},
        {"binary typed as html", png, "text/html", "the body is not UTF-8 text"},
        {"binary untyped", png, "", "the body is not UTF-8 text"},
        {"latin-1 bytes", "<p>caf\xE9</p>", "text/html; charset=utf-8", "the body is not UTF-8 text"},
        {"program", "<p>hi</p>", "application/octet-stream", "content type application/octet-stream is not a page"},
        {"html with a charset", "<title>T\xC3\xA9</title><p>ok</p>", "Text/HTML; charset=UTF-8", nullptr},
        {"xhtml", "<p>ok</p>", "application/xhtml+xml", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Server::Response r;
        r.body = c.body;
        // With no entry here the response carries no Content-Type at all, as the server adds only
        // Content-Length and Connection itself.
        if (*c.contentType) r.headers.emplace_back("Content-Type", c.contentType);
        // The index comes from the address of c, so c must stay a reference into the vector; the
        // third case is served at "/page/2".
        const std::string target = std::string("/page/") + std::to_string(&c - cases.data());
        server.route(target, r);
        auto v = make<WebView>();
        std::string message;
        v->addEventListener("error", platform::BoundMethod::fromFunction([&](platform::Event* e) {
                                message = static_cast<platform::ErrorEvent*>(e)->text();
                            }));
        logEvents(*v, {"complete", "error"});
        v->loadURL(server.url(target));
        ASSERT_TRUE(pump([&] { return !log.empty(); }));
        if (c.error) {
            EXPECT_EQ(log, (std::vector<std::string>{"error 2032"}));
            EXPECT_NE(message.find(c.error), std::string::npos) << message;
            EXPECT_FALSE(v->loaded());
            EXPECT_TRUE(v->pageField()->text().empty()) << "no bytes painted as text";
        } else {
            EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
            EXPECT_EQ(v->text(), "ok");
        }
        // The log belongs to the fixture and outlives the iteration. Left filled, it would end the
        // next pump at once with the previous case's result.
        log.clear();
    }
}
