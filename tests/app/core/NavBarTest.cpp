/*
 * Creates navigation bars and button face clips by class name through AppClassSpace, then checks
 * the state they come up in: current frame, play state, which parts show, what class each part has
 * and how a tint reaches the colour parts. The fixture calls loadKit before each test, so most
 * tests work on the kit's own drawings; the missing-parts test clears ClassSpace and adds a small
 * library of its own. Missing parts are reported as trace lines, so tests look for such lines
 * where a part is absent and for none where the drawing is complete.
 */
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "app/core/AppClassSpace.h"
#include "app/core/DiceFaceClip.h"
#include "app/core/NavGloss.h"
#include "app/core/NavMagic.h"
#include "app/core/NavTovel.h"
#include "app/core/NumberFaceClip.h"
#include "app/core/ShapeFaceClip.h"

using namespace platform;
using app::AppClassSpace;

namespace {

class NavBarTest : public testing_support::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        loadKit();
    }
    // False for a missing part as well as for a hidden one, so a test that expects a part to be
    // hidden also has to check that it exists.
    static bool shown(const MovieClip& bar, const char* part) {
        DisplayObject* p = bar.getChildByName(part);
        return p && p->visible();
    }
};

TEST_F(NavBarTest, EveryBarStartsInItsFrameOneState) {
    // Parts under `hidden` must exist but be invisible, and `stops` tells whether the bar must
    // stand still once created.
    struct Case {
        const char* cls;
        bool stops;
        std::vector<const char*> visible, hidden;
    };
    const Case cases[] = {
        {"NavCommon", true, {"close_btn"}, {"next_btn", "back_btn", "ear_btn"}},
        {"NavFelt", true, {"close_btn"}, {"next_btn", "back_btn"}},
        {"NavGloss", true, {"close_btn", "ear_btn"}, {"next_btn", "back_btn"}},
        {"NavGlossBlk", true, {"close_btn"}, {"next_btn", "back_btn"}},
        {"NavVeskBooks", true, {"close_btn"}, {"next_btn", "back_btn"}},
        {"NavMagic", false, {"close_btn"}, {"next_btn", "back_btn", "ear_btn", "bar", "audience", "explosion_mc"}},
        {"NavNumbers", true, {"close_btn"}, {"next_btn", "back_btn"}},
        {"NavPlain", true, {"close_btn"}, {"next_btn", "back_btn"}},
        {"NavPlain2", true, {"close_btn"}, {"next_btn", "back_btn"}},
        {"NavVC", true, {"close_btn"}, {"next_btn", "back_btn", "ctrl_mc"}},
        {"NavTovel", true, {"close_btn", "ctrl_mc"}, {"next_btn", "back_btn", "menu_btn"}},  // nothing uses menu
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        Ref<MovieClip> bar = AppClassSpace::createClip(c.cls);
        ASSERT_TRUE(bar);
        // createClip also succeeds for a class that only the library holds, as Hand shows further
        // down, so the app class is asked for separately.
        EXPECT_TRUE(AppClassSpace::hasAppClass(c.cls));
        EXPECT_EQ(bar->className(), c.cls);
        stage().addChild(bar);
        for (const char* p : c.visible) EXPECT_TRUE(shown(*bar, p)) << p;
        for (const char* p : c.hidden) {
            EXPECT_TRUE(bar->getChildByName(p)) << p;
            EXPECT_FALSE(shown(*bar, p)) << p;
        }
        EXPECT_EQ(bar->isPlaying(), !c.stops);
        // The pressed look of the close button is its frame 2.
        auto* close = bar->getChild<MovieClip>("close_btn");
        ASSERT_TRUE(close);
        EXPECT_GE(close->totalFrames(), 2);
        // The frame-1 state holds on later frames, and code run after creation wins.
        bar->getChildByName("next_btn")->setVisible(true);
        // A bar that set its parts again on each frame would hide next_btn here, and one that lost
        // its frame-1 state would show the others.
        rt().runFrames(3);
        EXPECT_TRUE(shown(*bar, "next_btn"));
        // next_btn is in the hidden list of every row, but it was switched on just above, so it is
        // left out of the second round.
        for (const char* p : c.hidden)
            if (std::string(p) != "next_btn") {
                EXPECT_FALSE(shown(*bar, p)) << p;
            }
        stage().removeChild(bar.get());
    }
    // The same text appears when a part is missing, as in "NavFelt: no part next_btn" below, so
    // one check after the loop covers all the bars.
    EXPECT_FALSE(traced("no part"));
}

