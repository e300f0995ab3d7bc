#pragma once
// A bounded random whole number, a plain press button and a millisecond timer.
#include "platform/core/BoundMethod.h"
#include "platform/core/Object.h"
#include "platform/display/Sprite.h"
#include "platform/timer/Timer.h"

namespace app {

class Common {
public:
    // Draws floor(random * max) until the draw is at least min. Callers keep min below max
    // (max 0 gives 0). A range no draw can meet is a trace line and gives min, instead of
    // drawing for ever.
    static int getRnd(int max, int min = 0);

    // Makes btn a button: the listener is attached to its press directly (not through the
    // listener ledger), it shows the hand cursor, and its children take no mouse events.
    static void CreateButton(platform::Sprite& btn, const platform::BoundMethod& listener);

    // A timer of ms milliseconds calling listener on each fire: once, or until stopped when
    // repeat is true. It is started; keep the timer to stop it.
    static platform::Ref<platform::Timer> delay(double ms, const platform::BoundMethod& listener, bool repeat = false);
};

}  // namespace app
