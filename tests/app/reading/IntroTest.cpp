// The section intro: title, then the main clip, then the replay button and next; the usage code
// and background by section; the close and next roads back to the index.
#include <gtest/gtest.h>

#include "BookFixture.h"
#include "app/core/ContentPath.h"
#include "app/core/LoadFile.h"
#include "app/reading/ZBIntro.h"
#include "platform/display/ColorTransform.h"
#include "support/MovieText.h"

namespace {

using namespace book_test;
using platform::MovieClip;

// Root frame 1: `title` (3 frames); root frame 2: `mc` (5 frames) and `btn` (2 frames). Without
// a title the root has one frame with `mc` and `btn`.
std::string introMovie(bool withTitle) {
    using namespace testing_support::movie_text;
    MovieText m(1280, 800);
    m.rect("dot", 40, 40, "#336699");
    m.clip("title", 3, {place("dot")});
    m.clip("mc", 5, {place("dot")});
    m.clip("btn", 2, {place("dot")});
    const std::vector<MovieJson> mainFrame = {place("mc", "mc"), place("btn", "btn", 600, 600)};
    // The title sits alone on root frame 1, so a root at frame 2 tells a test that the intro has
    // moved on to the main clip.
    if (withTitle) {
        auto& root = m.root(2);
        keyframe(root, 1, {place("title", "title")});
        keyframe(root, 2, mainFrame);
    } else {
        keyframe(m.root(1), 1, mainFrame);
    }
    return m.text();
}

// Runs a ZBIntro on a movie served from memory and watches it through its reports, clips and
// navigation bar. The fixture's own Ref lets tests query the intro after it has closed and left
// the stage.
class IntroTest : public BookFixture {
protected:
    void TearDown() override {
        // An intro that a test leaves open is closed before its reference goes; one that is
        // already closed is not closed twice.
        if (intro && !intro->closed()) intro->close(false);
        intro = nullptr;
        BookFixture::TearDown();
    }
    void serve(const std::string& section, const std::string& name, bool withTitle) {
        // The path must match the one the intro builds from section and name: plays and
        // plays-intro give /mi/tovel/plays/plays-intro_v plus the extension.
        memory->serve("/mi/tovel/" + section + "/" + name + "_v" + app::LoadFile::movieExtension(),
                      introMovie(withTitle));
    }
    // Returns the outcome instead of asserting, so that ASSERT_TRUE around the call ends the test
    // itself and not just this helper.
    bool start(const std::string& section, const std::string& name) {
        intro = platform::make<app::ZBIntro>(&host, section, name);
        host.viewer = platform::WeakRef<platform::DisplayObject>(intro.get());
        stage().addChild(intro);
        return runUntil([&] { return intro->started(); }, 60);
    }
    // Null when the root has no such child or it is not a MovieClip. With a title, mc and btn are
    // placed only on root frame 2.
    MovieClip* rootClip(const char* n) const { return dynamic_cast<MovieClip*>(intro->movieRoot()->getChildByName(n)); }
    platform::DisplayObject* nav(const char* n) const { return intro->navBar()->getChildByName(n); }
    // Runs until the main clip has played out and the buttons have faded in.
    void playOut() {
        // watched() turns null once the main clip has ended; the 1100 ms after that let the fade
        // finish, so the alpha is a full 1.
        ASSERT_TRUE(runUntil([&] { return !intro->watched(); }, 100));
        rt().advance(1100);
    }

