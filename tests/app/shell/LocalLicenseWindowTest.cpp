// The offline build's privacy and terms windows: the library's text in a 940 x 700 pane where
// spane stood, scrolled by dragging it.
#include <gtest/gtest.h>

#include "app/shell/LocalLicenseWindow.h"
#include "platform/display/Stage.h"
#include "platform/movie/ClassSpace.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/movie/MovieParser.h"
#include "support/TestRuntime.h"

namespace {

using app::LocalLicenseWindow;

// Builds a tiny movie library in memory and checks the licence windows against it. Set-up writes
// both window classes as movie text, each holding a clip named spane at (40, 30) with the tall
// text inside, parses it and adds it to the class space. The tests then make a LocalLicenseWindow
// for a page and look at the frame and pane it ends up with. The class space is reached through
// one shared accessor, so it is cleared before and after each test to keep symbols from leaking
// between them.
class LocalLicenseWindowTest : public testing_support::TestRuntime {
protected:
    void SetUp() override {
        TestRuntime::SetUp();
        platform::ClassSpace::get().clear();
        // Both windows with a text three times the pane's height.
        std::string symbols =
            R"({"id":"tall","kind":"shape","figures":[{"type":"rect","x":0,"y":0,"width":700,"height":2100,"fill":{"color":"#336699"}}]},
            {"id":"pane","kind":"clip","frames":1,"layers":[{"keyframes":[{"frame":1,"place":[{"symbol":"tall","name":"termsTxt"}]}]}]})";
        // Each piece opens with a comma because it is appended to symbols already in the list.
        for (const char* cls : {"mc_window_local_pp", "mc_window_local_tos"})
            symbols +=
                std::string(R"(,{"id":")") + cls + R"(","kind":"clip","class":")" + cls +
                R"(","frames":1,"layers":[{"keyframes":[{"frame":1,"place":[{"symbol":"pane","name":"spane","x":40,"y":30}]}]}]})";
        auto r =
            platform::MovieParser::parse(R"({"format":"zmovie","version":1,"width":1024,"height":768,"symbols":[)" +
                                             symbols + R"(],"root":{"frames":1}})",
                                         "local windows");
        ASSERT_TRUE(r) << r.error;
        platform::ClassSpace::get().add(platform::MovieLibrary::create(r.movie));
    }
    void TearDown() override {
        platform::ClassSpace::get().clear();
        TestRuntime::TearDown();
    }
};

TEST_F(LocalLicenseWindowTest, TheTextScrollsInItsPaneByDragging) {
    for (auto page : {LocalLicenseWindow::Page::Privacy, LocalLicenseWindow::Page::Terms}) {
        SCOPED_TRACE(LocalLicenseWindow::className(page));
        auto w = platform::make<LocalLicenseWindow>(page);
        stage().addChild(w);
        platform::ScrollPane* pane = w->pane();
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->parent(), w->frame());
        EXPECT_EQ(pane->name(), "spane");
        EXPECT_DOUBLE_EQ(pane->x(), 40);
        EXPECT_DOUBLE_EQ(pane->viewportWidth(), 940);
        EXPECT_DOUBLE_EQ(pane->viewportHeight(), 700);
        ASSERT_NE(pane->source(), nullptr);
        EXPECT_EQ(pane->source()->name(), "termsTxt");
        EXPECT_TRUE(pane->scrollDrag());
        // The range is the text's height less the viewport's: 2100 - 700 = 1400.
        EXPECT_DOUBLE_EQ(pane->maxVerticalScrollPosition(), 1400);
        // A drag up by 300 px scrolls the text by as much.
        stage().pointerDown(300, 600);
        // Six moves of 50 px take the pointer from 600 to 300; the release at 300 adds no further
        // travel.
        for (double y = 550; y >= 300; y -= 50) stage().pointerMove(300, y);
        stage().pointerUp(300, 300);
        EXPECT_NEAR(pane->verticalScrollPosition(), 300, 1);
        // The window leaves the stage so that the next page's window is alone under the same
        // pointer positions.
        stage().removeChild(w.get());
    }
}

TEST_F(LocalLicenseWindowTest, AMissingWindowIsATraceLine) {
    // This drops the library that set-up added, so neither window class can be found.
    platform::ClassSpace::get().clear();
    auto w = platform::make<LocalLicenseWindow>(LocalLicenseWindow::Page::Terms);
    EXPECT_EQ(w->frame(), nullptr);
    EXPECT_EQ(w->pane(), nullptr);
    EXPECT_TRUE(traced("LocalLicenseWindow: no mc_window_local_tos in the class space"));
}

}  // namespace
