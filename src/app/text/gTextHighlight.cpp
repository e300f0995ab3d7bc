/*
 * Moves one shared, weakly held clip between frames; with no clip set, or after it is destroyed,
 * stepping and resetting do nothing.
 */
#include "app/text/gTextHighlight.h"

#include "platform/timeline/MovieClip.h"

namespace app {

platform::WeakRef<platform::MovieClip> gTextHighlight::clip_;

platform::MovieClip* gTextHighlight::gText_mc() { return clip_.get(); }
void gTextHighlight::setGTextMc(platform::MovieClip* clip) { clip_ = platform::WeakRef<platform::MovieClip>(clip); }

void gTextHighlight::HL(int k) {
    platform::MovieClip* mc = clip_.get();
    if (!mc) return;
    // With 4 frames, cue 3 shows frame 4 and cue 4 returns to frame 1.
    mc->gotoAndStop(k == mc->totalFrames() ? 1 : k + 1);
}

void gTextHighlight::resetHL() {
    if (platform::MovieClip* mc = clip_.get()) mc->gotoAndStop(1);
}

}  // namespace app