TEST_F(NavBarTest, PartsHaveTheirLibraryTypes) {
    struct Case {
        const char* cls;
        const char* part;
        const char* type;  // "" for a plain clip
    };
    const Case cases[] = {
        {"NavCommon", "ear_btn", "EarBtn"},
        {"NavCommon", "next_btn", "NextBtn"},
        {"NavGloss", "ear_btn", "EarBtn"},
        {"NavMagic", "back_btn", "NextBtn"},
        {"NavMagic", "next_btn", "NextBtn"},
        {"NavMagic", "ear_btn", "EarBtn"},
        {"NavNumbers", "next_btn", "btn_anime_num"},
        {"NavPlain", "next_btn", "NextBtn"},
        {"NavPlain2", "back_btn", "NextBtn"},
        {"NavPlain2", "next_btn", "NextBtn"},
        {"NavVC", "back_btn", "BackBtn"},
        {"NavTovel", "back_btn", "BackBtn"},
        {"NavGloss", "next_btn", ""},
        {"NavFelt", "back_btn", ""},
    };
    for (const Case& c : cases) {
        Ref<MovieClip> bar = AppClassSpace::createClip(c.cls);
        auto* part = bar->getChild<MovieClip>(c.part);
        // The assert also guards the next line, which reads through the pointer.
        ASSERT_TRUE(part) << c.cls << "." << c.part;
        EXPECT_EQ(part->className(), c.type) << c.cls << "." << c.part;
    }
    // The control panel of the book viewers.
    for (const char* cls : {"NavTovel", "NavVC"}) {
        Ref<MovieClip> bar = AppClassSpace::createClip(cls);
        auto* ctrl = bar->getChild<MovieClip>("ctrl_mc");
        ASSERT_TRUE(ctrl) << cls;
        for (const char* p : {"play_btn", "speakerOn_btn", "speakerOff_btn", "vol_mc"})
            EXPECT_TRUE(ctrl->getChildByName(p)) << cls << " " << p;
        auto* vol = ctrl->getChild<MovieClip>("vol_mc");
        ASSERT_TRUE(vol);
        EXPECT_TRUE(vol->getChildByName("slider_mc"));
        // Both speakers show, side by side: one sets silence, the other full volume.
        DisplayObject* on = ctrl->getChildByName("speakerOn_btn");
        DisplayObject* off = ctrl->getChildByName("speakerOff_btn");
        EXPECT_TRUE(on->visible() && off->visible()) << cls;
        // Both bounds are taken in the coordinates of ctrl, otherwise they could not be compared.
        EXPECT_FALSE(on->getBounds(ctrl).intersects(off->getBounds(ctrl))) << cls;
        // The talking book lays its own narration button where play_btn stands.
        EXPECT_EQ(ctrl->getChildByName("play_btn")->visible(), std::string(cls) == "NavTovel") << cls;
    }
    Ref<MovieClip> play = AppClassSpace::createClip("PlayBtnVC");
    ASSERT_TRUE(play);
    auto* pp = play->getChild<MovieClip>("pp_mc");
    ASSERT_TRUE(pp);
    // Two frames give the clip one picture for each of two states.
    EXPECT_EQ(pp->totalFrames(), 2);
}

TEST_F(NavBarTest, NavMagicKeepsPlayingAndItsExplosionTakesNoPresses) {
    Ref<MovieClip> bar = AppClassSpace::createClip("NavMagic");
    ASSERT_TRUE(dynamic_cast<app::NavMagic*>(bar.get()));
    stage().addChild(bar);
    rt().runFrames(4);
    EXPECT_GT(bar->currentFrame(), 1);
    // Round the loop and back: the hidden parts stay hidden, the same objects.
    DisplayObject* band = bar->getChildByName("bar");
    // Running as many frames as the bar has takes the playhead through frame 1 again. If the loop
    // built the parts anew, the pointer check below would fail and the fresh parts could come back
    // visible.
    rt().runFrames(bar->totalFrames());
    EXPECT_EQ(bar->getChildByName("bar"), band);
    for (const char* p : {"next_btn", "back_btn", "ear_btn", "bar", "audience", "explosion_mc"})
        EXPECT_FALSE(shown(*bar, p)) << p;
    auto* ex = bar->getChild<MovieClip>("explosion_mc");
    ASSERT_TRUE(ex);
    // mouseEnabled covers only the clip itself and mouseChildren what it contains, so both must be
    // off for a press to pass through.
    EXPECT_FALSE(ex->mouseEnabled());
    EXPECT_FALSE(ex->mouseChildren());
    // Shown by the activity, it still lets a press through to what lies below.
    ex->setVisible(true);
    EXPECT_NE(stage().targetAt(512, 384), ex);
}

