/*
 * Works out the sound name and sentence for a clock time, loads the matching sound and plays it on
 * request. One load runs at a time: on completion it moves from pending_ into sounds_ under its
 * name, so a repeated time needs no second load. say looks up the current name_ in that map, which
 * means loadTimeSnd has to come first, and spoken passes the end of playback on to the caller's
 * callback.
 */
#include "app/math/MatchClocksSnd.h"

#include <cctype>
#include <utility>

#include "app/core/GlobalVars.h"
#include "app/core/NumToWord.h"
#include "app/core/StringUtil.h"
#include "platform/core/BoundMethod.h"
#include "platform/core/Trace.h"
#include "platform/media/SoundStream.h"
#include "platform/net/URLRequest.h"

namespace app {

using platform::Event;
using platform::Sound;
using platform::SoundChannel;

std::string MatchClocksSnd::timeName(int hour, bool halfPast) {
    return std::to_string(hour) + (halfPast ? "thirty" : "oclock");
}

std::string MatchClocksSnd::sentenceFor(int hour, bool halfPast) {
    const std::string words = StringUtil::lower(NumToWord::typeB(hour));
    return "It is " + words + (halfPast ? "-thirty." : " o'clock.");
}

std::string MatchClocksSnd::soundPath(const std::string& name) {
    return GlobalVars::obj[RegKey::ms_folder].text() + "math/narvo/" + name + ".mp3";
}

void MatchClocksSnd::loadTimeSnd(int hour, bool halfPast) {
    name_ = timeName(hour, halfPast);
    sentence_ = sentenceFor(hour, halfPast);
    // When the wanted sound is already held, a load still running for another time is left alone
    // and is stored under its own name when it completes.
    if (hasSound(name_) || (pending_ && pendingName_ == name_)) return;
    dropLoad();
    pendingName_ = name_;
    // Spoken clocks ship inside the app package; the file loader and its cache are not involved.
    pending_ = platform::SoundStream::load(platform::URLRequest(soundPath(name_)));
    pending_->addEventListener(Event::COMPLETE, platform::bind(this, &MatchClocksSnd::loaded));
    pending_->addEventListener(Sound::IO_ERROR, platform::bind(this, &MatchClocksSnd::failed));
}

void MatchClocksSnd::loaded(Event&) {
    if (!pending_) return;
    // The key is pendingName_, not name_, because name_ may have moved on to an already held time
    // while this load was running.
    sounds_[pendingName_] = pending_;
    dropLoad();
}

void MatchClocksSnd::failed(Event&) {
    if (!pending_) return;
    platform::traceAll("ioErrorHandler: Error #2032: Stream Error. URL: ", pending_->url());
    dropLoad();
}

void MatchClocksSnd::dropLoad() {
    if (!pending_) return;
    // loaded and failed act on whatever pending_ holds, so a dropped sound must lose its listeners
    // before another load takes its place.
    pending_->removeEventListener(Event::COMPLETE, platform::bind(this, &MatchClocksSnd::loaded));
    pending_->removeEventListener(Sound::IO_ERROR, platform::bind(this, &MatchClocksSnd::failed));
    pending_->close();
    pending_ = nullptr;
    pendingName_.clear();
}

void MatchClocksSnd::say(std::function<void()> onEnd) {
    // Stopping first also discards the earlier onEnd, so a sentence cut short by a new one does
    // not report its end.
    stop();
    auto it = sounds_.find(name_);
    if (it == sounds_.end()) {
        if (onEnd) onEnd();
        return;
    }
    onEnd_ = std::move(onEnd);
    channel_ = it->second->play();
    if (channel_) channel_->addEventListener(Event::SOUND_COMPLETE, platform::bind(this, &MatchClocksSnd::spoken));
}

void MatchClocksSnd::spoken(Event&) {
    if (channel_) channel_->removeEventListener(Event::SOUND_COMPLETE, platform::bind(this, &MatchClocksSnd::spoken));
    channel_ = nullptr;
    // The callback is moved out and onEnd_ emptied before the call, because done may call say
    // again, which sets channel_ and onEnd_ anew.
    auto done = std::move(onEnd_);
    onEnd_ = nullptr;
    if (done) done();
}

void MatchClocksSnd::stop() {
    onEnd_ = nullptr;
    if (!channel_) return;
    channel_->removeEventListener(Event::SOUND_COMPLETE, platform::bind(this, &MatchClocksSnd::spoken));
    channel_->stop();
    channel_ = nullptr;
}

}  // namespace app
