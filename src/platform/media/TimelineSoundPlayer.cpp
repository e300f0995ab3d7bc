/*
 * Plays one sound for many clips, with at most one channel per clip in playing_. The sound is
 * given at once or fetched from source_ on the first start(), then shared by later starts.
 * Destroying the player stops its channels.
 */
#include "platform/media/TimelineSoundPlayer.h"

#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"

namespace platform {

TimelineSoundPlayer::TimelineSoundPlayer(Ref<Sound> sound) : sound_(std::move(sound)) {
    if (!sound_) sound_ = make<Sound>();
}

TimelineSoundPlayer::TimelineSoundPlayer(Source source) : source_(std::move(source)) {
    if (!source_) sound_ = make<Sound>();
}

TimelineSoundPlayer::~TimelineSoundPlayer() {
    for (auto& [clip, channel] : playing_) channel->stop();
}

std::shared_ptr<TimelineSoundHook> TimelineSoundPlayer::create(Ref<Sound> sound) {
    return std::make_shared<TimelineSoundPlayer>(std::move(sound));
}

std::shared_ptr<TimelineSoundHook> TimelineSoundPlayer::create(Source source) {
    return std::make_shared<TimelineSoundPlayer>(std::move(source));
}

void TimelineSoundPlayer::start(MovieClip& clip) {
    stop(&clip);
    // The constructors ensure that source_ is set whenever sound_ is null; an empty result becomes
    // a silent sound, so the source is asked once.
    if (!sound_) {
        sound_ = source_();
        source_ = nullptr;
        if (!sound_) sound_ = make<Sound>();
    }
    playing_[&clip] = sound_->play();
}

void TimelineSoundPlayer::stop(const MovieClip* clip) {
    auto it = playing_.find(clip);
    if (it == playing_.end()) return;
    Ref<SoundChannel> c = std::move(it->second);
    playing_.erase(it);
    c->stop();
}

// A stopped playhead silences its sound: a sound clip at rest makes no sound.
void TimelineSoundPlayer::playheadStopped(MovieClip& clip) { stop(&clip); }

SoundChannel* TimelineSoundPlayer::channelFor(const MovieClip* clip) const {
    auto it = playing_.find(clip);
    // A channel that ended by itself stays in the map until the clip's next start or stop, so it
    // is filtered out here.
    if (it == playing_.end() || !it->second->isPlaying()) return nullptr;
    return it->second.get();
}

}  // namespace platform