TEST_F(NavBarTest, DefaultNavTypeIsGlossWithItsEarShown) {
    std::string navType;  // a content list entry without one
    // An empty type gives "NavGloss"; a type such as "Magic" would give "NavMagic".
    Ref<MovieClip> bar = AppClassSpace::createClip("Nav" + (navType.empty() ? std::string("Gloss") : navType));
    ASSERT_TRUE(dynamic_cast<app::NavGloss*>(bar.get()));
    EXPECT_TRUE(shown(*bar, "ear_btn"));
}

TEST_F(NavBarTest, BgColorTintsEveryColourPart) {
    auto bar = make<app::NavTovel>();
    // Walks down by child names, for example ctrl_mc, vol_mc, slider_mc, clr_bg. A missing name,
    // or a step that is no container, turns the result into null, which is why callers assert on
    // it before use.
    auto clrOf = [&](std::initializer_list<const char*> path) -> DisplayObject* {
        DisplayObject* o = bar.get();
        for (const char* n : path) {
            auto* c = as<DisplayObjectContainer>(o);
            o = c ? c->getChildByName(n) : nullptr;
        }
        return o;
    };
    DisplayObject* nextBg = clrOf({"next_btn", "clr_bg"});
    ASSERT_TRUE(nextBg);
    // The colour part starts hidden, so setBgColor has to show it as well as tint it.
    EXPECT_FALSE(nextBg->visible());
    bar->setBgColor(0xFF66CC);
    for (auto path : {std::initializer_list<const char*>{"next_btn", "clr_bg"},
                      {"back_btn", "clr_bg"},
                      {"close_btn", "clr_bg"},
                      {"ctrl_mc", "clr_bg"}}) {
        DisplayObject* bg = clrOf(path);
        ASSERT_TRUE(bg);
        EXPECT_TRUE(bg->visible());
        EXPECT_EQ(bg->colorTransform().color(), 0xFF66CCu);
        // A multiplier of 0 drops the drawn red, leaving the offset alone to set it. The part then
        // shows the flat colour, not a mix with its artwork.
        EXPECT_EQ(bg->colorTransform().redMultiplier, 0);
    }
    // The volume knob lies two levels below the control panel, so tinting only the panel's direct
    // clr_bg would miss it.
    DisplayObject* knob = clrOf({"ctrl_mc", "vol_mc", "slider_mc", "clr_bg"});
    ASSERT_TRUE(knob);
    EXPECT_EQ(knob->colorTransform().color(), 0xFF66CCu);
    // The trace line for a bar without control panel colour parts contains "bgColor", so its
    // absence shows that the panel was found.
    EXPECT_FALSE(traced("bgColor"));
}

