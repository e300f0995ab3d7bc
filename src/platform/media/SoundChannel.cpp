/*
 * Works out where one playback stands from the runtime clock. Elapsed time is anchorElapsed_ plus
 * the clock time since anchorClock_; sourceOffset() folds it into the sound's loops. The mixer
 * asks for both per output frame, then calls settle() and, at the end, markEnded().
 */
#include "platform/media/SoundChannel.h"

#include <algorithm>
#include <cmath>

#include "platform/Runtime.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundMixer.h"

namespace platform {
namespace {
double clockNow() {
    Runtime* rt = Runtime::current();
    return rt ? rt->now() : 0.0;
}
}  // namespace

SoundChannel::SoundChannel(Ref<Sound> sound, double startMs, int loops, const SoundTransform& transform)
    : sound_(std::move(sound)),
      startMs_(std::max(0.0, startMs)),
      plays_(std::max(1, loops)),
      transform_(transform),
      anchorClock_(clockNow()) {}

SoundChannel::~SoundChannel() = default;

double SoundChannel::totalMs() const {
    if (sound_->isBuffering()) return -1;
    double span = sound_->length() - startMs_;
    return span > 0 ? span * plays_ : 0.0;
}

double SoundChannel::elapsedAt(double clockMs) const {
    if (stopped_ || ended_) return frozenElapsed_;
    double e = anchorElapsed_ + (clockMs - anchorClock_);
    if (sound_->isBuffering()) e = std::min(e, std::max(0.0, sound_->length() - startMs_));
    return e;
}

double SoundChannel::sourceOffset(double elapsed) const {
    // A block can begin before the channel did; those frames get no sound.
    if (elapsed < 0) return -1;
    double span = sound_->length() - startMs_;
    if (span <= 0) return -1;
    if (sound_->isBuffering()) return elapsed < span ? startMs_ + elapsed : -1;
    if (elapsed >= span * plays_) return -1;
    // Loops restart at startMs_, not at 0: a 1000 ms sound from 200 has a span of 800, so 1700
    // elapsed gives 200 + 100 = 300.
    return startMs_ + std::fmod(elapsed, span);
}

double SoundChannel::position() const {
    double e = elapsedAt(clockNow());
    double off = sourceOffset(e);
    if (off >= 0) return off;
    // Past the end (or nothing to play): the position rests at the end of the sound.
    return std::min(startMs_ + std::max(0.0, e), sound_->length());
}

void SoundChannel::settle(double clockMs) {
    if (stopped_ || ended_ || !sound_->isBuffering()) return;
    double raw = anchorElapsed_ + (clockMs - anchorClock_);
    double have = std::max(0.0, sound_->length() - startMs_);
    // With 300 ms available and 500 due, the anchor becomes 300 at the present clock, so later
    // data continues from 300 instead of skipping 200 ms.
    if (raw > have) {
        // The stream has not kept up: wait where its data ends.
        anchorElapsed_ = have;
        anchorClock_ = clockMs;
    }
}

void SoundChannel::stop() {
    if (stopped_ || ended_) return;
    // Must be read before stopped_ is set, since elapsedAt() then returns the frozen value itself.
    frozenElapsed_ = elapsedAt(clockNow());
    stopped_ = true;
    // Kept last: the mixer may hold the final reference to this channel.
    SoundMixer::remove(this);
}

void SoundChannel::markEnded(double clockMs) {
    if (stopped_ || ended_) return;
    double total = totalMs();
    frozenElapsed_ = total >= 0 ? total : elapsedAt(clockMs);
    ended_ = true;
}

}  // namespace platform
