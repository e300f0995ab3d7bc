#pragma once
// Plays a sound that a clip's timeline carries, tied to the playhead: it starts when the
// playhead enters the sound's first frame while the clip plays, and falls silent when the
// playhead leaves its frames or the clip stops inside them. A silenced sound (stop-all
// included) does not come back until the playhead enters its first frame again. One
// player serves every instance of a clip symbol, one channel per clip.
// Given a source instead of a sound, it asks for the sound when it first plays: a movie's
// sounds are then decoded only if they play, not all of them as the movie loads.
#include <functional>
#include <map>
#include <memory>

#include "platform/core/Object.h"
#include "platform/timeline/TimelineSoundHook.h"

namespace platform {

class Sound;
class SoundChannel;

class TimelineSoundPlayer : public TimelineSoundHook {
public:
    using Source = std::function<Ref<Sound>()>;
    explicit TimelineSoundPlayer(Ref<Sound> sound);
    explicit TimelineSoundPlayer(Source source);
    ~TimelineSoundPlayer() override;

    // The hook to put in a TimelineSound.
    static std::shared_ptr<TimelineSoundHook> create(Ref<Sound> sound);
    static std::shared_ptr<TimelineSoundHook> create(Source source);

    void start(MovieClip& clip) override;
    void stop(const MovieClip* clip) override;
    void playheadStopped(MovieClip& clip) override;

    // The sound; null while a source has not been asked for it.
    Sound* sound() const { return sound_.get(); }
    // The channel sounding for this clip now, or null.
    SoundChannel* channelFor(const MovieClip* clip) const;

private:
    Ref<Sound> sound_;
    Source source_;
    std::map<const MovieClip*, Ref<SoundChannel>> playing_;
};

}  // namespace platform