TEST_F(NavBarTest, MissingPartsAndLibrariesAreTraceLines) {
    // The kit's complete bars have to go first, so that the names below lead to the incomplete
    // drawings.
    ClassSpace::get().clear();
    // A bar drawn without its next button, and a tintable bar without its control panel.
    auto lib = testing_support::libraryFrom(R"({"format": "zmovie", "version": 1, "width": 1024, "height": 768,
      "symbols": [
        {"id": "b", "kind": "clip", "frames": 2},
        {"id": "felt", "kind": "clip", "class": "NavFelt", "layers": [{"keyframes": [{"frame": 1, "place": [
          {"symbol": "b", "name": "close_btn"}, {"symbol": "b", "name": "back_btn"}]}]}]},
        {"id": "tovel", "kind": "clip", "class": "NavTovel", "layers": [{"keyframes": [{"frame": 1, "place": [
          {"symbol": "b", "name": "close_btn"}, {"symbol": "b", "name": "back_btn"}, {"symbol": "b", "name": "next_btn"}]}]}]}
      ],
      "root": {"frames": 1}})",
                                            "broken.zmv");
    ClassSpace::get().add(lib);
    Ref<MovieClip> felt = AppClassSpace::createClip("NavFelt");
    ASSERT_TRUE(felt);
    EXPECT_TRUE(traced("NavFelt: no part next_btn"));
    // The missing next button must not cut the set-up short: the back button is still hidden and
    // the bar still stopped.
    EXPECT_FALSE(felt->getChildByName("back_btn")->visible());
    EXPECT_FALSE(felt->isPlaying());

    auto tovel = make<app::NavTovel>();
    tovel->setBgColor(0x123456);
    // next_btn exists here, but its symbol "b" is a bare two-frame clip without a clr_bg child.
    EXPECT_TRUE(traced("NavTovel: no clr_bg in next_btn"));
    EXPECT_TRUE(traced("NavTovel: bgColor: no control panel colour parts"));

    // No library at all: an empty bar with its trace lines, never a crash.
    Ref<MovieClip> gloss = AppClassSpace::createClip("NavGloss");
    ASSERT_TRUE(gloss);
    EXPECT_TRUE(traced("NavGloss: library class not found"));
    EXPECT_TRUE(traced("NavGloss: no part back_btn"));
    // NavGloss has an app class and so still yields an empty bar, while a name known to neither
    // the app nor the library yields null. Callers have to allow for that null.
    EXPECT_FALSE(AppClassSpace::createClip("NavNope"));
    EXPECT_TRUE(traced("AppClassSpace: no clip class NavNope"));
}

TEST_F(NavBarTest, LibraryOnlyClassesComeFromTheLibrary) {
    Ref<MovieClip> hand = AppClassSpace::createClip("Hand");
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->className(), "Hand");
    // The clip exists with its class name although no app class stands behind it.
    EXPECT_FALSE(AppClassSpace::hasAppClass("Hand"));
}

TEST_F(NavBarTest, FaceClipsPickTheirFrameFromTheRegistry) {
    app::GlobalVars::obj.set(app::RegKey::btnNumber, 4);
    auto dice = AppClassSpace::createClip("DiceFaceClip");
    // Both clips read the same key, but DiceFaceClip uses the number as its frame while
    // NumberFaceClip goes one further: 4 gives frame 4 here and frame 5 below.
    EXPECT_EQ(dice->currentFrame(), 4);
    EXPECT_FALSE(dice->isPlaying());
    auto num = AppClassSpace::createClip("NumberFaceClip");
    EXPECT_EQ(num->currentFrame(), 5);

    app::GlobalVars::obj.set(app::RegKey::btnShape, "sphere");
    // btnShape may hold a name or a number. "cube" leads to frame 1 and "sphere" to frame 2, while
    // the number 3 is taken as the frame itself. The key is read when the clip is created, so it
    // must be set before createClip.
    EXPECT_EQ(AppClassSpace::createClip("ShapeFaceClip")->currentFrame(), 2);
    app::GlobalVars::obj.set(app::RegKey::btnShape, 3);
    EXPECT_EQ(AppClassSpace::createClip("ShapeFaceClip")->currentFrame(), 3);
    app::GlobalVars::obj.set(app::RegKey::btnShape, "cube");
    auto cube = AppClassSpace::createClip("ShapeFaceClip");
    EXPECT_EQ(cube->currentFrame(), 1);
    EXPECT_TRUE(cube->getChildByName("Cube1_mc"));

    // Unset keys: a trace line, the clip stays on frame 1, stopped.
    app::GlobalVars::obj.clear();
    auto d = AppClassSpace::createClip("DiceFaceClip");
    EXPECT_EQ(d->currentFrame(), 1);
    EXPECT_FALSE(d->isPlaying());
    EXPECT_TRUE(traced("DiceFaceClip: no face number"));
    // The clip is dropped at once because only the trace line from its creation matters.
    AppClassSpace::createClip("ShapeFaceClip");
    EXPECT_TRUE(traced("ShapeFaceClip: no face name"));
}

}  // namespace
