#pragma once
// What a timeline sound does when the playhead reaches and leaves it. The timeline
// only knows when; the sound layer (which the core does not depend on) knows how.
// One hook object may serve every instance of a clip symbol: it gets the clip each
// time, so it keeps per-instance state keyed by the clip's address.

namespace platform {

class MovieClip;

class TimelineSoundHook {
public:
    virtual ~TimelineSoundHook() = default;
    // The playhead entered the sound's first frame and the clip is playing
    // (played into it, or gotoAndPlay to it). Start from the beginning.
    virtual void start(MovieClip& clip) = 0;
    // The playhead left the sound's frames (played past its last frame, wrapped,
    // or was sent elsewhere), or the clip is going away. Every start gets one stop.
    // `clip` is only a key here: during destruction it is no longer a whole object.
    virtual void stop(const MovieClip* clip) = 0;
    // The clip was stopped (stop(), gotoAndStop) while inside the sound's frames.
    // What a stopped playhead does to its sound is the sound layer's choice.
    virtual void playheadStopped(MovieClip&) {}
    // The clip was played again (play(), gotoAndPlay) while inside the sound's frames.
    virtual void playheadResumed(MovieClip&) {}
};

}  // namespace platform
