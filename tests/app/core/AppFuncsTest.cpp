/*
 * Checks how AppFuncs fits, shifts and scales display objects for different screens, along with
 * the keep-awake switch and the URL helper. A test first poses a screen, which puts a version text
 * and a size into Capabilities, and then calls the static AppFuncs functions, which work from that
 * pose at the time of the call. Expected positions are in a 1024 x 768 design space. On the
 * desktop AppFuncs::stage, once set, takes the place of the posed size, so a test that needs the
 * posed one must run with it unset or clear it first.
 */
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "app/core/AppFuncs.h"
#include "platform/display/Sprite.h"
#include "platform/system/NativeApplication.h"
#include "platform/system/SystemIdleMode.h"

using namespace platform;
using app::AppFuncs;

namespace {

class AppFuncsTest : public testing_support::KitFixture {
protected:
    // A desktop screen of this size with no stage known: the visible bounds count.
    void screen(double w, double h, const char* version = Capabilities::DESKTOP_VERSION) {
        Capabilities::setVersion(version);
        Capabilities::pose(w, h);
    }
};

TEST_F(AppFuncsTest, OsFromTheVersionText) {
    for (auto [v, os] : {std::pair{"AND 32,0,0,100", "android"},
                         {"IOS 32,0,0,100", "ios"},
                         {"DESKTOP 1,0,0,0", "desktop"},
                         {"WIN 32,0,0,1", "desktop"}}) {
        // WIN is no system of its own here: it gives "desktop", just as DESKTOP does.
        Capabilities::setVersion(v);
        EXPECT_EQ(AppFuncs::os(), os) << v;
    }
}

TEST_F(AppFuncsTest, StageSizeBySystem) {
    // iOS: the larger and smaller resolution (landscape), whatever order the screen reports.
    screen(1536, 2048, "IOS 32,0,0,1");
    EXPECT_EQ(AppFuncs::stageWidth(), 2048);
    EXPECT_EQ(AppFuncs::stageHeight(), 1536);
    // Android: the visible bounds, not the resolution.
    screen(1280, 800, "AND 32,0,0,1");
    // Set after the pose, and 48 rows shorter than the posed 800, so a height taken from the
    // resolution would fail the check.
    Capabilities::setVisibleBounds({0, 0, 1280, 752});
    EXPECT_EQ(AppFuncs::stageHeight(), 752);
    // Desktop with a stage: the stage's size.
    screen(1920, 1080);
    // Read before AppFuncs::stage is set: with no stage the posed 1920 is the answer, and
    // afterwards the stage's 1280 wins although the pose has not changed.
    EXPECT_EQ(AppFuncs::stageWidth(), 1920);
    AppFuncs::stage = &stage();
    stage().setStageSize(1280, 800);
    EXPECT_EQ(AppFuncs::stageWidth(), 1280);
    EXPECT_EQ(AppFuncs::stageHeight(), 800);
}

TEST_F(AppFuncsTest, ResizeObjectTable) {
    struct Case {
        double W, H, w, h, s, x, y;
        bool second;  // resizeObject2 instead of resizeObject
    };
    // The exact fit takes the smaller ratio and centres the rest: for 1280 x 800, min(1024 / 1280,
    // 768 / 800) = 0.8, and y = (768 - 800 * 0.8) / 2 = 64. On a 1280 x 800 screen the stage scale
    // is 800 / 768, so 1228.8 design units show across; the movie then fits at 0.96 and x = (1024
    // - 1228.8) / 2 = -102.4.
    const Case cases[] = {
        {1024, 768, 1280, 800, 0.8, 0, 64, false},  // exact fit: same as resizeObject2
        // Other screens: the movie fits what the screen shows of the stage, to its very edges
        // (1280 x 800 shows x -102.4 to 1126.4; 16:9 screens show all 768 rows).
        {1280, 800, 1280, 800, 0.96, -102.4, 0, false},
        {1366, 768, 1280, 800, 0.96, -102.4, 0, false},
        {1920, 1080, 1280, 800, 0.96, -102.4, 0, false},
        {1624, 750, 1280, 800, 0.96, -102.4, 0, false},
        {1280, 1024, 1280, 800, 0.8, 0, 64, false},
        {2048, 1536, 1280, 800, 0.8, 0, 64, false},  // exact-fit screens
        {2732, 2048, 1280, 800, 0.8, 0, 64, false},
        {1280, 800, 1280, 800, 0.8, 0, 64, true},            // resizeObject2 ignores the screen
        {1920, 1080, 1400, 950, 0.731429, 0, 36.571, true},  // the robot viewer's movie
    };
    for (const Case& c : cases) {
        screen(c.W, c.H);
        // A new clip for each row, so no scale or position carries over from the row before.
        auto clip = make<Sprite>();
        if (c.second)
            AppFuncs::resizeObject2(*clip, c.w, c.h);
        else
            AppFuncs::resizeObject(*clip, c.w, c.h);
        // Names the row in a failure of any of the four checks below; it lasts until the end of
        // this pass of the loop.
        SCOPED_TRACE(testing::Message() << c.W << "x" << c.H << " movie " << c.w << "x" << c.h);
        // The tolerances follow the rounding in the table: 1024 / 1400 is written as 0.731429 and
        // its y as 36.571.
        EXPECT_NEAR(clip->scaleX(), c.s, 1e-5);
        EXPECT_NEAR(clip->scaleY(), c.s, 1e-5);
        EXPECT_NEAR(clip->x(), c.x, 1e-3);
        EXPECT_NEAR(clip->y(), c.y, 1e-3);
    }
}

TEST_F(AppFuncsTest, ShiftObjXTable) {
    struct Case {
        double W, H;
        const char* dir;
        double offset, moved;
    };
    // 1624 x 750: s = 0.9765625 and the offset is always 75: d = 549 * (1 + 0.0234375).
    const double wide = (1624 - 1000 - 75) * (1 + (1 - 0.9765625)) / 2;
    // With s = min(W / 1024, H / 768) above 1, the spare width less the offset is halved and
    // divided by s. For 1280 x 800 and offset 20, s = 1.041667 and (1280 - 1066.667 - 20) / 2 / s
    // = 92.8. With s at 1 or below, the factor is 1 + (1 - s) instead: 800 x 480 has s = 0.625,
    // which gives 160 * 1.375 / 2 = 110.
    const Case cases[] = {
        {1024, 768, "right", 20, 0},  // the design screen: nothing moves
        {1280, 800, "right", 0, 102.4}, {1280, 800, "right", 20, 92.8},
        {1280, 800, "left", 0, -102.4}, {1280, 800, "up", 0, -102.4},  // any direction but "right" moves left
        {1624, 750, "right", 20, wide}, {1624, 750, "right", 0, wide},
        {1624, 750, "left", 75, -wide}, {800, 480, "right", 0, (800 - 640) * (1 + (1 - 0.625)) / 2},  // s <= 1
    };
    for (const Case& c : cases) {
        screen(c.W, c.H);
        auto btn = make<Sprite>();
        // Starts away from 0, so that the check sees a shift added to the old x and not an x that
        // was overwritten.
        btn->setX(900);
        AppFuncs::shiftObjX(*btn, c.dir, c.offset);
        EXPECT_NEAR(btn->x() - 900, c.moved, 1e-3) << c.W << "x" << c.H << " " << c.dir << " " << c.offset;
    }
}

TEST_F(AppFuncsTest, ShiftObjYOnlyUnderAShrunkAndLoweredParent) {
    screen(1280, 800);
    struct Case {
        double parentScale, parentY;
        const char* dir;
        double offset, moved;
    };
    // The button moves only if the parent is scaled below 1 and also has a y other than 0. The
    // distance is the parent's y times 1 + (1 - scale): 64 * 1.2 = 76.8 for a scale of 0.8. The
    // offset is then added as it is, so "down" with 10 moves by 86.8.
    const Case cases[] = {
        {0.8, 64, "up", 0, -64 * 1.2}, {0.8, 64, "down", 10, 64 * 1.2 + 10}, {1, 64, "up", 0, 0}, {0.8, 0, "up", 0, 0},
        {1.2, 30, "up", 0, 0},
    };
    for (const Case& c : cases) {
        auto parent = make<Sprite>();
        auto btn = make<Sprite>();
        // The shift is worked out from the parent's scale and y, so the button needs its parent,
        // with both values set, before the call.
        parent->addChild(btn);
        parent->setScaleY(c.parentScale);
        parent->setY(c.parentY);
        btn->setY(20);
        AppFuncs::shiftObjY(*btn, c.dir, c.offset);
        EXPECT_NEAR(btn->y() - 20, c.moved, 1e-9) << c.parentScale << " " << c.parentY << " " << c.dir;
    }
    auto orphan = make<Sprite>();
    AppFuncs::shiftObjY(*orphan);  // no parent: nothing to measure
    EXPECT_EQ(orphan->y(), 0);
}

TEST_F(AppFuncsTest, SmallScreenAndIPadTables) {
    struct Case {
        double W, H;
        bool small;
    };
    // Neither side decides alone: 1280 x 720 counts as small, while the narrower and lower 1024 x
    // 600 does not.
    const Case cases[] = {
        {480, 320, true},   {800, 480, true},    {960, 640, true},   {1280, 720, true},
        {1136, 640, true},  {1024, 600, false},  {1280, 522, false}, {1024, 768, false},
        {1280, 800, false}, {2048, 1536, false}, {854, 480, true},   {960, 700, true},
    };
    for (const Case& c : cases) {
        screen(c.W, c.H);
        EXPECT_EQ(AppFuncs::checkSmallScreen(), c.small) << c.W << "x" << c.H;
    }
    struct Pad {
        const char* version;
        double W, H;
        bool pad;
    };
    // Both the system and the size must match: 2048 x 1536 fails on Android and 1024 x 768 fails
    // on the desktop, while iOS at 2732 x 2048 fails by its size.
    const Pad pads[] = {
        {"IOS 32,0,0,1", 1536, 2048, true}, {"IOS 32,0,0,1", 1024, 768, true},   {"IOS 32,0,0,1", 2732, 2048, false},
        {"IOS 32,0,0,1", 1136, 640, false}, {"AND 32,0,0,1", 2048, 1536, false}, {"DESKTOP 1,0,0,0", 1024, 768, false},
    };
    for (const Pad& p : pads) {
        screen(p.W, p.H, p.version);
        EXPECT_EQ(AppFuncs::iPadCheck(), p.pad) << p.version << " " << p.W << "x" << p.H;
    }
    // The iOS swap makes a portrait-reported iPad take the exact fit.
    screen(1536, 2048, "IOS 32,0,0,1");
    auto clip = make<Sprite>();
    AppFuncs::resizeObject(*clip, 1280, 800);
    EXPECT_DOUBLE_EQ(clip->scaleX(), 0.8);
    EXPECT_DOUBLE_EQ(clip->y(), 64);
}

TEST_F(AppFuncsTest, KeepAwakeRemembersOnlyWhenAsked) {
    auto& na = NativeApplication::nativeApplication();
    AppFuncs::keepAppAwake(true);
    EXPECT_EQ(na.systemIdleMode(), SystemIdleMode::KEEP_AWAKE);
    EXPECT_TRUE(AppFuncs::idleMode);
    // Going to the background: off, but the activity's choice is kept for the return.
    AppFuncs::keepAppAwake(false, false);
    EXPECT_EQ(na.systemIdleMode(), SystemIdleMode::NORMAL);
    EXPECT_TRUE(AppFuncs::idleMode);
    // Stands for the return from the background: the remembered choice is passed back in, which
    // works only because the call before it left idleMode alone.
    AppFuncs::keepAppAwake(AppFuncs::idleMode, false);
    EXPECT_EQ(na.systemIdleMode(), SystemIdleMode::KEEP_AWAKE);
    AppFuncs::keepAppAwake(false);
    EXPECT_FALSE(AppFuncs::idleMode);
    EXPECT_EQ(na.systemIdleMode(), SystemIdleMode::NORMAL);
}

TEST_F(AppFuncsTest, SpareScreenOperations) {
    screen(1280, 800);
    EXPECT_EQ(AppFuncs::stageOrientation(), "landscape");
    EXPECT_TRUE(AppFuncs::checkWideScreen());
    screen(1024, 768);
    EXPECT_FALSE(AppFuncs::checkWideScreen());
    screen(768, 1024);
    EXPECT_EQ(AppFuncs::stageOrientation(), "portrait");
    // stageScale changes the stage held here, so it has to be set before the calls.
    AppFuncs::stage = &stage();
    AppFuncs::stageScale(false);
    EXPECT_EQ(stage().scaleMode(), "noScale");
    EXPECT_EQ(stage().align(), "TL");
    AppFuncs::stageScale(true);
    EXPECT_EQ(stage().scaleMode(), "showAll");
    EXPECT_EQ(stage().align(), "");
    AppFuncs::stage = nullptr;  // the rest reads the posed screen
    AppFuncs::moreURL = "http://site.example/app";
    EXPECT_EQ(AppFuncs::secureURL(), "https://site.example/app");
    AppFuncs::moreURL = "";
    EXPECT_EQ(AppFuncs::secureURL(), "");

    // The screen's top right corner in design coordinates, and the vertical shift.
    screen(1280, 800);
    auto corner = make<Sprite>();
    AppFuncs::shiftObjTR(*corner);
    // The scale is 800 / 768, so 1280 pixels show 1228.8 design units; half of the extra 204.8
    // lies right of 1024, which puts the corner at 1126.4.
    EXPECT_NEAR(corner->x(), 1024 + (1280 / (800.0 / 768) - 1024) / 2, 1e-9);
    EXPECT_NEAR(corner->y(), 0, 1e-9);
    screen(1024, 900);
    auto low = make<Sprite>();
    AppFuncs::shiftObjVer(*low, "down");
    // At 1024 x 900 the scale is 1 and 132 rows are spare, half of them below the design area: 66.
    EXPECT_NEAR(low->y(), 66, 1e-9);
    AppFuncs::shiftObjVer(*low, "up", 32);
    // The second shift starts from 66. The offset comes off before the halving, so it moves up by
    // (132 - 32) / 2 = 50 and ends at 16.
    EXPECT_NEAR(low->y(), 16, 1e-9);
    // Half the screen height, centred across.
    auto pic = make<Sprite>();
    pic->graphics().beginFill(0);
    pic->graphics().drawRect(0, 0, 200, 100);
    AppFuncs::scaleObject(*pic, 0.5);
    // Half of the design height of 768, not of the posed 900. The 200 x 100 drawing grows by 3.84
    // to 768 wide, which leaves 128 on either side.
    EXPECT_NEAR(pic->height(), 384, 1e-9);
    EXPECT_NEAR(pic->x(), (1024 - 768) / 2.0, 1e-9);
}

}  // namespace
