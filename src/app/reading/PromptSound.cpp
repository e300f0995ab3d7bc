/*
 * Starts, silences and releases one sound whose load and channel belong to the caller; the end
 * listener added when it starts is dropped with the same handler on either way out.
 */
#include "app/reading/PromptSound.h"

#include <utility>

#include "app/core/EventHandler.h"
#include "app/text/SoundLoad.h"
#include "platform/events/Event.h"
#include "platform/media/Sound.h"

namespace app {
using namespace platform;

void PromptSound::play(LoadEvent* e, const LoadRequest::Bytes& bytes, Ref<SoundChannel>& channel,
                       const BoundMethod& onEnd) {
    Ref<Sound> s = SoundLoad::soundOf(e, bytes);
    if (!s) return;
    channel = s->play();
    if (channel) EventHandler::addEvent(channel.get(), Event::SOUND_COMPLETE, onEnd);
}

void PromptSound::stop(Ref<LoadFile>& load, Ref<SoundChannel>& channel, const BoundMethod& onEnd) {
    // Both references are emptied before kill and stop run, so a callback that comes back here
    // finds nothing left to stop.
    if (Ref<LoadFile> l = std::exchange(load, nullptr)) l->kill();
    if (Ref<SoundChannel> c = std::exchange(channel, nullptr)) {
        EventHandler::removeEvent(c.get(), Event::SOUND_COMPLETE, onEnd);
        c->stop();
    }
}

void PromptSound::ended(Ref<SoundChannel>& channel, const BoundMethod& onEnd) {
    if (channel) EventHandler::removeEvent(channel.get(), Event::SOUND_COMPLETE, onEnd);
    channel = nullptr;
}

}  // namespace app
