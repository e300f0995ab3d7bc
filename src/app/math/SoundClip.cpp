#include "app/math/SoundClip.h"

#include "app/core/EventHandler.h"
#include "platform/core/BoundMethod.h"
#include "platform/events/Event.h"

namespace app {
using namespace platform;

SoundClip::SoundClip(MovieClip* clip) : clip_(clip) {}

SoundClip::~SoundClip() = default;

void SoundClip::play(int fromFrame) {
    MovieClip* c = clip_.get();
    if (!c) return;
    c->gotoAndPlay(fromFrame);
    playing_ = true;
    // A replay restarts under the watch already attached; a second one would be refused.
    if (!c->hasEventListener(Event::ENTER_FRAME))
        EventHandler::addEvent(c, Event::ENTER_FRAME, bind(this, &SoundClip::frameHandler));
}

void SoundClip::stop() {
    unwatch();
    if (MovieClip* c = clip_.get()) c->gotoAndStop(1);
    playing_ = false;
}

void SoundClip::unwatch() {
    if (MovieClip* c = clip_.get())
        EventHandler::removeEvent(c, Event::ENTER_FRAME, bind(this, &SoundClip::frameHandler));
}

void SoundClip::frameHandler(Event&) {
    MovieClip* c = clip_.get();
    if (!c) return;
    if (cutWhen && cutWhen()) {
        stop();
        return;
    }
    if (c->currentFrame() != c->totalFrames()) return;
    stop();
    if (onEnd) {
        Ref<SoundClip> keep(this);  // the callback may drop the last owner
        onEnd();
    }
}

}  // namespace app
