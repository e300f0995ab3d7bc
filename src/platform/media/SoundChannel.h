#pragma once
// One playback of a Sound. Its position and its end follow the runtime clock, not the
// audio device. Dispatches Event::SOUND_COMPLETE ("soundComplete") on a natural end only,
// in the runtime's completion phase; stop() ends it silently.
#include "platform/core/Object.h"
#include "platform/events/EventDispatcher.h"
#include "platform/media/SoundTransform.h"

namespace platform {

class Sound;

class SoundChannel : public EventDispatcher {
public:
    SoundChannel(Ref<Sound> sound, double startMs, int loops, const SoundTransform& transform);
    ~SoundChannel() override;

    // Milliseconds into the sound (inside the current loop); stays put once stopped or ended.
    double position() const;
    const SoundTransform& soundTransform() const { return transform_; }
    void setSoundTransform(const SoundTransform& t) { transform_ = t; }
    void setVolume(double v) { transform_.volume = v; }
    void stop();
    bool isPlaying() const { return !stopped_ && !ended_; }
    Sound* sound() const { return sound_.get(); }

    // Mixer side -------------------------------------------------------------------------
    // Milliseconds played since start over all loops at clock time t (streams stall at
    // the data that has arrived).
    double elapsedAt(double clockMs) const;
    // Source offset in ms (within the sound) for a given elapsed time, or < 0 when past the end.
    double sourceOffset(double elapsed) const;
    // Total play time over all loops; < 0 while the sound is still streaming.
    double totalMs() const;
    // Moves the anchor so a stalled stream resumes where its data ended.
    void settle(double clockMs);
    // Marks the natural end; the mixer dispatches the event.
    void markEnded(double clockMs);

private:
    Ref<Sound> sound_;
    double startMs_;
    int plays_;
    SoundTransform transform_;
    double anchorClock_;
    double anchorElapsed_ = 0;
    double frozenElapsed_ = 0;
    bool stopped_ = false;
    bool ended_ = false;
};

}  // namespace platform
