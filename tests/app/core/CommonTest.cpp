/*
 * Checks the button set-up and the timer helper of Common, with counters raised by the callbacks.
 * Time moves only through advance, so the counts are exact.
 */
#include <gtest/gtest.h>

#include "app/core/Common.h"
#include "platform/events/MouseEvent.h"
#include "support/TestRuntime.h"

namespace {

using CommonTest = testing_support::TestRuntime;

TEST_F(CommonTest, CreateButtonMakesAPressableButtonWithoutMouseChildren) {
    auto btn = platform::make<platform::Sprite>();
    int presses = 0;
    app::Common::CreateButton(*btn, platform::BoundMethod::fromFunction([&] { ++presses; }));
    EXPECT_TRUE(btn->buttonMode());
    EXPECT_FALSE(btn->mouseChildren());
    // The callback answers to the mouse going down; no release or click is sent.
    platform::MouseEvent down(platform::MouseEvent::MOUSE_DOWN);
    btn->dispatchEvent(down);
    EXPECT_EQ(presses, 1);
}

TEST_F(CommonTest, DelayFiresOnceOrRepeats) {
    int once = 0, every = 0;
    auto a = app::Common::delay(100, platform::BoundMethod::fromFunction([&] { ++once; }));
    auto b = app::Common::delay(100, platform::BoundMethod::fromFunction([&] { ++every; }), true);
    rt().advance(90);  // frames run every 1/24 s; the timers are due at 100 ms
    EXPECT_EQ(once, 0);
    rt().advance(50);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(every, 1);
    // Brings the clock to 440 ms: the repeating timer was due at 100, 200, 300 and 400.
    rt().advance(300);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(every, 4);
    b->stop();
    rt().advance(500);
    EXPECT_EQ(every, 4);
}

}  // namespace
