/*
 * Makes a sound by its class name, plays it and ties the caller's callback to its end. On failure
 * the callback runs before play returns, so it must not count on the caller having a channel yet.
 */
#include "app/core/LibrarySound.h"

#include <memory>

#include "platform/core/BoundMethod.h"
#include "platform/core/Trace.h"
#include "platform/events/Event.h"
#include "platform/media/Sound.h"
#include "platform/movie/ClassSpace.h"

namespace app {
using namespace platform;

Ref<SoundChannel> LibrarySound::play(const std::string& className) { return play(className, {}); }

Ref<SoundChannel> LibrarySound::play(const std::string& className, std::function<void()> onComplete) {
    Ref<Sound> snd = ClassSpace::get().createSound(className);
    if (!snd) {
        trace("snd error " + className + ": no such library sound");
        if (onComplete) onComplete();
        return nullptr;
    }
    Ref<SoundChannel> ch = snd->play();
    if (!ch) {
        trace("snd error " + className + ": the sound could not be played");
        if (onComplete) onComplete();
        return nullptr;
    }
    if (onComplete) {
        // The channel keeps the one-shot listener; it is dropped with the channel.
        auto done = std::make_shared<bool>(false);
        // Flag and callback are captured by value and live as long as the listener. The flag is
        // set before the call, so a repeated event, even one raised inside the callback, does
        // nothing.
        ch->addEventListener(Event::SOUND_COMPLETE, BoundMethod::fromFunction([done, onComplete]() {
                                 if (*done) return;
                                 *done = true;
                                 onComplete();
                             }));
    }
    return ch;
}

}  // namespace app
