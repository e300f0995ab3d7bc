/*
 * Polls the ride movie on every frame until its last one, then removes its own listener, stops the
 * movie and brings in Next. destroy() takes the listener off too, for a ride left early, and hides
 * the button again.
 */
#include "app/math/MonkeyMashReward.h"

#include "app/core/EventHandler.h"
#include "platform/core/BoundMethod.h"
#include "platform/events/Event.h"
#include "platform/tween/Tween.h"

namespace app {
using namespace platform;

MonkeyMashReward::MonkeyMashReward(MovieClip* movie, MovieClip* nextBtn) : movie_(movie), next_(nextBtn) {
    if (nextBtn) nextBtn->setY(NEXT_Y);
    if (movie) EventHandler::addEvent(movie, Event::ENTER_FRAME, bind(this, &MonkeyMashReward::watch));
}

MonkeyMashReward::~MonkeyMashReward() = default;

void MonkeyMashReward::watch(Event&) {
    MovieClip* m = movie_.get();
    if (!m || m->currentFrame() < m->totalFrames()) return;
    EventHandler::removeEvent(m, Event::ENTER_FRAME, bind(this, &MonkeyMashReward::watch));
    m->stop();
    MovieClip* n = next_.get();
    if (!n || n->visible()) return;
    // Made transparent before it becomes visible, so the button does not flash at full strength
    // ahead of the fade.
    n->setAlpha(0);
    n->setVisible(true);
    Tween::to(n, NEXT_FADE_S, {.alpha = 1.0, .ease = Ease::strongOut()});
}

void MonkeyMashReward::destroy() {
    if (MovieClip* m = movie_.get())
        EventHandler::removeEvent(m, Event::ENTER_FRAME, bind(this, &MonkeyMashReward::watch));
    if (MovieClip* n = next_.get()) n->setVisible(false);
}

}  // namespace app