    platform::Ref<app::ZBIntro> intro;
};

TEST_F(IntroTest, TitleThenMainThenReplayButtonAndNext) {
    serve("chinese-fables", "cf-intro", true);
    ASSERT_TRUE(start("chinese-fables", "cf-intro"));
    EXPECT_EQ(intro->openedReport(), "CFintro");
    ASSERT_NE(intro->watched(), nullptr);
    EXPECT_EQ(intro->watched()->name(), "title");
    EXPECT_FALSE(nav("next_btn")->visible());
    EXPECT_FALSE(nav("back_btn")->visible());

    ASSERT_TRUE(runUntil([&] { return intro->watched() && intro->watched()->name() == "mc"; }, 20));
    EXPECT_EQ(intro->movieRoot()->currentFrame(), 2);
    EXPECT_FALSE(rootClip("btn")->visible());
    EXPECT_FALSE(nav("next_btn")->visible());

    playOut();
    EXPECT_TRUE(nav("next_btn")->visible());
    EXPECT_DOUBLE_EQ(nav("next_btn")->alpha(), 1);
    EXPECT_TRUE(rootClip("btn")->visible());
    EXPECT_EQ(rootClip("btn")->currentFrame(), 1);
    EXPECT_EQ(rootClip("mc")->currentFrame(), rootClip("mc")->totalFrames());

    // Next counts as finishing: it sends the report, resets the host once and takes the intro off
    // the stage.
    press(nav("next_btn"));
    EXPECT_TRUE(intro->closed());
    EXPECT_EQ(intro->finishedReport(), "CFintro");
    EXPECT_EQ(host.resets, 1);
    EXPECT_EQ(intro->parent(), nullptr);
}

TEST_F(IntroTest, WithoutTitleMainPlaysAtOnceWithReplayHidden) {
    serve("plays", "plays-intro", false);
    ASSERT_TRUE(start("plays", "plays-intro"));
    EXPECT_EQ(intro->openedReport(), "PLintro");
    ASSERT_NE(intro->watched(), nullptr);
    EXPECT_EQ(intro->watched()->name(), "mc");
    EXPECT_FALSE(rootClip("btn")->visible());
    EXPECT_DOUBLE_EQ(rootClip("btn")->alpha(), 0);
}

TEST_F(IntroTest, ReplayHidesNextUntilTheMainClipEndsAgain) {
    serve("greek-myths", "gm-intro", false);
    ASSERT_TRUE(start("greek-myths", "gm-intro"));
    playOut();
    press(rootClip("btn"));
    EXPECT_EQ(rootClip("btn")->currentFrame(), 2);
    // Mouse input on next goes off at once, but hiding it takes a fade, so visibility is checked
    // only after 1050 ms.
    EXPECT_FALSE(nav("next_btn")->mouseEnabled());
    rt().advance(1050);
    // The main clip has just 5 frames and may have ended again by now, with the buttons on their
    // way back, so the hidden state is checked only while a clip is still watched.
    if (intro->watched()) {
        EXPECT_FALSE(nav("next_btn")->visible());
        EXPECT_FALSE(rootClip("btn")->visible());
    }
    // A press on the replay button while replaying does nothing more.
    press(rootClip("btn"));
    playOut();
    EXPECT_TRUE(nav("next_btn")->visible());
    EXPECT_TRUE(nav("next_btn")->mouseEnabled());
    EXPECT_DOUBLE_EQ(nav("next_btn")->alpha(), 1);
    EXPECT_FALSE(intro->closed());
}

TEST_F(IntroTest, CloseSendsNoFinishedReportAndStopsTheMainClip) {
    serve("folk-tales", "ft-intro", true);
    ASSERT_TRUE(start("folk-tales", "ft-intro"));
    // The close comes before the main clip has played out; the five frames run afterwards check
    // that no sound error is traced once the intro is gone.
    press(nav("close_btn"));
    EXPECT_TRUE(intro->closed());
    EXPECT_EQ(intro->finishedReport(), "");
    EXPECT_EQ(host.resets, 1);
    rt().runFrames(5);
    EXPECT_EQ(tracedCount("snd error"), 0);
}

TEST_F(IntroTest, BackgroundByTable) {
    struct Case {
        const char* section;
        std::uint32_t colour;
        const char* code;
    };
    // comics shares its colour and code with chinese-fables, while plays has its own pair.
    for (Case c : {Case{"plays", 0xFFFFCC, "PLintro"}, Case{"chinese-fables", 0xFEDE8A, "CFintro"},
                   Case{"comics", 0xFEDE8A, "CFintro"}}) {
        EXPECT_EQ(app::ZBIntro::backgroundColour(c.section), c.colour) << c.section;
        EXPECT_EQ(app::ZBIntro::usageCode(c.section), c.code) << c.section;
    }
    // The lookups above need no intro; this part loads one to see the colour reach the host's
    // background.
    serve("plays", "plays-intro", false);
    ASSERT_TRUE(start("plays", "plays-intro"));
    EXPECT_EQ(host.bg->colorTransform().color(), 0xFFFFCCu);
}

TEST_F(IntroTest, MissingMovieKeepsLoaderAndCloseStillWorks) {
    // Set up by hand because start() waits for started(), which stays false here.
    intro = platform::make<app::ZBIntro>(&host, "plays", "nothing-intro");
    host.viewer = platform::WeakRef<platform::DisplayObject>(intro.get());
    stage().addChild(intro);
    rt().runFrames(10);
    EXPECT_FALSE(intro->started());
    EXPECT_GE(tracedCount("ioErrorHandler: "), 1);
    // The current loader is reached through the class and not through this intro, so closing has
    // to clear it or it would still be set afterwards.
    EXPECT_NE(app::Basic::currentLoader(), nullptr);
    press(nav("close_btn"));
    EXPECT_TRUE(intro->closed());
    EXPECT_EQ(host.resets, 1);
    EXPECT_EQ(app::Basic::currentLoader(), nullptr);
}

}  // namespace
