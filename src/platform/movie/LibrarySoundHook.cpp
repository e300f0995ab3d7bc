/*
 * Keeps one play per clip, keyed by the clip's address: start() replaces it, stop() erases it, and
 * playheadStopped() and playheadResumed() move its position in and out of `pausedAt`.
 */
#include "platform/movie/LibrarySoundHook.h"

namespace platform {

LibrarySoundHook::~LibrarySoundHook() {
    for (auto& [clip, p] : plays_)
        if (p.channel) p.channel->stop();
}

void LibrarySoundHook::start(MovieClip& clip) {
    stop(&clip);
    Ref<Sound> s = sound_ ? sound_() : nullptr;
    if (!s) return;
    plays_[&clip].channel = s->play();
}

void LibrarySoundHook::stop(const MovieClip* clip) {
    auto it = plays_.find(clip);
    if (it == plays_.end()) return;
    if (it->second.channel) it->second.channel->stop();
    plays_.erase(it);
}

void LibrarySoundHook::playheadStopped(MovieClip& clip) {
    auto it = plays_.find(&clip);
    if (it == plays_.end() || !it->second.channel) return;
    // A channel that has already ended leaves pausedAt at -1, so a later resume does not start the
    // sound again.
    if (it->second.channel->isPlaying()) it->second.pausedAt = it->second.channel->position();
    it->second.channel->stop();
}

void LibrarySoundHook::playheadResumed(MovieClip& clip) {
    auto it = plays_.find(&clip);
    if (it == plays_.end() || it->second.pausedAt < 0) return;
    // The sound is taken from the stopped channel, so resuming does not call sound_ again.
    Sound* s = it->second.channel ? it->second.channel->sound() : nullptr;
    double at = it->second.pausedAt;
    it->second.pausedAt = -1;
    if (s) it->second.channel = s->play(at);
}

std::size_t LibrarySoundHook::playingCount() const {
    std::size_t n = 0;
    for (auto& [clip, p] : plays_)
        if (p.channel && p.channel->isPlaying()) ++n;
    return n;
}

}  // namespace platform
