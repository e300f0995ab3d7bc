// The main index's own buttons, the sample screens and their samples, the info screen with the
// auto-read switch, the parental gate and the store link it leads to.
#include <functional>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ScreensFixture.h"
#include "app/core/Basic.h"
#include "app/core/GlobalVars.h"
#include "app/shell/OnlineMonitor.h"
#include "app/shell/StoreLinks.h"
#include "app/shell/WebLicenseWindow.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Today.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/movie/ClassSpace.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/movie/MovieParser.h"
#include "platform/system/Capabilities.h"

using namespace app;
using platform::MovieClip;
using platform::Ref;

namespace {

// Drives a running app through button presses and checks what then shows. A typical test starts to
// the main index, presses a way button to reach a sample screen, opens a sample, the gate or the
// info screen from there, and closes it again. Checks look at the display tree by instance-name
// path, at the registry in GlobalVars, at the stored settings file and at the requests and links
// recorded in memory. Class registry, random source, date and version are shared by the whole
// process, so a test that changes one has to put it back.
class ScreensTest : public testing_support::ScreensFixture {
protected:
    // Reads and parses the file anew on each call, so a check sees what is on disk at that moment
    // and not what the app holds in memory. A key that is absent reads as null, which makes a
    // comparison fail and does not throw.
    nlohmann::json stored() { return nlohmann::json::parse(readFile(storeFile())); }
};

// ---- main index ------------------------------------------------------------------------------

TEST_F(ScreensTest, MainIndexWiresItsOwnButtons) {
    // The ASSERT inside startToIndex only leaves that helper; when the index never shows, the test
    // body still runs on after the recorded failure.
    startToIndex();
    // listens() answers false for a null object, so a misspelt or absent button is a failed check
    // here, named by b.
    for (const char* b : {"info_btn", "lock_btn", "btn_VC", "btn_math2", "btn_math"}) EXPECT_TRUE(listens(idx(b))) << b;
    EXPECT_FALSE(idx("info_btn/alert_mc")->visible());
    EXPECT_TRUE(idx("lock_btn")->visible());
    EXPECT_FALSE(idx("lock_btn/lock_mc")->visible()) << "the lock is off on a first run";
}

TEST_F(ScreensTest, LockButtonFlipsTheLockAndStoresIt) {
    startToIndex();
    platform::Stage& st = stage();
    // Gives the stage a known orientation before the lock is pressed, so that the later check can
    // tell a kept orientation from a changed one.
    st.setOrientation("landscape");
    press(idx("lock_btn"));
    EXPECT_TRUE(idx("lock_btn/lock_mc")->visible());
    EXPECT_FALSE(st.autoOrients());
    EXPECT_EQ(st.orientation(), "landscape") << "the current orientation is kept";
    EXPECT_EQ(stored()["rotateLock"], true);
    // The second press has to undo all three effects of the first: the lock picture, the stage's
    // auto-orientation and the stored value.
    press(idx("lock_btn"));
    EXPECT_FALSE(idx("lock_btn/lock_mc")->visible());
    EXPECT_TRUE(st.autoOrients());
    EXPECT_EQ(stored()["rotateLock"], false);
}

TEST_F(ScreensTest, StoredLockShowsOnTheNextRunAndAndroidHasNoLock) {
    // Written by hand because startToIndex(true) would store rotateLock as false. It has to be
    // there before start(), so that the run begins with the lock on.
    writeFile(storeFile(), R"({"rotateLock":true,"preLoadComplete":true,"autoRead":true})");
    start();
    ASSERT_TRUE(untilMainIndex());
    EXPECT_TRUE(idx("lock_btn/lock_mc")->visible());

    // The index on show was set up under the earlier version, so the change is checked only after
    // a trip to a sample screen and back.
    platform::Capabilities::setVersion("AND 30,0,0,0");
    press(idx("btn_VC"));
    press(app->mainBtn());  // back to a fresh main index
    EXPECT_FALSE(idx("lock_btn")->visible());
    // The version is static state; left as it is, it would decide which buttons later tests see.
    platform::Capabilities::reset();
}

// ---- sample screens --------------------------------------------------------------------------

TEST_F(ScreensTest, EachWayLeadsToItsSampleScreenAndBack) {
    startToIndex();
    struct Case {
        const char* button;
        int frame;
        bool third;
    };
    // Each button leads to its own frame of the same main index clip: btn_math2 to 2, btn_VC to 3,
    // btn_math to 4. The pass ends back on frame 1, where the next case finds its button.
    for (const Case& c : {Case{"btn_math2", 2, true}, Case{"btn_VC", 3, false}, Case{"btn_math", 4, false}}) {
        SCOPED_TRACE(c.button);
        press(idx(c.button));
        EXPECT_EQ(app->mainIndex()->currentFrame(), c.frame);
        EXPECT_EQ(app->mainIndex()->parent(), app.get());
        EXPECT_TRUE(app->mainIndex()->visible());
        ASSERT_NE(app->mainBtn(), nullptr);
        // The back button is a child of the index while a sample screen shows; the info screen
        // takes it over as its own child.
        EXPECT_EQ(app->mainBtn()->parent(), app->mainIndex());
        ASSERT_NE(app->iconGetApp(), nullptr);
        EXPECT_EQ(app->iconGetApp()->x(), 860);
        EXPECT_TRUE(find(app->iconGetApp(), "btn_google")->visible());
        EXPECT_FALSE(find(app->iconGetApp(), "btn_apple")->visible());
        EXPECT_FALSE(find(app->iconGetApp(), "btn_amazon")->visible());
        EXPECT_EQ(AppFuncs::moreURL, "http://site") << "samples load from the site";
        EXPECT_TRUE(listens(idx("support_sample_btn")));
        EXPECT_TRUE(listens(idx("btn_sample1")));
        EXPECT_TRUE(listens(idx("btn_sample2")));
        if (c.third) {
            EXPECT_TRUE(listens(idx("btn_sample3")));
        }
        // Child indices start at 0, so the topmost child has index numChildren() - 1.
        EXPECT_EQ(app->mainIndex()->getChildIndex(idx("support_sample_btn")), app->mainIndex()->numChildren() - 1)
            << "raised to the top";

        press(app->mainBtn());
        EXPECT_EQ(app->mainIndex()->currentFrame(), 1);
        EXPECT_EQ(app->mainBtn(), nullptr);
        EXPECT_EQ(app->iconGetApp(), nullptr);
        // The base address set on entering a sample screen must be cleared again on leaving it.
        EXPECT_EQ(AppFuncs::moreURL, "");
        EXPECT_TRUE(listens(idx("btn_math2"))) << "the main index is wired again";
    }
}

TEST_F(ScreensTest, SamplePressBeforeThePreLoadShowsOneOfflineWindow) {
    // With false no settings file is written by the helper, so nothing claims that the pre-load
    // has been completed.
    startToIndex(false);
    press(idx("btn_math"));
    press(idx("btn_sample2"));
    ASSERT_NE(app->offlineMc(), nullptr);
    EXPECT_TRUE(app->mainIndex()->visible()) << "the sample screen stays behind it";
    // Owning the window keeps its address from being reused, so the pointer comparison below
    // really means the same window. It also keeps first->parent() readable once the app has let go
    // of it.
    Ref<MovieClip> first(app->offlineMc());
    press(idx("btn_sample1"));
    EXPECT_EQ(app->offlineMc(), first.get()) << "no second window";
    // A difference of 1 means the window is the last child, above everything else in the app.
    EXPECT_EQ(app->numChildren() - app->getChildIndex(first.get()), 1);

    // Held for the same reason as the window: a new monitor cannot land on the old address, and
    // running() can still be asked after the app has replaced it.
    Ref<OnlineMonitor> before(app->onlineMonitor());
    press(find(app->offlineMc(), "btn_retry"));
    EXPECT_EQ(app->offlineMc(), nullptr);
    EXPECT_EQ(first->parent(), nullptr);
    ASSERT_NE(app->onlineMonitor(), nullptr);
    EXPECT_NE(app->onlineMonitor(), before.get()) << "the watch starts again";
    EXPECT_FALSE(before->running()) << "the old one stopped";
}

// A stand-in viewer, to see what the host hands it and how it is removed.
class FakeViewer : public platform::Sprite {
public:
    // The factories below pass the size of the registry's argument list. Being a Sprite lets the
    // host put it on the display list, and its own type lets a test recognise it there by
    // dynamic_cast.
    explicit FakeViewer(int n) : args(n) {}
    int args;
};

TEST_F(ScreensTest, SampleViewersStartByTheTableAndReturnToTheirScreen) {
    auto& reg = platform::ClassRegistry::instance();
    std::vector<std::string> made;
    startToIndex(true);  // the app's manifest registers the real viewers: the stand-ins replace them
    for (const char* cls : {"math.selected_2nd.monkeymash.MonkeyMashViewer", "viewer.math.multiply_divide.DividePizza",
                            "viewer.math.selected_2nd.RobotViewer", "math.measure.MatchClocksViewer"})
        reg.add(cls, [&made, cls](const platform::ClassArgs& a) -> Ref<platform::Object> {
            // Records class name, argument count and, if the viewer entry of the registry is
            // truthy, a suffix. The entry is read while the viewer is being made, so
            // "math.measure.MatchClocksViewer/2/viewer" shows that it was set before construction,
            // and the other three lines show that it was not set for them.
            made.push_back(std::string(cls) + "/" + std::to_string(a.size()) +
                           (GlobalVars::obj[RegKey::viewer].truthy() ? "/viewer" : ""));
            return platform::make<FakeViewer>(static_cast<int>(a.size()));
        });
    struct Case {
        const char* way;
        const char* sample;
        const char* expected;
    };
    for (const Case& c : {Case{"btn_math2", "btn_sample1", "math.selected_2nd.monkeymash.MonkeyMashViewer/0"},
                          Case{"btn_math2", "btn_sample2", "viewer.math.multiply_divide.DividePizza/2"},
                          Case{"btn_math2", "btn_sample3", "viewer.math.selected_2nd.RobotViewer/2"},
                          Case{"btn_math", "btn_sample2", "math.measure.MatchClocksViewer/2/viewer"}}) {
        SCOPED_TRACE(c.expected);
        // Emptied for each case, so the comparison after the press also proves that exactly one
        // viewer was made.
        made.clear();
        press(idx(c.way));
        // Kept for the return: a viewer opened from frame 2 must come back to frame 2, not to the
        // main index on frame 1.
        const int frame = app->mainIndex()->currentFrame();
        press(idx(c.sample));
        ASSERT_EQ(made, std::vector<std::string>{c.expected});
        EXPECT_FALSE(app->mainIndex()->visible());
        app->setIndex();  // the viewer ends
        EXPECT_TRUE(app->mainIndex()->visible());
        EXPECT_EQ(app->mainIndex()->currentFrame(), frame) << "back on the sample screen";
        EXPECT_TRUE(listens(idx(c.sample))) << "wired again";
        // Returns to frame 1, since the next case starts from a way button of the main index.
        press(app->mainBtn());
    }
    // The factories refer to the local vector made, so they must be out of the shared registry
    // before this test returns.
    for (const char* cls : {"math.selected_2nd.monkeymash.MonkeyMashViewer", "viewer.math.multiply_divide.DividePizza",
                            "viewer.math.selected_2nd.RobotViewer", "math.measure.MatchClocksViewer"})
        reg.remove(cls);
}

TEST_F(ScreensTest, UnknownSampleClassLeavesTheScreenUsable) {
    startToIndex(true);
    // Has to come after the start, because the start registers the real viewers and would bring
    // the class back.
    platform::ClassRegistry::instance().remove("viewer.math.selected_2nd.RobotViewer");
    press(idx("btn_math2"));
    press(idx("btn_sample3"));
    EXPECT_TRUE(traced("no sample class viewer.math.selected_2nd.RobotViewer"));
    // A failed creation must not leave the index hidden or unwired, or the child would be stuck
    // with nothing to press.
    EXPECT_TRUE(app->mainIndex()->visible());
    EXPECT_TRUE(listens(idx("btn_sample3")));
    EXPECT_TRUE(listens(app->mainBtn()));
}

TEST_F(ScreensTest, TalkingBookGetsItsRequestAndTheBarBeforeIt) {
    startToIndex(true);
    std::vector<std::string> got;
    platform::ClassRegistry::instance().add("viewer.reading.VCBook",
                                            [&](const platform::ClassArgs& a) -> Ref<platform::Object> {
                                                std::string s;
                                                // Argument 0 is skipped and the rest are joined,
                                                // each followed by a bar. any_cast throws if one of
                                                // them is not a std::string, so the loop checks the
                                                // types as well.
                                                for (std::size_t i = 1; i < a.size(); ++i)
                                                    s += std::any_cast<std::string>(a[i]) + "|";
                                                got.push_back(s);
                                                return platform::make<FakeViewer>(static_cast<int>(a.size()));
                                            });
    press(idx("btn_VC"));
    press(idx("btn_sample2"));
    // Read with the trailing bars, this is three strings: the book path, the XML path and an empty
    // one, which shows as the second bar at the end.
    ASSERT_EQ(got, std::vector<std::string>{"/mi/vocarium/books/dinosaurs_v|/xml/vocarium/dinosaurs_v.xml||"});
    ASSERT_NE(app->navMc(), nullptr);
    EXPECT_FALSE(find(app->navMc(), "back_btn")->visible());
    EXPECT_FALSE(find(app->navMc(), "next_btn")->visible());
    // The background is child 0 and the book child 1.
    EXPECT_EQ(app->getChildIndex(app->mainBg()), 0);
    EXPECT_NE(dynamic_cast<FakeViewer*>(app->getChildAt(1)), nullptr) << "the book sits on the background";
    EXPECT_NE(Basic::currentLoader(), nullptr);
    app->closeDownHandler();  // the book closes
    EXPECT_EQ(app->navMc(), nullptr);
    EXPECT_EQ(Basic::currentLoader(), nullptr);
    EXPECT_EQ(app->mainIndex()->currentFrame(), 3);
    EXPECT_TRUE(listens(idx("btn_sample1")));
    // The factory writes to the local got, so it may not outlive this test in the registry.
    platform::ClassRegistry::instance().remove("viewer.reading.VCBook");
}

TEST_F(ScreensTest, CoinSampleClosedBeforeItsMovieArrives) {
    startToIndex(true);
    // Holding the answers keeps the load open while the sample is closed, which makes the late
    // arrival below repeatable.
    memory->setHeld(true);  // the coin movie is on its way
    memory->serve("http://site/mi/math/money/coin-monkey_v.zmv", movieText(1, "CoinThing"));
    press(idx("btn_math"));
    press(idx("btn_sample1"));
    ASSERT_NE(app->navMc(), nullptr);
    // The app drops the bar when it closes; this reference keeps it alive for the parent check.
    Ref<MovieClip> bar = app->navMc();
    EXPECT_NE(Basic::currentLoader(), nullptr);
    press(find(bar.get(), "close_btn"));
    EXPECT_EQ(app->navMc(), nullptr);
    EXPECT_EQ(bar->parent(), nullptr);
    EXPECT_EQ(Basic::currentLoader(), nullptr);
    EXPECT_TRUE(app->mainIndex()->visible());
    EXPECT_EQ(app->mainIndex()->currentFrame(), 4);
    EXPECT_TRUE(listens(idx("btn_sample1")));
    // Counted after closing and before the answer is let go, so a child added by the late movie
    // would show as a difference.
    const int children = app->numChildren();
    memory->setHeld(false);
    memory->release();
    rt().runFrames(5);
    EXPECT_EQ(app->numChildren(), children) << "a late movie is not shown";
}

TEST_F(ScreensTest, CoinSampleGetsItsMovieBarAndNextButton) {
    startToIndex(true);
    int made = 0;
    // Stands in for the coin scene and checks what it is handed: four arguments, with the movie's
    // root at 1 and the button named next_btn at 2. The checks are EXPECTs because an ASSERT
    // cannot be used in a function that returns a value.
    platform::ClassRegistry::instance().add(
        "math.money.CoinMonkeyAct", [&](const platform::ClassArgs& a) -> Ref<platform::Object> {
            Ref<MovieClip> root, next;
            EXPECT_EQ(a.size(), 4u);
            EXPECT_TRUE(platform::ClassRegistry::arg(a, 1, root) && root);
            EXPECT_TRUE(platform::ClassRegistry::arg(a, 2, next) && next && next->name() == "next_btn");
            ++made;
            return platform::make<platform::Object>();
        });
    memory->serve("http://site/mi/math/money/coin-monkey_v.zmv", movieText(1, "CoinThing"));
    press(idx("btn_math"));
    press(idx("btn_sample1"));
    // The scene is made only when the movie has loaded, so the test has to run on until the
    // factory has been called.
    ASSERT_TRUE(runUntil([&] { return made == 1; }, 20));
    EXPECT_EQ(Basic::currentLoader(), nullptr);
    ASSERT_NE(app->navMc(), nullptr);
    EXPECT_EQ(app->getChildIndex(app->navMc()), app->numChildren() - 1) << "the bar above the movie";
    EXPECT_EQ(find(app->navMc(), "back_btn")->y(), 538);
    // The ear (hear it again) shows whole: the middle of its face at (55, 665), inside the design
    // stage, which every screen shows (the kit's ear draws left of its origin).
    const platform::Rectangle ear = find(app->navMc(), "ear_btn")->getBounds(&stage());
    // The middle is the left edge plus half the width, taken in stage coordinates so that the
    // offsets of the bar and the ear are included. The small tolerance allows for floating-point
    // rounding.
    EXPECT_NEAR(ear.x + ear.width / 2, 55, 1e-6);
    EXPECT_NEAR(ear.y + ear.height / 2, 665, 1e-6);
    EXPECT_TRUE(ear.left() >= 0 && ear.top() >= 0 && ear.right() <= 1024 && ear.bottom() <= 768)
        << "the ear spans x " << ear.left() << " to " << ear.right() << ", y " << ear.top() << " to " << ear.bottom();
    app->closeBtnHandler();  // the coin sample's last Next
    EXPECT_EQ(app->navMc(), nullptr);
    EXPECT_EQ(app->mainIndex()->currentFrame(), 4);
    EXPECT_TRUE(app->mainIndex()->visible());
    EXPECT_TRUE(listens(idx("btn_sample2")));
    platform::ClassRegistry::instance().remove("math.money.CoinMonkeyAct");
}

// A sample may leave things on the document class (the coin sample's hint lies above
// everything); whichever road closes it, mid-scene, nothing it added stays behind, and the shell
// writes no line about a missing display object.
TEST_F(ScreensTest, ClosingASampleMidSceneLeavesNothingOfItBehind) {
    startToIndex(true);
    auto& reg = platform::ClassRegistry::instance();
    // A weak reference sees whether the hint was freed without keeping it alive itself.
    platform::WeakRef<platform::DisplayObject> left;
    // When this returns, its own reference to the hint is gone, so the hint lives on only through
    // the app's display list.
    auto leave = [&]() {
        auto hint = platform::make<platform::Sprite>();
        hint->setName("sample_hint");
        app->addChild(hint);
        left = platform::WeakRef<platform::DisplayObject>(hint.get());
    };
    reg.add("math.money.CoinMonkeyAct", [&](const platform::ClassArgs&) -> Ref<platform::Object> {
        leave();
        return platform::make<platform::Object>();
    });
    for (const char* cls : {"viewer.math.selected_2nd.RobotViewer", "viewer.reading.VCBook"})
        reg.add(cls, [&](const platform::ClassArgs& a) -> Ref<platform::Object> {
            leave();
            return platform::make<FakeViewer>(static_cast<int>(a.size()));
        });
    memory->serve("http://site/mi/math/money/coin-monkey_v.zmv", movieText(1, "CoinThing"));
    struct Case {
        const char* way;
        const char* sample;
        std::function<void()> close;
    };
    // One case for each road out: the bar's close button, setIndex as when a viewer ends, and
    // closeDownHandler as when the book closes.
    const Case cases[] = {
        {"btn_math", "btn_sample1", [&] { press(find(app->navMc(), "close_btn")); }},
        {"btn_math2", "btn_sample3", [&] { app->setIndex(); }},
        {"btn_VC", "btn_sample1", [&] { app->closeDownHandler(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        press(idx(c.way));
        // Taken on the sample screen, before the sample opens. Only addresses and their order are
        // compared, so the children must be the same ones in the same stacking order after
        // closing.
        std::vector<platform::DisplayObject*> before;
        for (const auto& child : app->children()) before.push_back(child.get());
        press(idx(c.sample));
        // The coin scene leaves its hint only after its movie has loaded, so the wait is for the
        // hint itself; closing sooner would not test a scene in progress.
        ASSERT_TRUE(runUntil([&] { return left.get() != nullptr; }, 40));
        c.close();
        rt().runFrames(2);
        std::vector<platform::DisplayObject*> after;
        for (const auto& child : app->children()) after.push_back(child.get());
        EXPECT_EQ(after, before);
        // Freed or merely detached are both accepted; what must not happen is a hint that still
        // has a parent.
        EXPECT_TRUE(left.get() == nullptr || left.get()->parent() == nullptr);
        EXPECT_TRUE(app->mainIndex()->visible());
        press(app->mainBtn());
        // Without this a hint that was detached but still held somewhere would satisfy the next
        // case's wait at once.
        left = {};
    }
    // Asked once after the loop, so it covers all three roads.
    EXPECT_FALSE(traced("was not on the display list"));
    for (const char* cls :
         {"math.money.CoinMonkeyAct", "viewer.math.selected_2nd.RobotViewer", "viewer.reading.VCBook"})
        reg.remove(cls);
}

// ---- info screen -----------------------------------------------------------------------------

TEST_F(ScreensTest, InfoScreenShowsVersionAndYearsAndLeavesToTheIndex) {
    // Fixes the current date before the app starts, so the end year in "2014-2031" is known;
    // useSystem at the end gives the real date back to later tests.
    platform::Today::set({2031, 5, 6});
    startToIndex();
    press(idx("info_btn"));
    auto* info = dynamic_cast<MovieClip*>(app->infoMc());
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(app->mainIndex()->visible());
    EXPECT_EQ(app->infoType(), "viai");
    EXPECT_EQ(info->currentFrame(), 2);
    EXPECT_EQ(textOf(info, "version_txt"), "version 1.34.05");
    EXPECT_EQ(textOf(info, "date_txt"), "2014-2031");
    EXPECT_FALSE(find(info, "info_txt")->visible());
    EXPECT_EQ(app->mainBtn()->parent(), info) << "the button goes with the screen";
    EXPECT_TRUE(find(info, "app_pp_info/icon_get_app/btn_google")->visible());
    EXPECT_FALSE(find(info, "app_pp_info/icon_get_app/btn_apple")->visible());

    // The app lets go of the screen on closing, so the test holds it to see that it was also taken
    // off its parent.
    Ref<MovieClip> held(info);
    press(find(info, "bg_mc"));
    EXPECT_EQ(app->infoMc(), nullptr);
    EXPECT_EQ(held->parent(), nullptr);
    EXPECT_TRUE(app->mainIndex()->visible());
    EXPECT_TRUE(listens(idx("info_btn")));
    platform::Today::useSystem();
}

// The app can end while a web window shows: the window is freed once, by its last owner.
TEST_F(ScreensTest, TheAppEndsCleanlyWithTheTermsWindowOpen) {
    startToIndex();
    press(idx("info_btn"));
    auto* info = dynamic_cast<platform::DisplayObjectContainer*>(app->infoMc());
    ASSERT_NE(info, nullptr);
    press(find(info, "app_pp_info/terms_btn"));
    ASSERT_NE(app->webWindow(), nullptr);
    // Must be weak: an owning reference would itself keep the window alive and the last check
    // could not succeed.
    platform::WeakRef<platform::DisplayObject> window(app->webWindow());
    // The stage also holds the app as a child. Without this step app.reset() would drop only the
    // fixture's reference and the app, with its window, would live on.
    stage().removeChild(app.get());
    app.reset();
    EXPECT_EQ(window.get(), nullptr);
}

TEST_F(ScreensTest, InfoButtonDoesNothingWhileTheTitlePlays) {
    startToIndex();
    // Set by hand on an index that is already showing, so this registry flag alone is what blocks
    // the press.
    GlobalVars::obj.set(RegKey::infoBtnPress, false);
    press(idx("info_btn"));
    EXPECT_EQ(app->infoMc(), nullptr);
    EXPECT_TRUE(app->mainIndex()->visible());
}

TEST_F(ScreensTest, AutoReadSwitchWritesRegistryFacesAndStoreAndSurvivesARestart) {
    startToIndex();
    press(idx("info_btn"));
    auto* info = dynamic_cast<MovieClip*>(app->infoMc());
    ASSERT_NE(info, nullptr);
    // Each face is a clip of two frames, with frame 2 for the chosen one. A first run has on at 2
    // and off at 1; pressing off swaps them.
    EXPECT_EQ(clip(info, "autoRead_on")->currentFrame(), 2);
    EXPECT_EQ(clip(info, "autoRead_off")->currentFrame(), 1);

    press(find(info, "autoRead_off"));
    EXPECT_EQ(GlobalVars::obj[RegKey::auto_read], GlobalValue(false));
    EXPECT_EQ(clip(info, "autoRead_on")->currentFrame(), 1);
    EXPECT_EQ(clip(info, "autoRead_off")->currentFrame(), 2);
    EXPECT_EQ(stored()["autoRead"], false);

    // A new run takes the choice from the store.
    stage().removeChild(app.get());
    app.reset();
    // Set to the opposite of the stored choice, so the false read after construction can only have
    // come from the store.
    GlobalVars::obj.set(RegKey::auto_read, true);
    app = platform::make<Zabrel>();
    // Checked before the app is put on the stage, which shows that construction alone already
    // loads the setting.
    EXPECT_EQ(GlobalVars::obj[RegKey::auto_read], GlobalValue(false));
    stage().addChild(app);
    ASSERT_TRUE(untilMainIndex());
    press(idx("info_btn"));
    info = dynamic_cast<MovieClip*>(app->infoMc());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(clip(info, "autoRead_off")->currentFrame(), 2);
    press(find(info, "autoRead_on"));
    EXPECT_EQ(stored()["autoRead"], true);
}

// ---- parental gate and store link ------------------------------------------------------------

// Without the gate's window in the library no gate is kept: each press is a trace line and a
// later press, with the window back, opens the gate.
TEST_F(ScreensTest, AGateWithoutItsWindowIsNotKept) {
    startToIndex();
    press(idx("btn_VC"));
    // Cleared only after the sample screen is up, so the screen exists and just the gate's window
    // cannot be made.
    platform::ClassSpace::get().clear();
    // The second press shows that the first failure left nothing behind that would block another
    // try.
    for (int i = 0; i < 2; ++i) {
        press(idx("support_sample_btn"));
        EXPECT_EQ(gate(), nullptr);
    }
    EXPECT_TRUE(traced("Zabrel: no parental gate can be shown"));
    auto lib = platform::MovieParser::parse(
        readFile((std::filesystem::path(ZB_BINARY_DIR) / "content/package/mi/common/app-common.zmv").string()),
        "app-common");
    ASSERT_TRUE(lib) << lib.error;
    // Puts the window's class back under the running app, which has to find it on the next press
    // without a restart.
    platform::ClassSpace::get().add(platform::MovieLibrary::create(lib.movie));
    press(idx("support_sample_btn"));
    ASSERT_NE(gate(), nullptr);
    EXPECT_NE(gateWindow(), nullptr);
}

TEST_F(ScreensTest, GateTextsAndKeypad) {
    // Every draw gives the same value, and it has to be in place before the gate opens and picks
    // its words.
    platform::Random::setSource([] { return 0.99; });  // "thirty" and "thirty"
    startToIndex();
    press(idx("btn_VC"));
    press(idx("support_sample_btn"));
    ASSERT_NE(gate(), nullptr);
    EXPECT_EQ(app->infoType(), "VC");
    auto* w = gateWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(gate()->window()->currentFrame(), 2);
    EXPECT_EQ(textOf(w, "title_txt"), "the App Store is for grown ups.");
    EXPECT_EQ(textOf(w, "continue_btn/txt"), "Continue to the App Store");
    EXPECT_EQ(textOf(w, "info_txt"), "Please enter the sum of");
    EXPECT_EQ(textOf(w, "eq_txt"), "thirty and thirty.") << "both picks may be the same";
    EXPECT_FALSE(find(w, "password_error")->visible());
    EXPECT_EQ(clip(w, "close_btn/icon_mc")->currentFrame(), 4);
    EXPECT_EQ(clip(w, "keyboard_mc")->currentFrame(), 1);
    EXPECT_EQ(clip(w, "keyboard_mc/btnX")->currentFrame(), 11);
    EXPECT_EQ(clip(w, "keyboard_mc/btn7")->currentFrame(), 8);

    struct Step {
        const char* keys;
        const char* answer;
    };
    // The steps build on each other. X on an empty answer does nothing; after "12" the keys 3 and
    // 4 give "123", as a fourth digit is dropped; X then removes the last digit, and a third X on
    // two digits is harmless.
    for (const Step& s : {Step{"X", ""}, Step{"12", "12"}, Step{"34", "123"}, Step{"X", "12"}, Step{"XXX", ""}}) {
        typeOnGate(s.keys);
        EXPECT_EQ(gate()->answer(), s.answer) << s.keys;
        EXPECT_EQ(textOf(w, "answer_txt"), s.answer);
        // The cursor line moves 15 to the right for each digit from its start at 512, so "123"
        // puts it at 557.
        EXPECT_EQ(find(w, "line_anime")->x(), 512 + 15 * std::string(s.answer).size());
    }
    press(find(w, "close_btn"));
    EXPECT_EQ(gate(), nullptr);
    EXPECT_TRUE(platform::BrowserLauncher::opened().empty());
}

TEST_F(ScreensTest, SmallScreenGetsTheSmallKeypad) {
    startToIndex();
    // Has to be set before the gate opens; the keypad then stands on frame 2, where the ordinary
    // one is on frame 1.
    GlobalVars::obj.set(RegKey::smallScreen, true);
    press(idx("btn_math"));
    press(idx("support_sample_btn"));
    EXPECT_EQ(clip(gateWindow(), "keyboard_mc")->currentFrame(), 2);
}

TEST_F(ScreensTest, WrongThenRightSumOpensTheStoreAfterThePing) {
    std::vector<double> draws{0.0, 0.3, 0.5, 0.7};  // ten + fifteen, then twenty + twenty-five
    std::size_t at = 0;
    // Each pair takes two draws and the four values repeat: opening gives ten and fifteen, the
    // first miss twenty and twenty-five, the second miss ten and fifteen again. That is why 25 is
    // right at the end; any other draw in between would shift the pairs.
    platform::Random::setSource([&] { return draws[at++ % draws.size()]; });
    memory->serve("http://site/cgi-bin/act-info?ref=G_appZBL_viai_INFO", "");
    startToIndex();
    press(idx("info_btn"));
    press(find(dynamic_cast<MovieClip*>(app->infoMc()), "app_pp_info/info_member_btn"));
    ASSERT_NE(gate(), nullptr);
    auto* w = gateWindow();
    EXPECT_EQ(textOf(w, "eq_txt"), "ten and fifteen.");

    // An empty answer counts as a miss just like a wrong sum, and 24 is one short of 25. After
    // either the same window stays open, with the answer cleared and the cursor line back at its
    // start.
    for (const char* wrong : {"", "24"}) {
        SCOPED_TRACE(wrong);
        typeOnGate(wrong);
        press(find(w, "continue_btn"));
        ASSERT_NE(gate(), nullptr);
        EXPECT_TRUE(find(w, "password_error")->visible());
        EXPECT_EQ(clip(w, "pw_bg")->currentFrame(), 2);
        EXPECT_EQ(gate()->answer(), "");
        EXPECT_EQ(find(w, "line_anime")->x(), 512);
        EXPECT_EQ(textOf(w, "info_txt"), "Incorrect! Please enter the sum of");
    }
    EXPECT_EQ(textOf(w, "eq_txt"), "ten and fifteen.") << "a new pair after each miss (the draws cycle)";
    typeOnGate("25");
    press(find(w, "continue_btn"));
    EXPECT_EQ(gate(), nullptr);
    EXPECT_EQ(app->infoType(), "viai_INFO");
    EXPECT_TRUE(platform::BrowserLauncher::opened().empty()) << "the link waits a quarter second";
    // 300 ms takes the clock past the quarter second, and the frames after it let the due link
    // open.
    rt().advance(300);
    rt().runFrames(2);
    ASSERT_EQ(platform::BrowserLauncher::opened().size(), 1u);
    // The referral code travels inside the referrer value. Its own = and & are written %3D and
    // %26, so they do not split the outer query into further parameters.
    EXPECT_EQ(platform::BrowserLauncher::opened()[0],
              "https://play.google.com/store/apps/details?id=com.pelloway.companion"
              "&referrer=utm_source%3DG_appZBL_viai_INFO%26anid%3Dadmob");
    int pings = 0;
    // The app's other loads are recorded in the same list, so the ping is picked out by its
    // address before it is counted.
    for (const auto& r : memory->requests())
        if (r.url() == "http://site/cgi-bin/act-info?ref=G_appZBL_viai_INFO") {
            ++pings;
            EXPECT_EQ(r.method(), platform::URLRequestMethod::POST);
            EXPECT_EQ(r.data(), "");
        }
    EXPECT_EQ(pings, 1);

    // A second visit keeps the same code.
    press(find(dynamic_cast<MovieClip*>(app->infoMc()), "app_pp_info/info_member_btn"));
    EXPECT_EQ(app->infoType(), "viai_INFO");
}

TEST(StoreLinksTest, StorePageByDeviceLetter) {
    struct Case {
        const char* letter;
        const char* url;
    };
    // The referral code goes into ct for A and into the referrer for G, while the M address
    // carries none. An unknown letter gives an empty address.
    for (const Case& c :
         {Case{"A", "https://apps.apple.com/app/apple-store/id1000000000?pt=000000&ct=A_appZBL_VC&mt=8"},
          Case{"G",
               "https://play.google.com/store/apps/details?id=com.pelloway.companion"
               "&referrer=utm_source%3DG_appZBL_VC%26anid%3Dadmob"},
          Case{"M", "https://www.amazon.com/gp/mas/dl/android?p=B000000000"}, Case{"X", ""}})
        EXPECT_EQ(StoreLinks::storeURL(c.letter, "VC"), c.url) << c.letter;
    // The code is the device letter, the fixed middle part and the info type, in that order.
    EXPECT_EQ(StoreLinks::referralCode("G", "Math2"), "G_appZBL_Math2");
}

TEST(StoreLinksTest, InfoTypeForming) {
    struct Case {
        const char* current;
        int screen;
        const char* formed;
    };
    // Screen 0 keeps the current type and adds _INFO once, so "viai_INFO" stays as it is and an
    // empty type becomes "_INFO". Screens 2, 3 and 4, the same numbers as the sample frames of the
    // main index, ignore the current type and give Math2, VC and Math1.
    for (const Case& c :
         {Case{"viai", 0, "viai_INFO"}, Case{"viai_INFO", 0, "viai_INFO"}, Case{"terms", 0, "terms_INFO"},
          Case{"privacy_INFO", 0, "privacy_INFO"}, Case{"viai_INFO", 2, "Math2"}, Case{"", 3, "VC"},
          Case{"Math2", 4, "Math1"}, Case{"", 0, "_INFO"}})
        EXPECT_EQ(StoreLinks::formInfoType(c.current, c.screen), c.formed) << c.current << " " << c.screen;
}

}  // namespace
