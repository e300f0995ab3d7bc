#pragma once
// Plays a movie's sound for a timeline: it starts when the playhead enters the sound's
// frames, pauses while the playhead is stopped inside them, and is silenced when the
// playhead leaves them or the clip goes away.
#include <functional>
#include <map>

#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "platform/timeline/TimelineSoundHook.h"

namespace platform {

class LibrarySoundHook : public TimelineSoundHook {
public:
    // `sound` gives the decoded sound when it is first needed.
    explicit LibrarySoundHook(std::function<Ref<Sound>()> sound) : sound_(std::move(sound)) {}
    ~LibrarySoundHook() override;

    void start(MovieClip& clip) override;
    void stop(const MovieClip* clip) override;
    void playheadStopped(MovieClip& clip) override;
    void playheadResumed(MovieClip& clip) override;

    // Channels sounding now, for tests.
    std::size_t playingCount() const;

private:
    struct Play {
        Ref<SoundChannel> channel;
        double pausedAt = -1;  // position kept while the playhead is stopped
    };
    std::function<Ref<Sound>()> sound_;
    std::map<const MovieClip*, Play> plays_;
};

}  // namespace platform
