/*
 * Plays queued sounds on one clip by moving its playhead and reading the frame label on each
 * frame. play() fills queue_, startNext() takes names from it until one has a label, and
 * frameHandler() watches for the end, then calls startNext() again or, with nothing left, onEnd.
 * An empty current_ means that nothing plays.
 */
#include "app/math/SoundStrip.h"

#include <utility>

#include "app/core/EventHandler.h"
#include "platform/core/BoundMethod.h"
#include "platform/core/Trace.h"
#include "platform/events/Event.h"

namespace app {
using namespace platform;

SoundStrip::SoundStrip(MovieClip* strip, EndLabel form) : strip_(strip), form_(form) {}

SoundStrip::~SoundStrip() = default;

bool SoundStrip::play(const std::string& name) { return play(std::vector<std::string>{name}); }

bool SoundStrip::play(const std::vector<std::string>& names) {
    unwatch();
    current_.clear();
    queue_.assign(names.begin(), names.end());
    if (!strip_.get()) {
        queue_.clear();
        return false;
    }
    return startNext();
}

bool SoundStrip::startNext() {
    MovieClip* s = strip_.get();
    current_.clear();
    while (s && !queue_.empty()) {
        std::string name = std::move(queue_.front());
        queue_.pop_front();
        const int frame = s->frameOfLabel(name);
        if (frame <= 0) {
            trace("SoundStrip: no sound " + name + " on " + s->name());
            continue;
        }
        current_ = std::move(name);
        startFrame_ = frame;
        s->gotoAndPlay(frame);
        EventHandler::addEvent(s, Event::ENTER_FRAME, bind(this, &SoundStrip::frameHandler));
        return true;
    }
    return false;
}

void SoundStrip::stop() {
    unwatch();
    current_.clear();
    queue_.clear();
    if (MovieClip* s = strip_.get()) s->gotoAndStop(1);
}

void SoundStrip::unwatch() {
    if (MovieClip* s = strip_.get())
        EventHandler::removeEvent(s, Event::ENTER_FRAME, bind(this, &SoundStrip::frameHandler));
}

std::string SoundStrip::endLabelOf(const std::string& name) const {
    return form_ == EndLabel::Named ? "end_" + name : "end";
}

bool SoundStrip::isEnd(const std::string& label) const {
    // Exact match: while "a" plays, "end_b" is passed over.
    if (form_ == EndLabel::Named) return label == "end_" + current_;
    return label.starts_with("end");
}

void SoundStrip::frameHandler(Event&) {
    MovieClip* s = strip_.get();
    if (!s || current_.empty()) return;
    // Only a label on this very frame ends the sound, so the sound's own start label never does.
    const std::string label = s->currentFrameLabel();
    // The playhead can loop round without meeting an end label: a sound begun at frame 40 and now
    // seen at frame 3 counts as ended.
    const bool wrapped = s->currentFrame() < startFrame_;
    if (!wrapped && (label.empty() || !isEnd(label))) return;
    unwatch();
    // current_ is emptied before onEnd, so playing() is already false there and the callback may
    // start a new play.
    const std::string ended = std::exchange(current_, std::string());
    if (form_ == EndLabel::Named)
        s->stop();
    else
        s->gotoAndStop(1);
    // onEnd may drop the last outside reference; this one keeps the object alive until the call
    // returns.
    Ref<SoundStrip> keep(this);
    if (startNext()) return;
    if (onEnd) onEnd(ended);
}

}  // namespace app
