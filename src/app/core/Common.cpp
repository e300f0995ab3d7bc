/*
 * Small helpers over the platform's random source, events, timers and tweens; the button and the
 * coded press use the same MOUSE_DOWN event, so press also triggers CreateButton listeners.
 */
#include "app/core/Common.h"

#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/events/MouseEvent.h"
#include "platform/timer/TimerEvent.h"

namespace app {

int Common::getRnd(int max, int min) {
    if (min >= max && !(max == 0 && min <= 0)) {
        platform::traceAll("getRnd: no number below ", max, " is at least ", min);
        return min;
    }
    for (;;) {
        // With max 10 and min 7, a draw of 0.65 gives 6 and is repeated, while 0.82 gives 8 and is
        // returned.
        int v = static_cast<int>(std::floor(platform::Random::next() * max));
        if (v >= min) return v;
    }
}

void Common::CreateButton(platform::Sprite& btn, const platform::BoundMethod& listener) {
    btn.addEventListener(platform::MouseEvent::MOUSE_DOWN, listener);
    btn.setButtonMode(true);
    btn.setMouseChildren(false);
}

platform::Ref<platform::Timer> Common::delay(double ms, const platform::BoundMethod& listener, bool repeat) {
    // A repeat count of 0 means no limit.
    auto timer = platform::make<platform::Timer>(ms, repeat ? 0 : 1);
    timer->addEventListener(platform::TimerEvent::TIMER, listener);
    timer->start();
    return timer;
}

int Common::pick(int n) { return n <= 1 ? 0 : platform::Random::below(n); }

void Common::press(platform::DisplayObject* o) {
    if (!o) return;
    platform::MouseEvent e(platform::MouseEvent::MOUSE_DOWN);
    o->dispatchEvent(e);
}

// Takes the reference itself, so the caller's handle is null afterwards and a second cancel does
// nothing.
void Common::cancel(platform::Ref<platform::Tween>& t) {
    if (t) t->kill();
    t = nullptr;
}

}  // namespace app
