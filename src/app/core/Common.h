#pragma once
// A bounded random whole number and a random pick, a plain press button and a press made by
// code, a millisecond timer and the cancelling of a tween or delayed call.
#include "platform/core/BoundMethod.h"
#include "platform/core/Object.h"
#include "platform/display/Sprite.h"
#include "platform/timer/Timer.h"
#include "platform/tween/Tween.h"

namespace app {

class Common {
public:
    // Draws floor(random * max) until the draw is at least min. Callers keep min below max
    // (max 0 gives 0). A range no draw can meet is a trace line and gives min, instead of
    // drawing for ever.
    static int getRnd(int max, int min = 0);
    // A random index below n; 0, with no draw, when there is only one choice (or none).
    static int pick(int n);

    // Makes btn a button: the listener is attached to its press directly (not through the
    // listener ledger), it shows the hand cursor, and its children take no mouse events.
    static void CreateButton(platform::Sprite& btn, const platform::BoundMethod& listener);
    // A press made by code: a bubbling mouseDown dispatched on o (nothing when o is null).
    static void press(platform::DisplayObject* o);

    // A timer of ms milliseconds calling listener on each fire: once, or until stopped when
    // repeat is true. It is started; keep the timer to stop it.
    static platform::Ref<platform::Timer> delay(double ms, const platform::BoundMethod& listener, bool repeat = false);
    // Kills the tween or delayed call (never completing it) and forgets it.
    static void cancel(platform::Ref<platform::Tween>& t);
};

}  // namespace app
