// The monkey-mash sample from the Math 2 sample screen of the real document class: the close
// button leads back to that screen from every stage, the registry reset, and the sample starts
// again; the bar shows only buttons that act.
#include <filesystem>

#include <gtest/gtest.h>

#include "app/math/MonkeyMashAct.h"
#include "app/math/MonkeyMashMain.h"
#include "app/math/MonkeyMashViewer.h"
#include "app/shell/AppSystem.h"
#include "app/shell/ScreensFixture.h"

namespace {

using namespace platform;
using app::MonkeyMashAct;

// The helpers search the display list or the registry afresh on each call instead of keeping
// pointers, because closing the sample removes its viewer and resets the registry. A null from
// viewer() is therefore a real answer: no sample is open.
class MonkeyMashScreensTest : public testing_support::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the body
        // below would still run.
        if (IsSkipped()) return;
        const auto site = std::filesystem::path(ZB_BINARY_DIR) / "content/site";
        for (const char* m : {"intro", "main", "bumper", "roller-coaster"}) {
            const std::string path = MonkeyMashAct::moviePath(m) + app::LoadFile::movieExtension();
            // The movie path starts with a slash, which the URL needs but the file path must lose:
            // joining an absolute path with / would drop the site folder.
            if (!std::filesystem::exists(site / path.substr(1))) GTEST_SKIP() << "the demo site is not built";
            memory->serve("http://site" + path, readFile(site / path.substr(1)));
        }
        memory->serve("http://site/xml/content/selected2nd.xml", readFile(site / "xml/content/selected2nd.xml"));
    }
    app::MonkeyMashViewer* viewer() const {
        for (int i = 0; i < app->numChildren(); ++i)
            if (auto* v = dynamic_cast<app::MonkeyMashViewer*>(app->getChildAt(i))) return v;
        return nullptr;
    }
    MovieClip* bar(const char* name) const {
        auto as = app::GlobalVars::obj[app::RegKey::app_system].objectAs<app::AppSystem>();
        return as && as->nav_mc ? dynamic_cast<MovieClip*>(as->nav_mc->getChildByName(name)) : nullptr;
    }
    // All four conditions are needed: the index can be on frame 2 while the sample's viewer still
    // lies over it.
    bool onSampleScreen() {
        return app->mainIndex() && app->mainIndex()->visible() && app->mainIndex()->currentFrame() == 2 && !viewer();
    }
};

TEST_F(MonkeyMashScreensTest, CloseLeadsBackToTheSampleScreenFromEveryStage) {
    startToIndex(true);
    press(idx("btn_math2"));
    ASSERT_EQ(app->mainIndex()->currentFrame(), 2);
    // The stages share one running app, so the "main" and "ride" passes also prove that the sample
    // starts again after a close.
    for (const char* stage : {"intro", "main", "ride"}) {
        SCOPED_TRACE(stage);
        // Without this, the "app closer" trace of an earlier pass would satisfy the checks of a
        // later one.
        platform::TraceSink::clear();
        press(idx("btn_sample1"));
        ASSERT_TRUE(runUntil([&] { return viewer() && viewer()->act() && viewer()->act()->introController(); }, 200));
        MonkeyMashAct* act = viewer()->act();
        if (std::string(stage) != "intro") {
            // The ride below plays "Roller" with no wait of its own, so both reward movies have to
            // be there before the intro is left.
            ASSERT_TRUE(runUntil([&] { return act->rewardMovie("Bumper") && act->rewardMovie("Roller"); }, 200));
            press(bar("next_btn"));
            ASSERT_TRUE(act->mainController());
        }
        // A ride is reached through the board: "ride" has also run the block above, which leaves
        // out only "intro".
        if (std::string(stage) == "ride") {
            act->playReward("Roller");
            ASSERT_TRUE(act->rewardController());
        }
        EXPECT_TRUE(app::GlobalVars::obj[app::RegKey::app_system].objectAs<app::AppSystem>()->viewer());
        press(bar("close_btn"));
        // The close is given time to finish; the registry and the button are looked at only once
        // the viewer is gone.
        ASSERT_TRUE(runUntil([&] { return onSampleScreen(); }, 200));
        EXPECT_TRUE(traced("app closer"));
        EXPECT_TRUE(traced("Zabrel: registry cleared"));
        EXPECT_EQ(app::GlobalVars::obj[app::RegKey::contentLoaded].kind(), app::GlobalValue::Kind::None)
            << "the registry was reset";
        // The next pass presses this same button, so it must be listening again by now.
        EXPECT_TRUE(listens(idx("btn_sample1")));
    }
}

// A button that shows on the bar and does nothing leaves a child pressing in vain: every part of
// the shipped content list's bar that can be seen takes presses, on the intro, the board and a ride.
TEST_F(MonkeyMashScreensTest, EveryPartOfTheBarThatShowsActs) {
    startToIndex(true);
    press(idx("btn_math2"));
    press(idx("btn_sample1"));
    ASSERT_TRUE(runUntil([&] { return viewer() && viewer()->act() && viewer()->act()->introController(); }, 200));
    MonkeyMashAct* act = viewer()->act();
    auto as = app::GlobalVars::obj[app::RegKey::app_system].objectAs<app::AppSystem>();
    ASSERT_TRUE(as && as->nav_mc);
    // An ASSERT inside a lambda returns from the lambda alone, so a hidden bar ends the check of
    // that stage and the test goes on to the next.
    auto checkBar = [&](const char* stage) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(as->nav_mc->visible());
        for (int i = 0; i < as->nav_mc->numChildren(); ++i) {
            DisplayObject* part = as->nav_mc->getChildAt(i);
            // Hidden parts cannot mislead a child and parts without a name are passed over, so
            // neither has to listen.
            if (part->visible() && !part->name().empty()) {
                EXPECT_TRUE(listens(part)) << part->name();
            }
        }
    };
    // The check skips hidden parts, so run before Next shows it would pass without ever testing
    // Next.
    ASSERT_TRUE(runUntil([&] { return bar("next_btn")->visible(); }, 200));
    checkBar("intro");
    ASSERT_TRUE(runUntil([&] { return act->rewardMovie("Bumper") && act->rewardMovie("Roller"); }, 200));
    press(bar("next_btn"));
    ASSERT_TRUE(act->mainController());
    checkBar("board");
    act->playReward("Roller");
    checkBar("ride");
}

}  // namespace
