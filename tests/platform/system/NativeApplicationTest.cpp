/*
 * Tests the application object and the stage state that belong to the system side: focus changes,
 * idle mode and orientation. Injected focus is queued and reaches listeners only when
 * rt().runFrame() runs, so each injection is followed by a frame before the result is read. Idle
 * mode is remembered without video and also switches SDL's screensaver once video is up. The
 * application is a single shared object, so listeners and modes have to be undone by the tests.
 */
#include <cstdlib>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/system/NativeApplication.h"
#include "platform/system/StageOrientation.h"
#include "platform/system/SystemIdleMode.h"
#include "support/Recorder.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {

class NativeApplicationTest : public testing_support::TestRuntime {
protected:
    // The idle mode lives in the shared application object; the headless test starts by expecting
    // NORMAL.
    void TearDown() override {
        NativeApplication::nativeApplication().setSystemIdleMode(SystemIdleMode::NORMAL);
        TestRuntime::TearDown();
    }
};

using testing_support::Recorder;

}  // namespace

TEST_F(NativeApplicationTest, InjectedFocusArrivesAsInputOfTheNextFrame) {
    auto& app = NativeApplication::nativeApplication();
    EXPECT_EQ(&app, &NativeApplication::nativeApplication());
    auto log = make<Recorder>();  // listening on the application, as the document class does
    app.addEventListener(Event::ACTIVATE, log.get(), &Recorder::type);
    app.addEventListener(Event::DEACTIVATE, log.get(), &Recorder::type);
    // An object off the stage hears it too, as with a real focus change.
    auto offStage = make<Sprite>();
    int heard = 0;
    // Listens for DEACTIVATE alone, so the two focus changes below raise the count to 1, not 2.
    // The counter is captured by reference and has to outlive the frames.
    offStage->addEventListener(Event::DEACTIVATE, BoundMethod::fromFunction([&] { ++heard; }));

    NativeApplication::injectFocus(false);
    EXPECT_TRUE(log->lines.empty()) << "queued, not delivered inside the call";
    rt().runFrame();
    NativeApplication::injectFocus(true);
    rt().runFrame();
    EXPECT_EQ(log->lines, (std::vector<std::string>{"deactivate", "activate"}));
    EXPECT_EQ(heard, 1);

    // Removal names the same event, object and method as the registration. The frame after it then
    // adds nothing, and the log stays at its two lines.
    app.removeEventListener(Event::ACTIVATE, log.get(), &Recorder::type);
    app.removeEventListener(Event::DEACTIVATE, log.get(), &Recorder::type);
    NativeApplication::injectFocus(true);
    rt().runFrame();
    EXPECT_EQ(log->lines.size(), 2u);
    EXPECT_FALSE(app.hasEventListener(Event::ACTIVATE));
}

TEST_F(NativeApplicationTest, IdleModeIsRememberedHeadlessAndUnknownModesAreIgnored) {
    auto& app = NativeApplication::nativeApplication();
    EXPECT_EQ(app.systemIdleMode(), SystemIdleMode::NORMAL);
    app.setSystemIdleMode(SystemIdleMode::KEEP_AWAKE);
    EXPECT_EQ(app.systemIdleMode(), SystemIdleMode::KEEP_AWAKE);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "headless never brings video up";
    // An unknown mode is traced and dropped; KEEP_AWAKE stays rather than falling back to NORMAL.
    app.setSystemIdleMode("awake");
    EXPECT_TRUE(traced("unknown idle mode: awake"));
    EXPECT_EQ(app.systemIdleMode(), SystemIdleMode::KEEP_AWAKE);
}

TEST_F(NativeApplicationTest, KeepAwakeInhibitsTheScreensaverWhileVideoIsUp) {
    auto& app = NativeApplication::nativeApplication();
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    // SDL turns the screensaver off when video starts unless this hint is "1", so it has to be set
    // before the init below. Otherwise the screensaver would be off from the start and KEEP_AWAKE
    // would show no effect.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    app.setSystemIdleMode(SystemIdleMode::KEEP_AWAKE);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    // Going back to NORMAL must release the block, not just change the remembered mode.
    app.setSystemIdleMode(SystemIdleMode::NORMAL);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ::unsetenv("SDL_VIDEODRIVER");
}

TEST_F(NativeApplicationTest, OrientationIsStateOnTheDesktop) {
    // The rotation lock notes the orientation, switches auto-orientation and puts the
    // noted orientation back; on the desktop all of it is plain state on the stage.
    EXPECT_EQ(stage().orientation(), StageOrientation::DEFAULT);
    stage().setOrientation(StageOrientation::ROTATED_LEFT);
    std::string noted = stage().orientation();
    stage().setAutoOrients(true);
    // Puts back what was noted, after auto-orientation was switched on, to show that the two
    // settings do not disturb each other.
    stage().setOrientation(noted);
    EXPECT_TRUE(stage().autoOrients());
    EXPECT_EQ(stage().orientation(), StageOrientation::ROTATED_LEFT);
    // A quarter turn on a device would swap width and height; here the width stays at 1024 even
    // with ROTATED_LEFT set.
    EXPECT_EQ(stage().stageWidth(), 1024) << "nothing rotates";
}
