/*
 * Runs a turn-based clock game as a chain of delayed calls, tween completions, sound endings and
 * frame listeners, with phase_ as the shared guard. setClock draws a round and leads through the
 * spin to showChoices and openAnswers; a right press then leads through praise, sayTime, timeSaid
 * and celebrate to celebrated, which offers Next. nextPress and afterNext go on to another turn or
 * to startReward. Many steps return at once when the phase is not the one they expect, so a
 * callback that arrives late does nothing. inputOpen_ separately blocks presses while a wrong
 * answer, a replay or the reward is playing.
 */
#include "app/math/MatchClocksAct.h"

#include "app/core/EventHandler.h"
#include "app/core/GlobalVars.h"
#include "app/core/HandToggle.h"
#include "app/core/LibrarySound.h"
#include "app/core/LoadFile.h"
#include "app/core/Shuffle.h"
#include "app/core/SparkleGenerator.h"
#include "app/math/ClockHands.h"
#include "app/math/MatchClocksSnd.h"
#include "app/math/MatchClocksViewer.h"
#include "app/math/SoundClip.h"
#include "app/math/SoundStrip.h"
#include "platform/core/BoundMethod.h"
#include "platform/core/Trace.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/SoundMixer.h"
#include "platform/tween/Tween.h"

namespace app {
using namespace platform;

namespace {

// Colours of time_txt: bright red while a voice is due to speak, dark red once it has finished.
constexpr std::uint32_t SPEAKING = 0xFF0000;
constexpr std::uint32_t AT_REST = 0x330000;
constexpr double DC_Y = 665;
// Resting x of each choice, indexed like dc_; answerWrong shakes around these values and not
// around the clock's current x.
constexpr double DC_X[ClockRound::kChoices] = {175, 500, 825};
constexpr double DC_GROWN = 1.6;
constexpr double DC_STAGGER = 0.45;
constexpr double DC_GROW_TIME = 0.5;
constexpr Point CHOSEN_AT{500, 645};
constexpr Point NEXT_AT{935, 645};
constexpr Point SHRINK_AT{512, 330};  // in clocks_bg's space
constexpr int POP_FROM = 3;           // tick sounds begin on their clip's frame 3

// A null parent is accepted so that lookups can be nested: a missing level simply gives null at
// the end.
MovieClip* clipIn(DisplayObjectContainer* parent, const std::string& name) {
    return parent ? parent->getChild<MovieClip>(name) : nullptr;
}

}  // namespace

MatchClocksAct::MatchClocksAct(const ClockTurnList& turns) : turns_(turns) {
    // One turn index is picked for the whole game; setClock compares it with turn_, so a single
    // turn draws half past.
    halfTurn_ = platform::Random::below(ClockTurnList::kTurns);
    // Both orders are drawn once and read with at(turn_), so each needs an entry for every turn.
    musicOrder_ = Shuffle::listA(3);
    praiseOrder_ = Shuffle::listB(4, 3);
    act_ = GlobalVars::obj[RegKey::clock_act_mc].objectAs<MovieClip>();
    anime_ = GlobalVars::obj[RegKey::clock_anime_mc].objectAs<MovieClip>();
    nav_ = GlobalVars::obj[RegKey::clock_nav_mc].objectAs<MovieClip>();
    viewer_ = GlobalVars::obj[RegKey::clock_main_obj].objectAs<MatchClocksViewer>().get();
    // Made before the early return below, because stopSounds, which destroy calls, uses snd_
    // without a null check.
    snd_ = make<MatchClocksSnd>();
    if (!act_) {
        trace("MatchClocksAct: no match-clocks movie");
        phase_ = Phase::Gone;
        return;
    }
    addChild(act_);
    bg_ = clipIn(act_.get(), "clocks_bg");
    // Falling back to the whole act movie keeps bg_ non-null, which the later steps rely on when
    // they add children to it.
    if (!bg_) {
        trace("MatchClocksAct: no clocks_bg in the match-clocks movie");
        bg_ = act_.get();
    }
    if (anime_)
        bg_->addChild(anime_);
    else
        trace("MatchClocksAct: no clock movie");

    poof_ = soundClip("snd_poof");
    clockSnd_ = soundClip("snd_clock");
    introTime_ = soundClip("snd_intro_time");
    tickpop_ = soundClip("snd_tickpop");
    ticktock_ = soundClip("snd_ticktock");
    wrong_ = soundClip("snd_wrong");
    cymbal_ = soundClip("snd_cymbal");
    rainbow_ = soundClip("snd_rainbow");
    if (MovieClip* s = actChild("smoke_pop_mc")) smoke_ = make<SoundClip>(s);
    if (MovieClip* k = actChild("snd_kudos")) kudos_ = make<SoundStrip>(k, SoundStrip::EndLabel::AnyEnd);
    if (MovieClip* m = actChild("snd_music")) music_ = make<SoundStrip>(m, SoundStrip::EndLabel::AnyEnd);
    if (ticktock_) {
        // The tick-tock runs round from its frame 3 for as long as an answer is wanted.
        WeakRef<MatchClocksAct> self(this);
        // The clip may end after the game object is gone, hence the weak reference. Once the phase
        // leaves Answering, the loop is not renewed.
        ticktock_->onEnd = [self] {
            MatchClocksAct* a = self.get();
            if (a && a->phase_ == Phase::Answering) a->ticktock_->play(POP_FROM);
        };
    }
    // These two endings drive the game forward: the intro leads to the choices and the praise to
    // the spoken time. endSpin and praise call the same steps directly when there is nothing to
    // play.
    if (introTime_) introTime_->onEnd = [this] { showChoices(); };
    if (kudos_) kudos_->onEnd = [this](const std::string&) { sayTime(); };

    for (int i = 0; i < ClockRound::kChoices; ++i) {
        MovieClip* dc = actChild("dc" + std::to_string(i + 1));
        // A missing clock leaves a null in its slot, so the indexes still match round_ and DC_X.
        dc_[static_cast<std::size_t>(i)] = Ref<MovieClip>(dc);
        if (!dc) {
            trace("MatchClocksAct: no dc" + std::to_string(i + 1));
            continue;
        }
        dc->setVisible(false);
        dc->setMouseChildren(false);
        dc->setButtonMode(true);
        // One listener per clock: the phase decides between answering and replay.
        EventHandler::addEvent(dc, MouseEvent::MOUSE_DOWN, bind(this, &MatchClocksAct::dcPress));
    }
    for (int i = 1; i <= ClockTurnList::kTurns; ++i) {
        MovieClip* s = star(i);
        if (!s) continue;
        s->gotoAndStop(1);
        // Star names count from 1 while pops_ counts from 0, so the star of turn_ 0 is star1 with
        // pops_[0].
        if (MovieClip* pop = clipIn(s, "pop_mc")) pops_[static_cast<std::size_t>(i - 1)] = make<SoundClip>(pop);
    }
    if (nav_) next_ = Ref<MovieClip>(clipIn(nav_.get(), "next_btn"));
    if (next_) {
        next_->setVisible(false);
        next_->setMouseChildren(false);
        // This listener stays on across turns and into the reward; nextPress uses nextShown_ and
        // the phase to decide what a press means.
        EventHandler::addEvent(next_.get(), MouseEvent::MOUSE_DOWN, bind(this, &MatchClocksAct::nextPress));
    }
    setClock();
}

MatchClocksAct::~MatchClocksAct() = default;

MovieClip* MatchClocksAct::actChild(const std::string& name) const { return clipIn(act_.get(), name); }

MovieClip* MatchClocksAct::star(int i) const { return clipIn(actChild("clock_stars"), "star" + std::to_string(i)); }

MovieClip* MatchClocksAct::clockPart(const char* name) const { return clipIn(clock_.get(), name); }

TextField* MatchClocksAct::timeText() const { return clock_ ? clock_->getChild<TextField>("time_txt") : nullptr; }

Ref<SoundClip> MatchClocksAct::soundClip(const char* name) {
    MovieClip* c = actChild(name);
    if (!c) {
        trace(std::string("MatchClocksAct: no sound clip ") + name);
        return nullptr;
    }
    return make<SoundClip>(c);
}

// Puts obj where at stands even when their parents differ, by going through global coordinates.
// The scale is applied in obj's own parent space. If either has no parent there is nothing to
// convert, and obj is left as it was.
void MatchClocksAct::moveTo(DisplayObject& obj, DisplayObject& at, double scale) const {
    if (!obj.parent() || !at.parent()) return;
    const Point p = obj.parent()->globalToLocal(at.parent()->localToGlobal({at.x(), at.y()}));
    obj.setX(p.x);
    obj.setY(p.y);
    obj.setScale(scale);
}

// ---- a turn: the clock comes and spins ---------------------------------------------------------

void MatchClocksAct::setClock() {
    // Resets what belongs to a single turn. turn_ must already hold the new zero-based turn, while
    // the turn list counts from 1.
    phase_ = Phase::Showing;
    inputOpen_ = false;
    replaying_ = false;
    hintUsed_ = false;
    chosen_ = -1;
    const ClockTurn& t = turns_.turn(turn_ + 1);
    // Cleared first, so that a missing movie leaves no clock at all and not the one from the turn
    // before.
    clock_ = nullptr;
    if (anime_) {
        // The frame change comes first because the clock looked up below belongs to that frame.
        // Nested clips are then stopped so that the clock does not animate before celebrate plays
        // it.
        anime_->gotoAndStop(t.type);
        MovieClip::stopAll(*anime_);
        clock_ = Ref<MovieClip>(clipIn(anime_.get(), "clock" + std::to_string(t.type)));
        if (!clock_) trace("MatchClocksAct: no clock" + std::to_string(t.type) + " in the clock movie");
    }
    round_ = ClockRound::draw(turn_ == halfTurn_);
    trace("MatchClocksAct: turn " + std::to_string(turn_ + 1) + " shows " + round_.digitalAt(round_.right()) +
          " on dc" + std::to_string(round_.right() + 1));
    snd_->loadTimeSnd(round_.hour(), round_.halfPast());
    if (clock_) {
        // Remembered because the shrink in afterNext moves the clock as well as scaling it; shrunk
        // puts it back here.
        clockHome_ = {clock_->x(), clock_->y()};
        clock_->setVisible(false);
        clock_->setMouseChildren(false);
        if (TextField* txt = timeText()) txt->setVisible(false);
        if (MovieClip* b = clockPart("bubble_mc")) b->setVisible(false);
        setHands(0, 0);
        if (smoke_) {
            moveTo(*smoke_->clip(), *clock_, 5);
            smoke_->play();
        }
        // The spring clock's bunnies count the hour.
        if (t.holiday == "spring" && t.type == 1) {
            // Thirteen slots let the numbers 1 to 12 index directly, with slot 0 unused. For hour
            // 4, listB is asked for four numbers; the clips it names are shown and the others
            // hidden.
            std::vector<bool> shown(13, false);
            for (int n : Shuffle::listB(12, round_.hour())) shown[static_cast<std::size_t>(n)] = true;
            for (int n = 1; n <= 12; ++n)
                if (MovieClip* b = clockPart(("b" + std::to_string(n)).c_str()))
                    b->setVisible(shown[static_cast<std::size_t>(n)]);
        }
    }
    if (poof_) poof_->play();
    // The clock appears a quarter of a second into the smoke and starts to spin half a second
    // later, 0.75 seconds after this call.
    Tween::delayedCall(0.25, bind(this, &MatchClocksAct::showClock));
}

void MatchClocksAct::showClock() {
    if (phase_ != Phase::Showing) return;
    if (clock_) clock_->setVisible(true);
    Tween::delayedCall(0.5, bind(this, &MatchClocksAct::startSpin));
}

// With no clock the nested lookups give null and nothing is turned, so the spin still runs through
// its frames and the turn goes on.
void MatchClocksAct::setHands(double minute, double hour) {
    MovieClip* face = clipIn(clipIn(clock_.get(), "clock"), "face_mc");
    if (DisplayObject* m = face ? face->getChildByName("minute") : nullptr) m->setRotation(minute);
    if (DisplayObject* h = face ? face->getChildByName("hour") : nullptr) h->setRotation(hour);
}

void MatchClocksAct::startSpin() {
    if (phase_ != Phase::Showing) return;
    spinFrame_ = 0;
    if (clockSnd_) clockSnd_->play();
    // The listener sits on this act and not on the clock, so the spin can count its frames even
    // when the clock is missing.
    EventHandler::addEvent(this, Event::ENTER_FRAME, bind(this, &MatchClocksAct::spinTick));
}

void MatchClocksAct::spinTick(Event&) {
    const int hour = round_.hour();
    const bool half = round_.halfPast();
    ++spinFrame_;
    // Angles come from the frame count each time: the display folds what it is given.
    const HandAngles a = ClockHands::at(spinFrame_, hour, half);
    setHands(a.minute, a.hour);
    // A half-past spin has a further stretch after the whole hour is reached, and the clock sound
    // starts again with it.
    if (half && spinFrame_ == ClockHands::hourFrames(hour) && clockSnd_) clockSnd_->play();
    if (spinFrame_ < ClockHands::spinFrames(hour, half)) return;
    // Taken off before endSpin; otherwise each later frame would still be past the limit and would
    // end the spin again.
    EventHandler::removeEvent(this, Event::ENTER_FRAME, bind(this, &MatchClocksAct::spinTick));
    endSpin();
}

void MatchClocksAct::endSpin() {
    // This silences the intro clip too, so it has to come before introTime_ is played.
    stopSounds();
    const HandAngles a = ClockHands::end(round_.hour(), round_.halfPast());
    setHands(a.minute, a.hour);
    if (TextField* txt = timeText()) {
        txt->setVisible(true);
        txt->setAlpha(1);
        txt->setTextColor(SPEAKING);
    }
    if (MovieClip* b = clockPart("bubble_mc")) b->setVisible(true);
    if (introTime_)
        introTime_->play();
    else
        showChoices();
}

// ---- the choices -------------------------------------------------------------------------------

void MatchClocksAct::showChoices() {
    if (phase_ != Phase::Showing) return;
    if (TextField* txt = timeText()) txt->setTextColor(AT_REST);
    const int colour = turns_.turn(turn_ + 1).color;
    MovieClip* last = nullptr;
    for (int i = 0; i < ClockRound::kChoices; ++i) {
        MovieClip* dc = dc_[static_cast<std::size_t>(i)].get();
        if (!dc) continue;
        // The turn's colour is a frame number of the digital clock, and its text field is looked
        // up only after going to that frame.
        dc->gotoAndStop(colour);
        if (auto* txt = dc->getChild<TextField>("txt")) txt->setText(round_.digitalAt(i));
        // Position, scale, alpha and mouse are all set afresh, because the turn before may have
        // left this clock enlarged at CHOSEN_AT or faded out with its mouse off.
        dc->setX(DC_X[i]);
        dc->setY(DC_Y);
        dc->setScale(0);
        dc->setAlpha(1);
        dc->setVisible(true);
        dc->setMouseEnabled(true);
        // Makes the clock a child of bg_, which answerRight needs when it raises the chosen one
        // with setChildIndex.
        bg_->addChild(Ref<DisplayObject>(dc));
        TweenVars v;
        v.scale = DC_GROWN;
        v.ease = Ease::elasticOut();
        v.delay = DC_STAGGER * i;
        WeakRef<MatchClocksAct> self(this);
        // Played from onStart so that each pop waits for its own clock's delay: 0, 0.45 and 0.9
        // seconds.
        v.onStart = BoundMethod::fromFunction([self] {
            if (MatchClocksAct* a = self.get(); a && a->tickpop_) a->tickpop_->play(POP_FROM);
        });
        Tween::to(dc, DC_GROW_TIME, v);
        last = dc;
    }
    // Input opens once every clock has grown.
    const double grown = DC_STAGGER * (ClockRound::kChoices - 1) + DC_GROW_TIME;
    Tween::delayedCall(last ? grown : 0, bind(this, &MatchClocksAct::openAnswers));
}

void MatchClocksAct::openAnswers() {
    if (phase_ != Phase::Showing) return;
    phase_ = Phase::Answering;
    inputOpen_ = true;
    if (ticktock_) ticktock_->play(POP_FROM);
    // Each opening takes a new number and showHint ignores a call that carries an old one, so a
    // hint still pending from an earlier turn cannot appear in this one. The counter must
    // therefore not be reset between turns.
    const unsigned serial = ++hintSerial_;
    Tween::delayedCall(turn_ == 0 ? 5 : 10, bind(this, &MatchClocksAct::showHint, serial));
}

void MatchClocksAct::showHint(unsigned serial) {
    if (serial != hintSerial_ || hintUsed_ || phase_ != Phase::Answering || !inputOpen_) return;
    MovieClip* target = dc_[static_cast<std::size_t>(round_.right())].get();
    if (!target) return;
    hintUsed_ = true;
    hint_ = make<SparkleGenerator>();
    // The sparkles are added above the right clock, so they must not take the mouse or they could
    // catch the press meant for it.
    hint_->setMouseEnabled(false);
    hint_->setMouseChildren(false);
    bg_->addChild(hint_);
    hint_->addSparkles(target, 3, 0xFFFFCC, 25, 1);
    hint_->handToggle(target, nullptr, "down", 120, 30);
}

void MatchClocksAct::clearHint() {
    // A press ends the hint for the turn, shown or still waiting.
    hintUsed_ = true;
    ++hintSerial_;
    // The reference is taken out of hint_ before the clean-up, so hintShown turns false at once
    // and a second call finds nothing to clear.
    if (Ref<SparkleGenerator> h = std::move(hint_)) {
        h->clearSparkles();
        h->clearHandToggle();
        if (h->parent()) h->parent()->removeChild(h.get());
    }
}

// ---- answers -----------------------------------------------------------------------------------

void MatchClocksAct::dcPress(Event& e) {
    // The index comes from the clock that holds the listener, so it does not matter which part of
    // it was pressed. It stays -1 if no slot matches.
    int i = -1;
    for (int k = 0; k < ClockRound::kChoices; ++k)
        if (dc_[static_cast<std::size_t>(k)].get() == e.currentTarget()) i = k;
    if (i < 0 || !inputOpen_) return;
    if (phase_ == Phase::Answering) {
        // Input closes before the answer is judged, so further presses are dropped until reopen or
        // celebrated opens it again.
        inputOpen_ = false;
        clearHint();
        if (i == round_.right())
            answerRight(i);
        else
            answerWrong(i);
    } else if (phase_ == Phase::Answered && i == chosen_) {
        partPress(e);
    }
}

void MatchClocksAct::answerWrong(int i) {
    if (wrong_) wrong_->play();
    MovieClip* dc = dc_[static_cast<std::size_t>(i)].get();
    const double home = DC_X[i];
    // From home 175 the clock goes to 170, 180, 170 and back to 175, each step taking 0.1 seconds.
    // The shake is over after 0.4 seconds, but input stays shut for a full second.
    const double steps[] = {home - 5, home + 5, home - 5, home};
    for (int k = 0; k < 4; ++k) {
        TweenVars v;
        v.x = steps[k];
        v.delay = 0.1 * k;
        v.ease = Ease::linear();
        // All four tweens move the same property of one clock; with overwriting on, a later one
        // could cancel those before it.
        v.overwrite = false;
        Tween::to(dc, 0.1, v);
    }
    Tween::delayedCall(1, bind(this, &MatchClocksAct::reopen));
}

void MatchClocksAct::reopen() {
    // Only input comes back: clearHint has set hintUsed_, so this turn gets no further hint.
    if (phase_ == Phase::Answering) inputOpen_ = true;
}

void MatchClocksAct::answerRight(int i) {
    chosen_ = i;
    // The phase changes before the tick-tock is stopped, so its onEnd can no longer start it
    // again.
    phase_ = Phase::Answered;
    if (ticktock_) ticktock_->stop();
    LibrarySound::play("Beep");
    for (int k = 0; k < ClockRound::kChoices; ++k) {
        MovieClip* dc = dc_[static_cast<std::size_t>(k)].get();
        if (!dc || k == i) continue;
        // A faded clock is still visible to the display list at alpha 0, so its mouse has to be
        // turned off as well.
        dc->setMouseEnabled(false);
        TweenVars v;
        v.alpha = 0;
        Tween::to(dc, 0.5, v);
    }
    MovieClip* dc = dc_[static_cast<std::size_t>(i)].get();
    // The last index is the top one, so the chosen clock slides over the others on its way to the
    // middle.
    bg_->setChildIndex(dc, bg_->numChildren() - 1);
    TweenVars v;
    v.x = CHOSEN_AT.x;
    v.y = CHOSEN_AT.y;
    v.scale = 2;
    v.onComplete = bind(this, &MatchClocksAct::praise);
    Tween::to(dc, 0.5, v);
}

void MatchClocksAct::praise() {
    if (phase_ != Phase::Answered) return;
    const int k = praiseOrder_.at(static_cast<std::size_t>(turn_));
    // If the strip is missing or play reports false, no ending will come, so the time is spoken
    // straight away.
    if (!kudos_ || !kudos_->play("kudos" + std::to_string(k))) sayTime();
}

// Serves the first right answer and every replay alike; replaying_ tells timeSaid, celebrate and
// celebrated which of the two it is.
void MatchClocksAct::sayTime() {
    if (phase_ != Phase::Answered) return;
    if (TextField* txt = timeText()) {
        txt->setText(snd_->sentence());
        txt->setTextColor(SPEAKING);
        txt->setVisible(true);
        txt->setAlpha(0);
        TweenVars v;
        v.alpha = 1;
        Tween::to(txt, 0.5, v);
    }
    WeakRef<MatchClocksAct> self(this);
    snd_->say([self] {
        if (MatchClocksAct* a = self.get()) a->timeSaid();
    });
}

void MatchClocksAct::timeSaid() {
    if (phase_ != Phase::Answered) return;
    if (TextField* txt = timeText()) txt->setTextColor(AT_REST);
    // A replay leaves the count alone, since its turn was counted the first time.
    if (!replaying_) turnsDone_ = turn_ + 1;
    celebrate();
}

void MatchClocksAct::celebrate() {
    const int m = musicOrder_.at(static_cast<std::size_t>(turn_));
    if (music_) music_->play("music" + std::to_string(m));
    // Without a clock there is no last frame to wait for, so the turn moves on at once.
    if (!clock_) return celebrated();
    const ClockTurn& t = turns_.turn(turn_ + 1);
    // Only bunnies left visible by setClock play, and only on the first celebration of the turn.
    if (!replaying_ && t.holiday == "spring" && t.type == 1)
        for (int n = 1; n <= 12; ++n)
            if (MovieClip* b = clockPart(("b" + std::to_string(n)).c_str()); b && b->visible()) b->gotoAndPlay(2);
    clock_->gotoAndPlay(2);
    EventHandler::addEvent(clock_.get(), Event::ENTER_FRAME, bind(this, &MatchClocksAct::celebrationTick));
}

void MatchClocksAct::celebrationTick(Event&) {
    if (!clock_ || clock_->currentFrame() < clock_->totalFrames()) return;
    // Stopped here because a playing clip would wrap round to its first frame.
    clock_->stop();
    EventHandler::removeEvent(clock_.get(), Event::ENTER_FRAME, bind(this, &MatchClocksAct::celebrationTick));
    celebrated();
}

void MatchClocksAct::celebrated() {
    if (phase_ != Phase::Answered) return;
    // A replay ends here: the star, the replay listener and Next were set up after the first
    // celebration, so only input has to open again.
    if (replaying_) {
        replaying_ = false;
        inputOpen_ = true;
        return;
    }
    const ClockTurn& t = turns_.turn(turn_ + 1);
    if (MovieClip* s = star(turn_ + 1)) {
        if (SoundClip* pop = pops_[static_cast<std::size_t>(turn_)].get()) pop->play();
        // A theme's star frames are labelled after the turn's star; the plain ones are type + 1.
        if (!t.holiday.empty() && s->frameOfLabel(t.star) > 0)
            s->gotoAndStop(t.star);
        else
            s->gotoAndStop(t.type + 1);
    }
    if (cymbal_) cymbal_->play();
    // The clock, the chosen time and the bubble replay the time.
    if (clock_) {
        clock_->setMouseChildren(false);
        EventHandler::addEvent(clock_.get(), MouseEvent::MOUSE_DOWN, bind(this, &MatchClocksAct::partPress));
    }
    showNext(true);
    inputOpen_ = true;
}

// Reached from the clock's own listener and, through dcPress, from the chosen digital clock. Input
// stays shut until celebrated, so replays cannot overlap.
void MatchClocksAct::partPress(Event&) {
    if (phase_ != Phase::Answered || !inputOpen_) return;
    inputOpen_ = false;
    replaying_ = true;
    // The celebration left the clock on its last frame, so it is rewound before the time is spoken
    // again.
    if (clock_) clock_->gotoAndStop(1);
    sayTime();
}

// ---- Next --------------------------------------------------------------------------------------

void MatchClocksAct::showNext(bool fade) {
    if (!next_) return;
    next_->setX(NEXT_AT.x);
    next_->setY(NEXT_AT.y);
    next_->setScale(2);
    next_->setVisible(true);
    nextShown_ = true;
    if (!fade) {
        next_->setAlpha(1);
        return;
    }
    // It takes presses while it fades in.
    next_->setAlpha(0);
    TweenVars v;
    v.alpha = 1;
    v.delay = 1;
    Tween::to(next_.get(), 0.5, v);
}

void MatchClocksAct::nextPress(Event&) {
    if (!nextShown_) return;
    if (phase_ == Phase::Reward) return leave();
    if (phase_ != Phase::Answered) return;
    // From here on, praise, speech and celebration callbacks still pending fail their check for
    // Answered.
    phase_ = Phase::Leaving;
    inputOpen_ = false;
    replaying_ = false;
    nextShown_ = false;
    // Next may still be waiting or fading in, which takes 1.5 seconds in all, and that tween must
    // not go on changing its alpha.
    Tween::killTweensOf(next_.get());
    next_->setVisible(false);
    stopSounds();
    LibrarySound::play("switchToggle");
    if (clock_) {
        // Next can be pressed in the middle of a replay, while celebrationTick is still listening.
        // Both listeners come off now because setClock will drop this reference to the clock.
        EventHandler::removeEvent(clock_.get(), Event::ENTER_FRAME, bind(this, &MatchClocksAct::celebrationTick));
        EventHandler::removeEvent(clock_.get(), MouseEvent::MOUSE_DOWN, bind(this, &MatchClocksAct::partPress));
        clock_->gotoAndStop(1);
    }
    if (MovieClip* dc = chosen_ >= 0 ? dc_[static_cast<std::size_t>(chosen_)].get() : nullptr) {
        if (smoke_) {
            moveTo(*smoke_->clip(), *dc, 2);
            smoke_->play();
        }
    }
    for (const Ref<MovieClip>& dc : dc_)
        if (dc) dc->setVisible(false);
    Tween::delayedCall(1, bind(this, &MatchClocksAct::afterNext));
}

void MatchClocksAct::afterNext() {
    if (phase_ != Phase::Leaving) return;
    if (MovieClip* b = clockPart("bubble_mc")) b->setVisible(false);
    if (TextField* txt = timeText()) txt->setVisible(false);
    // turn_ counts from 0, so with three turns the values 0 and 1 lead to another turn and 2 to
    // the reward.
    if (turn_ + 1 < ClockTurnList::kTurns) {
        if (!clock_ || !clock_->parent()) return nextTurn();
        if (rainbow_) rainbow_->play();
        TweenVars v;
        v.scale = 0;
        v.delay = 0.25;
        // SHRINK_AT is given in bg_'s space, but the tween moves the clock in its parent's space,
        // so the point is converted through global coordinates.
        v.transformAroundPoint = clock_->parent()->globalToLocal(bg_->localToGlobal(SHRINK_AT));
        v.onComplete = bind(this, &MatchClocksAct::shrunk);
        Tween::to(clock_.get(), 0.5, v);
        return;
    }
    for (int i = 1; i <= ClockTurnList::kTurns; ++i) {
        MovieClip* s = star(i);
        if (!s) continue;
        TweenVars v;
        v.alpha = 0;
        v.delay = 0.5 * (i - 1);
        if (Ref<SoundClip> pop = pops_[static_cast<std::size_t>(i - 1)])
            v.onStart = BoundMethod::fromFunction([pop] { pop->play(); });
        Tween::to(s, 0.25, v);
    }
    // The third star starts to fade after 1 second and takes 0.25, so the reward begins at 1.25
    // seconds.
    Tween::delayedCall(0.5 * (ClockTurnList::kTurns - 1) + 0.25, bind(this, &MatchClocksAct::startReward));
}

void MatchClocksAct::shrunk() {
    if (clock_) {
        // Hidden first, so that the clock is not seen jumping back to full size at its home
        // position.
        clock_->setVisible(false);
        clock_->setScale(1);
        clock_->setX(clockHome_.x);
        clock_->setY(clockHome_.y);
    }
    nextTurn();
}

void MatchClocksAct::nextTurn() {
    if (phase_ != Phase::Leaving) return;
    // turn_ advances only here, just before setClock reads it.
    ++turn_;
    setClock();
}

// ---- the reward --------------------------------------------------------------------------------

void MatchClocksAct::startReward() {
    if (phase_ != Phase::Leaving) return;
    phase_ = Phase::Reward;
    if (MatchClocksViewer* v = viewer_.get()) v->sendNRate();
    reward_ = GlobalVars::obj[RegKey::clock_reward_mc].objectAs<MovieClip>();
    MovieClip* anime = clipIn(reward_.get(), "anime_mc");
    if (!anime) {
        // Not arrived (or broken): Next leaves as it would after the reward.
        if (reward_) trace("MatchClocksAct: no anime_mc in the reward movie");
        reward_ = nullptr;
        // The phase is already Reward, so a press on Next goes straight to leave.
        showNext(false);
        return;
    }
    bg_->addChild(reward_);
    anime->setMouseChildren(false);
    // nextPress left input shut, so presses on the animation are ignored until rewardTick sees its
    // first run end.
    EventHandler::addEvent(anime, MouseEvent::MOUSE_DOWN, bind(this, &MatchClocksAct::rewardPress));
    EventHandler::addEvent(anime, Event::ENTER_FRAME, bind(this, &MatchClocksAct::rewardTick));
    anime->gotoAndPlay(2);
}

void MatchClocksAct::rewardTick(Event&) {
    MovieClip* anime = clipIn(reward_.get(), "anime_mc");
    if (!anime) return;
    const std::string label = anime->currentFrameLabel();
    // The playhead is polled once a frame; either label marks the end of a run, the first one or a
    // replay.
    if (label != "initEnd" && label != "replayEnd") return;
    EventHandler::removeEvent(anime, Event::ENTER_FRAME, bind(this, &MatchClocksAct::rewardTick));
    MovieClip::stopAll(*reward_);
    // After a replay Next is already up, and showing it again would restart its fade from alpha 0.
    if (!nextShown_) showNext(true);
    inputOpen_ = true;
}

void MatchClocksAct::rewardPress(Event&) {
    MovieClip* anime = clipIn(reward_.get(), "anime_mc");
    // A movie without a replay label ignores the press, and input stays open.
    if (phase_ != Phase::Reward || !inputOpen_ || !anime || anime->frameOfLabel("replay") <= 0) return;
    inputOpen_ = false;
    anime->gotoAndPlay("replay");
    // rewardTick took itself off when the last run ended, so each replay has to add it again.
    EventHandler::addEvent(anime, Event::ENTER_FRAME, bind(this, &MatchClocksAct::rewardTick));
}

void MatchClocksAct::leave() {
    phase_ = Phase::Gone;
    inputOpen_ = false;
    // The way out after the reward clears what the game left running, as the close does.
    LoadFile::killAll();
    EventHandler::removeAllEvents();
    SoundMixer::stopAll();
    snd_->stop();
    if (reward_) MovieClip::stopAll(*reward_);
    LibrarySound::play("switchToggle");
    // Comes last, once events and sounds have been stopped. The reference is weak, so a viewer
    // that is already gone is skipped.
    if (MatchClocksViewer* v = viewer_.get()) v->setIndex();
}

// ---- sounds and teardown -----------------------------------------------------------------------

void MatchClocksAct::stopSounds() {
    SoundMixer::stopAll();
    // A null entry stands for a clip the movie lacked. smoke_ and the stars' pops_ are not in this
    // list.
    for (SoundClip* c : {clockSnd_.get(), introTime_.get(), tickpop_.get(), ticktock_.get(), wrong_.get(),
                         cymbal_.get(), rainbow_.get(), poof_.get()})
        if (c) c->stop();
    if (kudos_) kudos_->stop();
    if (music_) music_->stop();
    snd_->stop();
}

void MatchClocksAct::destroy() {
    // Set first, so that steps still pending find a phase they do not accept.
    phase_ = Phase::Gone;
    inputOpen_ = false;
    clearHint();
    // spinTick has no phase check of its own, so its listener must be removed explicitly.
    EventHandler::removeEvent(this, Event::ENTER_FRAME, bind(this, &MatchClocksAct::spinTick));
    stopSounds();
}

}  // namespace app
