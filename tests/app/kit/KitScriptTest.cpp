// The UI kit driven the way the headless program is: a script of steps against the stage,
// with pointer input routed by the stage and screenshots drawn by the renderer.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/core/AppClassSpace.h"
#include "app/core/HandToggle.h"
#include "app/core/KitFixture.h"
#include "app/core/SparkleGenerator.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "platform/render/FrameImage.h"
#include "platform/script/HeadlessHost.h"
#include "platform/script/ScriptParser.h"
#include "platform/script/ScriptRunner.h"

using namespace platform;

namespace {

// What an activity does with its bar and hint: the next press clears the hint.
struct Activity : Object {
    Ref<MovieClip> bar;
    Ref<app::SparkleGenerator> hints;
    void onNext(MouseEvent&) {
        hints->clearSparkles();
        trace("activity: next pressed");
    }
};

class KitScriptTest : public testing_support::KitFixture {
protected:
    std::string run(const std::string& script, int& failed) {
        HeadlessHost host(rt(), [&](int w, int h) {
            Capabilities::pose(w, h);
            stage().setStageSize(w, h);
        });
        std::string out;
        ScriptRunner runner(host, [&](std::string_view line) { out += std::string(line) + "\n"; });
        failed = runner.run(ScriptParser::parse(script));
        return out;
    }
    // Where the pictures go: the scratch folder, or ZB_KIT_SHOTS when set (to refresh docs/kit).
    std::filesystem::path shots() const {
        const char* dir = std::getenv("ZB_KIT_SHOTS");
        return dir && *dir ? std::filesystem::path(dir) : scratch();
    }
};

TEST_F(KitScriptTest, BarOverAScreenAndAHintOnItsNextButton) {
    loadKit();
    Capabilities::pose(1280, 800);
    stage().setStageSize(1280, 800);
    app::AppFuncs::stage = &stage();

    // The screen: a backdrop and the main index movie of the demo package, stopped.
    auto back = make<Sprite>();
    back->graphics().beginFill(0x0066FF);
    back->graphics().drawRect(-300, -200, 1624, 1168);
    stage().addChild(back);
    if (auto index = contentLibrary("../ZBL-index")) {
        auto screen = index->createRoot();
        screen->setName("screen_mc");
        screen->stop();
        stage().addChild(screen);
    }

    auto act = make<Activity>();
    act->bar = app::AppClassSpace::createClip("NavGloss");
    act->bar->setName("nav_mc");
    stage().addChild(act->bar);
    DisplayObject* next = act->bar->getChildByName("next_btn");
    DisplayObject* backBtn = act->bar->getChildByName("back_btn");
    ASSERT_TRUE(next && backBtn);
    next->setVisible(true);
    backBtn->setVisible(true);
    app::AppFuncs::shiftObjX(*act->bar->getChildByName("close_btn"), "right", 20);
    app::AppFuncs::shiftObjX(*next, "right");
    app::AppFuncs::shiftObjX(*backBtn, "left");
    app::AppFuncs::shiftObjX(*act->bar->getChildByName("ear_btn"), "left");
    app::EventHandler::addEvent(next, MouseEvent::MOUSE_DOWN, bind(act.get(), &Activity::onNext));

    act->hints = make<app::SparkleGenerator>();
    stage().addChild(act->hints);
    act->hints->addSparkles(next, 3, 0xFFFFCC, 10, 1);
    act->hints->handToggle(next, nullptr, "down", 0, 10);
    act->hints->ht->setScale(1.5);

    const std::string hint = (shots() / "kit-hint.png").string();
    const std::string bar = (shots() / "kit-navbar.png").string();
    int failed = -1;
    std::string out =
        run("screen 1280 800\n"
            "frames 14\n"
            "screenshot " +
                hint +
                "\n"
                "expect-not no part\n"
                "expect-not library class not found\n"
                "click nav_mc/next_btn\n"
                "expect activity: next pressed\n"
                "frames 2\n"
                "screenshot " +
                bar + "\n",
            failed);
    EXPECT_EQ(failed, 0) << out;
    EXPECT_EQ(act->hints->numChildren(), 0);  // the press took the hint away

    // The pictures differ where the hint was: the hand and sparkles over the next button.
    auto load = [](const std::string& f) {
        cairo_surface_t* s = cairo_image_surface_create_from_png(f.c_str());
        EXPECT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << f;
        return s;
    };
    cairo_surface_t* a = load(hint);
    cairo_surface_t* b = load(bar);
    ASSERT_EQ(cairo_image_surface_get_width(a), 1280);
    ASSERT_EQ(cairo_image_surface_get_height(b), 800);
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    auto px = [](cairo_surface_t* s, int x, int y) {
        auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
        return reinterpret_cast<const std::uint32_t*>(row)[x];
    };
    // The next button sits at the right edge, bottom: (970 + 102.4) * 1.0417 across.
    Point nb = next->localToGlobal({0, 0});
    StageView view(1280, 800);
    Point onScreen = view.matrix().apply(nb);
    int differing = 0;
    for (int dy = -150; dy <= 0; dy += 5)
        for (int dx = -40; dx <= 40; dx += 5) {
            int x = static_cast<int>(onScreen.x) + dx, y = static_cast<int>(onScreen.y) + dy;
            if (x >= 0 && x < 1280 && y >= 0 && y < 800 && px(a, x, y) != px(b, x, y)) ++differing;
        }
    EXPECT_GT(differing, 10);
    // Elsewhere the two are the same picture.
    EXPECT_EQ(px(a, 640, 100), px(b, 640, 100));
    cairo_surface_destroy(a);
    cairo_surface_destroy(b);
}

}  // namespace
