/*
 * Runs one title button at a time, from press to silence. A press switches all the buttons off,
 * turns the clip's name into a sound path and a list of delays, and starts a load. When the sound
 * arrives, playback and the frame timer start together. The end of the sound, not of the frames,
 * puts the button back to frame 1 and switches the buttons on again. Both load callbacks carry a
 * load number, so closing the page makes a late answer harmless.
 */
#include "app/reading/ZBBookCover.h"

#include "app/core/Basic.h"
#include "app/core/ContentPath.h"
#include "app/core/EventHandler.h"
#include "app/core/LoadEvent.h"
#include "app/core/LoadFile.h"
#include "app/reading/ActivityLoader.h"
#include "platform/core/Trace.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timer/Timer.h"
#include "platform/timer/TimerEvent.h"

namespace app {
using namespace platform;

namespace {
void replaceAll(std::string& s, char from, char to) {
    for (char& c : s)
        if (c == from) c = to;
}
}  // namespace

// With section "fiction", "BTNmy_dog_step300_500" gives the sound name "my-dog", the delays 300
// and 500 and the path "/ms/fiction/my-dog.mp3". The result holds at least one delay in both
// branches, and arrived() relies on that when it reads delays_[0].
ZBBookCover::TitleSpec ZBBookCover::parseName(const std::string& btnName, const std::string& section) {
    TitleSpec spec;
    std::string text = btnName.size() > 3 ? btnName.substr(3) : "";
    // Whatever else stands around this word is dropped, a timetable included, so such a button
    // steps at 250 ms.
    if (text.find("chinese_fable") != std::string::npos) text = "chinese_fable";
    std::size_t step = text.find("_step");
    if (step != std::string::npos) {
        spec.soundName = text.substr(0, step);
        std::string rest = text.substr(step + 5);
        std::size_t start = 0;
        // Start may equal the size when the text is empty or ends in "_". The piece is then empty
        // and skipped, and the failed search ends the loop.
        while (start <= rest.size()) {
            std::size_t u = rest.find('_', start);
            std::string piece = rest.substr(start, u == std::string::npos ? std::string::npos : u - start);
            // std::stoi throws on text without digits and on values too big for an int. Digits
            // only, and at most eight of them, rules out both.
            if (!piece.empty() && piece.size() < 9 && piece.find_first_not_of("0123456789") == std::string::npos)
                spec.delays.push_back(std::stoi(piece));
            if (u == std::string::npos) break;
            start = u + 1;
        }
        // A timetable without one usable delay steps at the default pace.
        if (spec.delays.empty()) spec.delays.push_back(250);
    } else {
        spec.soundName = text;
        spec.delays = {250};
    }
    // Done after the split, because the search for "_step" needs the underscores still in place.
    replaceAll(spec.soundName, '_', '-');
    if (spec.soundName == "theend-vq")
        spec.path = "/ms/kuddos/" + spec.soundName + ".mp3";
    else
        spec.path = "/ms/" + section + "/" + spec.soundName + ".mp3";
    return spec;
}

ZBBookCover::ZBBookCover(std::string section, DisplayObjectContainer* loaderHost)
    : section_(std::move(section)), loaderHost_(loaderHost) {}

ZBBookCover::~ZBBookCover() {
    if (loader_) loader_->kill();
}

void ZBBookCover::setTitle(MovieClip* title) { title_ = Ref<MovieClip>(title); }

// Collected afresh from the direct children of the title on each call, so a new title needs no
// bookkeeping here. Without a title the list is empty.
std::vector<MovieClip*> ZBBookCover::buttons() const {
    std::vector<MovieClip*> out;
    if (!title_) return out;
    for (const auto& c : title_->children())
        if (c->name().starts_with(PREFIX))
            if (auto* mc = c->asMovieClip()) out.push_back(mc);
    return out;
}

void ZBBookCover::titleBtnsOn() {
    for (auto* b : buttons()) {
        b->gotoAndStop(1);
        b->setMouseChildren(false);
        // The buttons may be switched on twice in a row; the check keeps one press from being
        // handled twice.
        if (!b->hasEventListener(MouseEvent::MOUSE_DOWN))
            EventHandler::addEvent(b, MouseEvent::MOUSE_DOWN, bind(this, &ZBBookCover::onTitleDown));
    }
}

void ZBBookCover::titleBtnsOff() {
    for (auto* b : buttons())
        EventHandler::removeEvent(b, MouseEvent::MOUSE_DOWN, bind(this, &ZBBookCover::onTitleDown));
}

void ZBBookCover::onTitleDown(MouseEvent& e) {
    auto* btn = dynamic_cast<MovieClip*>(e.currentTarget());
    if (!btn) return;
    // Off before the load starts, so no second press can replace pressed_ while the first is
    // waiting. onSoundEnd() switches them on again.
    titleBtnsOff();
    pressed_ = Ref<MovieClip>(btn);
    TitleSpec spec = parseName(btn->name(), section_);
    nextFrame_ = 1;
    stepIndex_ = 0;
    delays_ = spec.delays;
    std::string path = ContentPath::accept(spec.path);
    // If this press gets number 1 and the page closes, loadId_ becomes 2 and an answer carrying 1
    // is dropped.
    unsigned id = ++loadId_;
    if (!path.empty()) {
        LoadRequest request;
        request.onComplete = [self = WeakRef<ZBBookCover>(this), id](LoadEvent* ev, const LoadRequest::Bytes& bytes,
                                                                     const std::string&) {
            auto* me = self.get();
            if (!me || id != me->loadId_) return;
            Ref<Sound> s = ev && ev->sound() ? Ref<Sound>(ev->sound()) : Sound::fromBytes(bytes);
            me->arrived(s);
        };
        request.onError = [self = WeakRef<ZBBookCover>(this), id](const IOErrorEvent& err) {
            auto* me = self.get();
            if (me && id == me->loadId_) me->failed(err.text());
        };
        loader_ = ActivityLoader::load(path, request);
    } else {
        failed("no title sound for " + btn->name());
    }
    // A cached sound has already arrived; the loading animation is only for a real wait.
    if (id == loadId_ && !channel_ && pressed_) {
        if (auto* host = loaderHost_.get()) host->addChild(Basic::addUIGlimLoader(LOADER_COLOUR));
    }
}

// closePage() clears pressed_, so without a pressed button there is nothing to animate and no
// sound is started.
void ZBBookCover::arrived(const Ref<Sound>& sound) {
    loader_ = nullptr;
    if (!pressed_ || !sound) return;
    channel_ = sound->play();
    if (!timer_) timer_ = make<Timer>(delays_[0]);
    timer_->setDelay(delays_[0]);
    if (channel_) EventHandler::addEvent(channel_.get(), Event::SOUND_COMPLETE, bind(this, &ZBBookCover::onSoundEnd));
    pressed_->gotoAndStop(3);
    if (pressed_->totalFrames() > 3) {
        // For a clip of 5 frames with delays 300 and 500, frame 4 shows after 300 ms and frame 5
        // another 500 ms later.
        nextFrame_ = 4;
        if (!timer_->hasEventListener(TimerEvent::TIMER))
            EventHandler::addEvent(timer_.get(), TimerEvent::TIMER, bind(this, &ZBBookCover::onStepTick));
        timer_->reset();
        timer_->start();
    }
    Basic::rmvGlimLoader();
    if (!channel_) {  // a sound that cannot play ends at once
        Event end(Event::SOUND_COMPLETE);
        onSoundEnd(end);
    }
}

void ZBBookCover::failed(const std::string& text) {
    loader_ = nullptr;
    // The loading animation stays and the buttons stay off until the page changes.
    trace("ioErrorHandler: " + text);
}

void ZBBookCover::onStepTick(Event&) {
    if (!timer_) return;
    timer_->stop();
    if (!pressed_) return;
    pressed_->gotoAndStop(nextFrame_);
    ++nextFrame_;
    if (nextFrame_ <= pressed_->totalFrames()) {
        // When the frames outnumber the delays, the last delay is used for the rest.
        if (stepIndex_ + 1 < static_cast<int>(delays_.size())) ++stepIndex_;
        timer_->setDelay(delays_[static_cast<std::size_t>(stepIndex_)]);
        timer_->start();
    } else {
        EventHandler::removeEvent(timer_.get(), TimerEvent::TIMER, bind(this, &ZBBookCover::onStepTick));
    }
}

// Also called directly when no channel could be had. Steps still due are cut off, and pressed_ is
// let go only after its clip is back on frame 1.
void ZBBookCover::onSoundEnd(Event&) {
    dropTimer();
    dropSound();
    if (pressed_) pressed_->gotoAndStop(1);
    pressed_ = nullptr;
    titleBtnsOn();
}

void ZBBookCover::dropTimer() {
    if (!timer_) return;
    timer_->stop();
    EventHandler::removeEvent(timer_.get(), TimerEvent::TIMER, bind(this, &ZBBookCover::onStepTick));
}

// The listener goes before the stop, so stopping the channel here cannot lead back into
// onSoundEnd().
void ZBBookCover::dropSound() {
    if (channel_) {
        EventHandler::removeEvent(channel_.get(), Event::SOUND_COMPLETE, bind(this, &ZBBookCover::onSoundEnd));
        channel_->stop();
    }
    channel_ = nullptr;
}

void ZBBookCover::closePage() {
    // Raised before the kill, so an answer that comes during or after it no longer matches. The
    // buttons are not switched on here; that takes a call to titleBtnsOn().
    ++loadId_;
    if (loader_) loader_->kill();
    loader_ = nullptr;
    dropTimer();
    dropSound();
    pressed_ = nullptr;
    Basic::rmvGlimLoader();
}

}  // namespace app
