/*
 * Carries a narrated read from press to end through delayed calls, load answers and frame events.
 * A press enters readCall, which schedules playFromStart for a held sound, or else schedules the
 * loading bar and calls loadSound, whose answer schedules the playing. playSound opens the channel
 * and cueTick then moves sndStep and imgStep along the cue lists. stopSound pauses and keeps the
 * channel and steps for a resume, while completion, time-out, a failed read and kill all meet in
 * endRead. loadId_ ties each load answer to the load that asked for it.
 */
#include "app/text/ReadBtn.h"

#include <cmath>
#include <cstdlib>

#include "app/core/Basic.h"
#include "app/core/Common.h"
#include "app/core/ContentPath.h"
#include "app/core/EventHandler.h"
#include "app/core/GlobalVars.h"
#include "app/core/LoadEvent.h"
#include "app/core/LoadFile.h"
#include "app/core/StringUtil.h"
#include "app/text/EarButton.h"
#include "app/text/PlayPauseBtn.h"
#include "app/text/SoundLoad.h"
#include "app/text/TextHighlight.h"
#include "app/text/TextPage.h"
#include "app/text/gTextHighlight.h"
#include "platform/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/SoundMixer.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tween.h"

namespace app {

using namespace platform;

WeakRef<TextPage> ReadBtn::target_;

namespace {

// The loading animation's colour, taken when the class is first used.
std::uint32_t loadingColour() {
    // Initialised on the first call, which showBar makes, so a later change of the setting has no
    // effect.
    static const std::uint32_t colour = TextUtils::settings.loadGlimColor;
    return colour;
}

}  // namespace

// A null segment list becomes a list holding a single 0, which has no end entry, so
// TextHighlight::HL tints nothing with it.
ReadBtn::ReadBtn(const std::string& sndPath, SegmentList segments, const ReadCues& cues)
    : segments_(segments ? std::move(segments) : std::make_shared<std::vector<int>>(1, 0)) {
    if (TextUtils::settings.readBtnClass == ReadBtnClass::PlayPauseBtn)
        face_ = make<PlayPauseBtn>(*this);
    else
        face_ = make<EarButton>(*this);
    btn = Ref<MovieClip>(face_->getBtnMC());
    btnEnable(true);

    const std::string prefix = GlobalVars::obj[RegKey::localSndPath].text();
    // The prefix is added only to a given path, so an empty sndFile keeps meaning "no file" for
    // loadSound.
    sndFile = sndPath.empty() ? std::string() : prefix + sndPath;
    if (!sndFile.empty() && !ContentPath::isSafe(sndFile)) sndFile = ContentPath::accept(sndFile);

    if (cues.sndTime) sndTime_arr = StringUtil::splitCommas(*cues.sndTime);
    if (cues.imgTime) imgTime_arr = StringUtil::splitCommas(*cues.imgTime);
    sndCues_ = parseCues(sndTime_arr, "sndTime");
    imgCues_ = parseCues(imgTime_arr, "imgTime");
    // Presence decides, not content: an empty imgTime text still turns gTextOn on.
    gTextOn = cues.imgTime.has_value();
    if (!gTextOn) gTextHighlight::setGTextMc(nullptr);
}

// The delayed calls are bound to this object, so those still pending are killed with it.
ReadBtn::~ReadBtn() {
    if (loader_) loader_->kill();
    for (Ref<Tween>* t : {&playCall_, &barCall_, &timeout_})
        if (*t) (*t)->kill();
}

// A cue that is not a number never fires (the read still ends with its sound).
std::vector<double> ReadBtn::parseCues(const std::vector<std::string>& texts, const char* name) {
    std::vector<double> out;
    for (const std::string& t : texts) {
        char* end = nullptr;
        double d = std::strtod(t.c_str(), &end);
        // The whole text must be a finite number: "1.5" passes, while "1.5s", an empty text and
        // "nan" do not.
        if (t.empty() || *end != '\0' || !std::isfinite(d)) {
            traceAll("read button: bad cue in ", name, ": ", t);
            d = INFINITY;
        }
        // A bad cue keeps its place in the list, so cue k still belongs to segment k.
        out.push_back(d);
    }
    return out;
}

void ReadBtn::btnEnable(bool on) {
    if (on)
        face_->init();
    else
        face_->onDown();
}

void ReadBtn::setPos(double x, double y) {
    btn->setX(x);
    btn->setY(y);
}

void ReadBtn::setTarget(TextPage* page) { target_ = WeakRef<TextPage>(page); }
TextPage* ReadBtn::target() { return target_.get(); }
void ReadBtn::setPage(TextPage* page) { page_ = WeakRef<TextPage>(page); }

// The shared target wins, then a parent that is a TextPage, then the page given to setPage. The
// result may be null, in which case HL does nothing.
TextPage* ReadBtn::highlightPage() const {
    if (TextPage* t = target_.get()) return t;
    if (auto* p = dynamic_cast<TextPage*>(btn->parent())) return p;
    return page_.get();
}

void ReadBtn::setSound(const Ref<Sound>& sound) { sound_ = sound; }

// Needed only for a sound already playing, since playSound reads the shared volume at each start.
void ReadBtn::volumeAdj() {
    if (channel_) channel_->setVolume(TextUtils::vol);
}

void ReadBtn::readCall(Event*) {
    // The reader is called below and may drop its last reference to this button; hold keeps it
    // alive to the end of the method.
    Ref<ReadBtn> hold(this);
    TextUtils::readCtrl(false, this);
    sndStep = imgStep = 0;
    TextHighlight::HLreset(segments_, highlightPage());
    gTextHighlight::resetHL();
    if (sound_) {
        Common::cancel(playCall_);
        playCall_ = Tween::delayedCall(kWait, bind(this, &ReadBtn::playFromStart));
    } else {
        Common::cancel(barCall_);
        // Scheduled before loadSound, because a cached answer runs onLoaded inside that call and
        // its stopTimers must find this call to cancel. An answer after 0.5 s also cancels the bar
        // before it shows, and playing starts at 1.25 s.
        barCall_ = Tween::delayedCall(kWait, bind(this, &ReadBtn::showBar));
        loadSound();
    }
}

void ReadBtn::loadSound(Preloaded callback, const std::string& check) {
    // A press during a preload arrives here without a callback, so the preload is replaced and the
    // new answer plays.
    preload_ = std::move(callback);
    if (loader_) loader_->kill();
    loader_.reset();
    // Each load takes a new number and its answer is dropped unless the number is still current.
    // If load 3 is pending and stopSound raises loadId_ to 4, answer 3 does nothing.
    const unsigned id = ++loadId_;
    WeakRef<ReadBtn> self(this);
    if (sndFile.empty()) {
        // No file (none given, or a path that could leave its folder): fails like a missing one.
        Runtime::get().post([self, id] {
            if (ReadBtn* rb = self.get(); rb && rb->loadId_ == id) rb->onError("no sound file");
        });
        return;
    }
    LoadRequest r;
    r.onComplete = [self, id](LoadEvent* e, const LoadRequest::Bytes& bytes, const std::string&) {
        if (ReadBtn* rb = self.get(); rb && rb->loadId_ == id) rb->onLoaded(e, bytes);
    };
    r.onError = [self, id](const IOErrorEvent& e) {
        if (ReadBtn* rb = self.get(); rb && rb->loadId_ == id) rb->onError(e.text());
    };
    // An error answered inside this call ends the read and raises loadId_, so the test below then
    // stores no handle.
    Ref<LoadFile> f = SoundLoad::load(sndFile, std::move(r), check);
    // A cached answer has run inside the call and left no handle to keep.
    if (loadId_ == id) loader_ = f;
}

void ReadBtn::onLoaded(LoadEvent* e, const LoadRequest::Bytes& bytes) {
    Ref<ReadBtn> hold(this);
    loader_.reset();
    sndLoaded = true;
    sound_ = SoundLoad::soundOf(e, bytes);
    if (!preload_) {
        // Takes away the bar and its time-out, which would otherwise end the read just as it
        // starts to play.
        stopTimers();
        playCall_ = Tween::delayedCall(kWait, bind(this, &ReadBtn::playFromStart));
    } else {
        // The callback is moved out and the member cleared before the call, so the callback may
        // itself start another load without its new preload_ being wiped.
        Preloaded cb = std::move(preload_);
        preload_ = nullptr;
        cb(*this);
    }
}

// A failed preload does not reach endRead, since no read was started that the reader would have to
// hear the end of. Its callback is not called.
void ReadBtn::onError(const std::string& text) {
    Ref<ReadBtn> hold(this);
    loader_.reset();
    trace("ioErrorHandler: " + text);
    if (preload_) {
        // A failed preload leaves the button idle: the next press loads again.
        preload_ = nullptr;
        sndLoaded = false;
        return;
    }
    endRead();
}

void ReadBtn::showBar() {
    barCall_.reset();
    LoaderProps props;
    props.x = 0;
    props.y = 0;
    // The bar is a child of the button and takes on its scale; the inverse cancels that, so a
    // button at 0.5 gets a bar at 2 and a net size of 1. A zero scale is left out to avoid
    // dividing by it.
    if (dynamic_cast<EarButton*>(face_.get()) && btn->scaleX() != 0 && btn->scaleY() != 0) {
        props.scaleX = 1 / btn->scaleX();
        props.scaleY = 1 / btn->scaleY();
    }
    Ref<MovieClip> loader = Basic::addGlimLoader(loadingColour(), props);
    btn->addChild(loader);
    Common::cancel(timeout_);
    timeout_ = Tween::delayedCall(kTimeout, bind(this, &ReadBtn::timedOut));
}

void ReadBtn::timedOut() {
    timeout_.reset();
    trace("read button: no sound after " + std::to_string(static_cast<int>(kTimeout)) + " s: " + sndFile);
    endRead();
}

void ReadBtn::playFromStart() {
    playCall_.reset();
    // An explicit 0, because a negative start means resume.
    playSound(0);
}

// Turns cue seconds into milliseconds, 2.5 into 2500; the infinite value of a bad cue becomes 0.
double ReadBtn::cueStartMs(double seconds) const { return std::isfinite(seconds) ? seconds * 1000 : 0; }

void ReadBtn::playSound(double startMs) {
    Ref<ReadBtn> hold(this);
    // Without a sound there is nothing to resume, so the whole read starts over, load included.
    if (!sound_) {
        readCall();
        return;
    }
    sndFinish = false;
    if (startMs < 0) {
        const bool words = !sndCues_.empty(), pictures = !imgCues_.empty();
        // A step outside its list, such as one past the last cue, counts as time 0.
        auto at = [](const std::vector<double>& cues, int i) {
            return i >= 0 && i < static_cast<int>(cues.size()) ? cues[static_cast<std::size_t>(i)] : 0.0;
        };
        // With both lists, the word cue is used if it lies before the paused position, else the
        // picture cue. With word cues 0, 2, 4 and a pause at 3.2 s, stopSound has set sndStep back
        // to 1, and 2 < 3.2 gives a start at 2000 ms.
        if (words && pictures && channel_) {
            const double t = std::floor(channel_->position()) / 1000;
            startMs = cueStartMs(at(sndCues_, sndStep) < t ? at(sndCues_, sndStep) : at(imgCues_, imgStep));
        } else if (words && pictures) {
            startMs = 0;  // paused before any playback: read from the start
        } else if (pictures) {
            startMs = cueStartMs(at(imgCues_, imgStep));
        } else if (words) {
            startMs = cueStartMs(at(sndCues_, sndStep));
        } else {
            startMs = 0;
        }
    }
    // Must come while channel_ still names the old channel; a completion from that one would end
    // the new playback.
    dropEndListener();
    if (channel_) channel_->stop();
    channel_ = sound_->play(startMs, 0, SoundTransform(TextUtils::vol));
    if (!sndCues_.empty() || !imgCues_.empty()) {
        EventHandler::addEvent(btn.get(), Event::ENTER_FRAME, bind(this, &ReadBtn::cueTick));
        ticking_ = true;
    }
    EventHandler::addEvent(channel_.get(), Event::SOUND_COMPLETE, bind(this, &ReadBtn::soundComplete));
}

void ReadBtn::cueTick(Event&) {
    if (!channel_) return;
    // Rounded down to whole milliseconds: 1999.7 gives 1.999, so a cue at 2 waits for a later
    // frame.
    const double t = std::floor(channel_->position()) / 1000;
    if (sndStep < static_cast<int>(sndCues_.size()) && t >= sndCues_[static_cast<std::size_t>(sndStep)]) {
        // Word cue k highlights segment k, so HL runs before the step moves on.
        TextHighlight::HL(sndStep);
        ++sndStep;
    }
    const int n = static_cast<int>(imgCues_.size());
    if (imgStep < n && t >= imgCues_[static_cast<std::size_t>(imgStep)]) {
        // Picture cue k highlights entry k + 1, and the last one clears. With three cues the calls
        // are HL(1), HL(2), resetHL.
        ++imgStep;
        if (imgStep == n)
            gTextHighlight::resetHL();
        else
            gTextHighlight::HL(imgStep);
    }
}

void ReadBtn::soundComplete(Event&) {
    sndFinish = true;
    endRead();
}

void ReadBtn::stopSound() {
    Ref<ReadBtn> hold(this);
    // sndStep names the next cue to fire, so one step back is the segment being read: after three
    // cues it goes from 3 to 2.
    if (sndStep > 0) --sndStep;
    if (gTextOn && imgStep > 0 && imgStep <= static_cast<int>(imgCues_.size())) --imgStep;
    ++loadId_;
    if (loader_) loader_->kill();
    loader_.reset();
    // The channel is stopped but kept, because playSound reads its position to choose where to
    // resume.
    if (channel_) channel_->stop();
    dropEndListener();
    stopTimers();
    TextHighlight::kill();
    gTextHighlight::resetHL();
}

void ReadBtn::skipForward() {
    if (!ticking_ || !sound_ || sndStep < 0 || sndStep >= static_cast<int>(sndCues_.size())) return;
    // sndStep already names the next segment. With cues 0, 2, 4 and the second segment being read
    // it is 2, so playing moves to 4000 ms.
    const double to = cueStartMs(sndCues_[static_cast<std::size_t>(sndStep)]);
    // playSound watches the cues again: drop the watch first, the ledger takes one.
    EventHandler::removeEvent(btn.get(), Event::ENTER_FRAME, bind(this, &ReadBtn::cueTick));
    ticking_ = false;
    playSound(to);
}

// Shared by pause, end and load answer: cancels the delayed calls, removes the bar, and drops the
// frame watch if playSound set one.
void ReadBtn::stopTimers() {
    Common::cancel(playCall_);
    Common::cancel(barCall_);
    Common::cancel(timeout_);
    Basic::rmvGlimLoader();
    if (ticking_) EventHandler::removeEvent(btn.get(), Event::ENTER_FRAME, bind(this, &ReadBtn::cueTick));
    ticking_ = false;
}

// Works on the current channel_, so call it before that is replaced or reset.
void ReadBtn::dropEndListener() {
    if (channel_) EventHandler::removeEvent(channel_.get(), Event::SOUND_COMPLETE, bind(this, &ReadBtn::soundComplete));
}

void ReadBtn::kill() { endRead(); }

void ReadBtn::endRead() {
    Ref<ReadBtn> hold(this);
    // Outdates a pending answer, so one arriving after a time-out cannot start playing.
    ++loadId_;
    if (loader_) loader_->kill();
    loader_.reset();
    preload_ = nullptr;
    TextHighlight::kill();
    gTextHighlight::resetHL();
    stopTimers();
    // Stops every sound in the mixer, not just this button's channel.
    SoundMixer::stopAll();
    dropEndListener();
    // sound_ is kept, so the next press plays without loading; the steps are set back by readCall.
    channel_.reset();
    TextUtils::readCtrl(true);
    face_->reset();
}

}  // namespace app
