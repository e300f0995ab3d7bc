#pragma once
// A sound fetched from a URL and playable while it arrives: the transfer's chunks go
// straight into the sound's decoder. The sound dispatches Event::COMPLETE when the whole
// file has arrived and Sound::IO_ERROR (with a trace line) when the transfer failed;
// Sound::close() cancels the transfer.
#include "platform/core/Object.h"

namespace platform {

class Sound;
class URLRequest;

class SoundStream {
public:
    static Ref<Sound> load(const URLRequest& request);
};

}  // namespace platform
