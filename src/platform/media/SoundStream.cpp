/*
 * Connects a transfer to a streaming Sound: data, completion and failure each go to the matching
 * Sound method. The handlers hold the sound weakly, so they do nothing once it is gone.
 */
#include "platform/media/SoundStream.h"

#include <algorithm>

#include "platform/media/Sound.h"
#include "platform/net/Transfer.h"

namespace platform {

Ref<Sound> SoundStream::load(const URLRequest& request) {
    Ref<Sound> sound = Sound::streaming(request.url());
    WeakRef<Sound> weak(sound);
    Transfer::Handlers h;
    h.onData = [weak](const Transfer::Bytes& chunk) {
        if (auto s = weak.lock()) s->appendBytes(chunk);
    };
    h.onComplete = [weak] {
        if (auto s = weak.lock()) s->finishStream();
    };
    h.onError = [weak](const NetError& e) {
        if (auto s = weak.lock()) s->failStream(e.text);
    };
    URLRequest capped = request;
    // The request can lower the sound size limit but not raise it.
    capped.setMaxBytes(std::min(request.maxBytes(), URLRequest::kMaxSoundBytes));
    std::shared_ptr<Transfer> t = Transfer::start(capped, std::move(h));
    // The sound owns the transfer only to stop it; the transfer never owns the sound.
    sound->setStreamCanceller([t] { t->cancel(); });
    return sound;
}

}  // namespace platform
