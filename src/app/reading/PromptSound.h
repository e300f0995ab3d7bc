#pragma once
// The spoken prompt of an activity: the activity holds the load and the channel, these
// operations play, stop and end it the same way everywhere, the channel's end calling back
// the activity's handler.
#include "app/core/LoadFile.h"
#include "platform/core/BoundMethod.h"
#include "platform/core/Object.h"
#include "platform/media/SoundChannel.h"

namespace app {

class LoadEvent;

class PromptSound {
public:
    // A loaded prompt starts at once; bytes that hold no sound leave `channel` as it was.
    static void play(LoadEvent* e, const LoadRequest::Bytes& bytes, platform::Ref<platform::SoundChannel>& channel,
                     const platform::BoundMethod& onEnd);
    // Cancels a load under way and silences a playing prompt without calling onEnd.
    static void stop(platform::Ref<LoadFile>& load, platform::Ref<platform::SoundChannel>& channel,
                     const platform::BoundMethod& onEnd);
    // The prompt has played out: the channel is let go.
    static void ended(platform::Ref<platform::SoundChannel>& channel, const platform::BoundMethod& onEnd);
};

}  // namespace app
