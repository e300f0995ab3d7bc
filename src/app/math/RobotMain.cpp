/*
 * Runs a question movie as a cycle of stops: a frame script halts the timeline, the child acts,
 * and a handler plays it on. At an answer stop the pad opens and judge() resumes only on the right
 * digit; at a Next stop nextHandler() resumes; at the bins binPress() records the reward and
 * resumes, until handOver() passes that choice to the host. The count of answer stops reached
 * selects the expected digit, so the timeline must meet those stops in order. Timers, delayed
 * calls and star tweens are kept in members so they can be cancelled.
 */
#include "app/math/RobotMain.h"

#include "app/core/EventHandler.h"
#include "app/core/SparkleGenerator.h"
#include "app/math/HintShadow.h"
#include "app/math/StagedActivityHost.h"
#include "platform/core/BoundMethod.h"
#include "platform/core/Random.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "platform/timer/Timeouts.h"

namespace app {
using namespace platform;

namespace {
// The pad is shown shortly before each round of three questions, for instance at 320 ahead of the
// answer stops 325, 347 and 366.
constexpr int KEY_FRAMES[] = {11, 320, 530, 730};
// Must rise in timeline order: answerStop() only counts stops, so the nth frame here pairs with
// the nth column of ANSWER_TABLE.
constexpr int ANSWER_FRAMES[RobotMain::ANSWERS] = {17, 45, 87, 325, 347, 366, 535, 551, 567, 732, 777, 822};
constexpr int NEXT_FRAMES[] = {307, 520, 702};
// One row per main movie, one column per answer: movie 2, answer 4 expects 0.
constexpr int ANSWER_TABLE[3][RobotMain::ANSWERS] = {
    {3, 2, 1, 6, 0, 3, 0, 0, 1, 9, 2, 5},
    {6, 2, 1, 0, 2, 2, 0, 0, 2, 6, 4, 5},
    {3, 3, 2, 3, 0, 3, 0, 0, 3, 6, 3, 8},
};
// Answer number per movie, counted from 1. The table expects 0 at each of them, such as movie 1,
// answer 5.
constexpr int EMPTY_COLUMN[3] = {5, 4, 5};
constexpr int TUBE_LAST_ANSWER = 9;  // the last three questions have no tube
constexpr int KEY_UP = 1;
constexpr int KEY_DOWN = 3;
constexpr std::uint32_t HINT_COLOUR = 0xFFFFCC;
constexpr double STAR_SHOW_S = 5;
constexpr double STAR_SHADOW_S = 1;
constexpr double STAR_FADE_S = 0.5;
constexpr int STAR_KEYS = 9;  // key 9 never gets the stars
}  // namespace

int RobotMain::expectedDigit(int mainNo, int answerNo) {
    // The 0 for bad arguments is also a real answer, so it cannot serve as an error test.
    if (mainNo < 1 || mainNo > 3 || answerNo < 1 || answerNo > ANSWERS) return 0;
    return ANSWER_TABLE[mainNo - 1][answerNo - 1];
}

bool RobotMain::emptyColumn(int mainNo, int answerNo) {
    return mainNo >= 1 && mainNo <= 3 && EMPTY_COLUMN[mainNo - 1] == answerNo;
}

const int* RobotMain::answerFrames() { return ANSWER_FRAMES; }

RobotMain::RobotMain(StagedActivityHost* host, MovieClip* movie, int mainNo, MovieClip* nextBtn)
    : host_(host), movie_(movie), next_(nextBtn), mainNo_(mainNo) {
    // Without a movie nothing is registered; later calls find the weak reference null and skip the
    // timeline work.
    if (!movie) return;
    for (int f : KEY_FRAMES) movie->addFrameScript(f, bind(this, &RobotMain::showKeys));
    for (int f : ANSWER_FRAMES) movie->addFrameScript(f, bind(this, &RobotMain::answerStop));
    for (int f : NEXT_FRAMES) movie->addFrameScript(f, bind(this, &RobotMain::nextStop));
    movie->addFrameScript(BINS_FRAME, bind(this, &RobotMain::bins));
    movie->addFrameScript(OPEN_FRAME, bind(this, &RobotMain::openReward));
    movie->addFrameScript(SWISH_FRAME, bind(this, &RobotMain::swish));
    movie->addFrameScript(HANDOVER_FRAME, bind(this, &RobotMain::handOver));
    movie->stop();
    setKeyboard(false);
    for (int d = 0; d <= 9; ++d)
        if (MovieClip* k = key(d)) {
            k->setMouseChildren(false);
            EventHandler::addEvent(k, MouseEvent::MOUSE_DOWN, bind(this, &RobotMain::keyPress));
            k->gotoAndStop(KEY_UP);
        }
}

// Both timers are bound to this object and must not outlive it.
RobotMain::~RobotMain() {
    clearTimeout(keyTimer_);
    clearTimeout(nextTimer_);
}

MovieClip* RobotMain::child(const char* name) const {
    MovieClip* m = movie_.get();
    return m ? m->getChild<MovieClip>(name) : nullptr;
}

MovieClip* RobotMain::key(int d) const {
    MovieClip* keys = child("numberKeys_mc");
    return keys ? keys->getChild<MovieClip>("key" + std::to_string(d) + "_mc") : nullptr;
}

// Wrappers are made on first use and cached by name. A missing clip gives null and is not cached,
// so a later call looks again.
SoundClip* RobotMain::sound(const std::string& name) {
    auto it = sounds_.find(name);
    if (it != sounds_.end()) return it->second.get();
    MovieClip* clip = child(name.c_str());
    if (!clip) return nullptr;
    Ref<SoundClip> s = make<SoundClip>(clip);
    // Only the tube sound has a follow-up: its end may start the empty-column remark.
    if (name == "snd_tubeappear") s->onEnd = [this] { tubeEnded(); };
    sounds_[name] = s;
    return s.get();
}

void RobotMain::playSound(const char* name) {
    if (SoundClip* s = sound(name)) s->play();
}

void RobotMain::showKeys() {
    if (MovieClip* keys = child("numberKeys_mc")) keys->setVisible(true);
}

void RobotMain::playMain() {
    if (MovieClip* keys = child("numberKeys_mc")) keys->setVisible(false);
    if (MovieClip* m = movie_.get()) m->play();
}

// Switching either way forgets the pressed key and cancels its release, so no old press carries
// over into the next question.
void RobotMain::setKeyboard(bool on) {
    enabled_ = on;
    pressed_ = -1;
    clearTimeout(keyTimer_);
    keyTimer_ = 0;
}

void RobotMain::answerStop() {
    // Starts at 0, so the first stop makes it 1, the numbering expectedDigit() and emptyColumn()
    // use.
    ++nAnswerNo_;
    if (MovieClip* m = movie_.get()) m->stop();
    setKeyboard(true);
    // A new question starts on a pad with every key up (the last right digit's key among them).
    for (int d = 0; d <= 9; ++d)
        if (MovieClip* k = key(d)) k->gotoAndStop(KEY_UP);
    if (nAnswerNo_ <= TUBE_LAST_ANSWER) playSound("snd_tubeappear");
    // The stars appear for the first question only; judge() removes them at the first press.
    if (nAnswerNo_ == 1) startStars();
    scheduleBlinkOff();
}

void RobotMain::scheduleBlinkOff() {
    // The old call is cancelled first, so the 60 seconds run from the latest request.
    if (blinkOff_) blinkOff_->kill();
    blinkOff_ = Tween::delayedCall(HINT_LIFE_S, bind(this, &RobotMain::blinkOff));
}

void RobotMain::blinkOff() {
    blinkOff_ = nullptr;
    if (MovieClip* b = child("blink_mc")) b->setVisible(false);
}

void RobotMain::keyPress(Event& e) {
    if (!enabled_) return;
    auto* k = dynamic_cast<MovieClip*>(e.currentTarget());
    // The digit is the fourth character of names like "key7_mc", so shorter names are refused
    // before it is read.
    if (!k || k->name().size() < 4) return;
    const int digit = k->name()[3] - '0';
    // Repeating the key that is still down is ignored; once its 400 ms release has passed, it is
    // judged again.
    if (digit < 0 || digit > 9 || digit == pressed_) return;
    // One key looks pressed at a time: the one pressed before comes back up.
    if (MovieClip* before = pressed_ >= 0 ? key(pressed_) : nullptr) before->gotoAndStop(KEY_UP);
    pressed_ = digit;
    clearTimeout(keyTimer_);
    // Started before judge(), because a right answer cancels it through setKeyboard(false). The
    // right key then stays down until the next answerStop() raises it, while a wrong one comes up
    // after 400 ms.
    keyTimer_ = setTimeout(KEY_RELEASE_MS, bind(this, &RobotMain::keyTimerFired));
    judge(digit);
    k->gotoAndStop(KEY_DOWN);
}

void RobotMain::keyTimerFired() {
    keyTimer_ = 0;
    if (!enabled_ || pressed_ < 0) return;
    keyReleased(pressed_);
}

// Returns the question to waiting after a wrong digit: the text is cleared, the blink shown for
// another 60 seconds, and the same key accepted again.
void RobotMain::keyReleased(int digit) {
    if (auto* t = movie_ ? movie_->getChild<TextField>("txtPressedKey") : nullptr) t->setText("");
    if (MovieClip* b = child("blink_mc")) b->setVisible(true);
    scheduleBlinkOff();
    if (MovieClip* k = key(digit)) k->gotoAndStop(KEY_UP);
    pressed_ = -1;
}

void RobotMain::judge(int digit) {
    MovieClip* m = movie_.get();
    auto* txt = m ? m->getChild<TextField>("txtPressedKey") : nullptr;
    if (!txt) {
        setKeyboard(false);
        return;
    }
    txt->setText(std::to_string(digit));
    removeStars();
    // The blink is hidden now, so the call due to hide it later is dropped.
    if (blinkOff_) blinkOff_->kill();
    blinkOff_ = nullptr;
    if (MovieClip* b = child("blink_mc")) b->setVisible(false);
    if (emptyColumn(mainNo_, nAnswerNo_)) silenceEmptyColumn();
    if (digit == expectedDigit(mainNo_, nAnswerNo_)) {
        // The pad closes before the movie moves on, so further presses cannot be judged against a
        // question already answered.
        setKeyboard(false);
        playSound("snd_ding");
        m->play();
    } else {
        playSound("snd_bloop");
    }
}

// The robot's empty-column remark (or the tube sound before it) stops at the child's answer. A
// press that finds neither playing leaves nothing behind: the next question's tube is heard.
void RobotMain::silenceEmptyColumn() {
    // Searches the cache directly, since sound() would create wrappers for clips that were never
    // played.
    for (const char* name : {"snd_tubeappear", "snd_nothing"}) {
        auto it = sounds_.find(name);
        if (it != sounds_.end() && it->second->playing()) it->second->stop();
    }
}

void RobotMain::tubeEnded() {
    // Tested when the sound ends, against the question current at that moment.
    if (emptyColumn(mainNo_, nAnswerNo_)) playSound("snd_nothing");
}

void RobotMain::nextStop() {
    if (MovieClip* m = movie_.get()) m->stop();
    if (MovieClip* n = next_.get()) n->setVisible(true);
    clearTimeout(nextTimer_);
    // Next is visible at once; the sparkle follows 4 seconds later unless nextHandler() or
    // destroy() cancels it.
    nextTimer_ = setTimeout(NEXT_HINT_MS, bind(this, &RobotMain::nextHint));
}

void RobotMain::nextHint() {
    nextTimer_ = 0;
    if (host_) host_->addSparkles(next_.get(), 3, HINT_COLOUR, 10, true, 1);
}

void RobotMain::nextHandler() {
    clearTimeout(nextTimer_);
    nextTimer_ = 0;
    if (MovieClip* n = next_.get()) n->setVisible(false);
    if (MovieClip* m = movie_.get()) m->play();
    // The pad stays hidden between rounds: after the stop at 307 it returns at frame 320 through
    // showKeys().
    if (MovieClip* keys = child("numberKeys_mc")) keys->setVisible(false);
}

void RobotMain::bins() {
    if (MovieClip* m = movie_.get()) m->stop();
    for (const char* name : {"mcBlueBin", "mcPurpleBin"})
        if (MovieClip* bin = child(name)) {
            // Presses on artwork inside a bin then count as presses on the bin.
            bin->setMouseChildren(false);
            EventHandler::addEvent(bin, MouseEvent::MOUSE_DOWN, bind(this, &RobotMain::binPress));
            if (host_) host_->addSparkles(bin, 3, HINT_COLOUR, 10, false, 1);
        }
    if (host_) host_->finalPing();
}

void RobotMain::binPress(Event& e) {
    MovieClip* blue = child("mcBlueBin");
    MovieClip* purple = child("mcPurpleBin");
    // Both bins stop listening after one press, so the choice cannot change while the movie plays
    // on.
    for (MovieClip* bin : {blue, purple})
        if (bin) EventHandler::removeEvent(bin, MouseEvent::MOUSE_DOWN, bind(this, &RobotMain::binPress));
    if (host_) host_->clearSparkles();
    // Any target other than the blue bin counts as purple. openReward() and handOver() read this
    // value, so it is set before the movie resumes.
    rewardKind_ = e.currentTarget() == blue ? "Blue" : "Purple";
    if (MovieClip* m = movie_.get()) m->play();
}

void RobotMain::openReward() {
    // Hides the bin that was not chosen: "Blue" hides "mcPurpleBin".
    MovieClip* other = child(rewardKind_ == "Blue" ? "mcPurpleBin" : "mcBlueBin");
    if (other) other->setVisible(false);
    playSound("snd_c1tempo");
}

void RobotMain::swish() { playSound("snd_swish"); }

void RobotMain::handOver() {
    if (MovieClip* m = movie_.get()) m->stop();
    // Scripts, stars and the Next timer are cleared before the host moves on to the reward.
    destroy();
    Ref<RobotMain> keep(this);  // the host forgets this controller inside playReward()
    if (host_) host_->playReward(rewardKind_);
}

void RobotMain::startStars() {
    // The stars need a host that is also a display container; otherwise the question runs without
    // them.
    auto* layer = dynamic_cast<DisplayObjectContainer*>(host_);
    if (!layer) return;
    removeStars();
    stars_ = make<Sprite>();
    stars_->setName("starSprite");
    // The holder lies above the pad, so it ignores the mouse to let presses reach the keys.
    stars_->setMouseEnabled(false);
    stars_->setMouseChildren(false);
    layer->addChild(stars_);
    // Ends the whole star loop after 60 seconds if no key is pressed before.
    starsEnd_ = Tween::delayedCall(HINT_LIFE_S, bind(this, &RobotMain::removeStars));
    starCycle();
}

void RobotMain::starCycle() {
    if (!stars_) return;
    // The previous star is cleared and detached first, so the holder has one at a time.
    if (star_) {
        star_->clearSparkles();
        if (star_->parent()) star_->parent()->removeChild(star_.get());
    }
    const int d = Random::below(STAR_KEYS);
    star_ = make<SparkleGenerator>();
    star_->addSparkles(key(d), 2.5, HINT_COLOUR, 10, 1);
    // starFade() leaves the holder at alpha 0, which would hide the new star.
    stars_->setAlpha(1);
    stars_->addChild(star_);
    // Growth leads to starFade(), whose completion calls starCycle() again. The running step is
    // kept in starStep_ so that removeStars() can break this loop.
    starStep_ = HintShadow::grow(star_.get(), STAR_SHOW_S, STAR_SHADOW_S, bind(this, &RobotMain::starFade));
}

void RobotMain::starFade() {
    if (!stars_) return;
    TweenVars fade;
    fade.alpha = 0;
    fade.onComplete = bind(this, &RobotMain::starCycle);
    starStep_ = Tween::to(stars_.get(), STAR_FADE_S, fade);
}

void RobotMain::removeStars() {
    // Cancelled even when no stars exist, before the early return. This method is also the
    // callback of that delayed call.
    if (starsEnd_) starsEnd_->kill();
    starsEnd_ = nullptr;
    if (!stars_) return;
    if (starStep_) starStep_->kill();
    starStep_ = nullptr;
    if (star_) {
        // Tweens are killed before the references are dropped, so none goes on driving a detached
        // star or calls starCycle() back.
        Tween::killTweensOf(star_.get());
        star_->clearSparkles();
        if (star_->parent()) star_->parent()->removeChild(star_.get());
        star_ = nullptr;
    }
    Tween::killTweensOf(stars_.get());
    if (stars_->parent()) stars_->parent()->removeChild(stars_.get());
    stars_ = nullptr;
}

// Undoes what the constructor registered on the timeline. A frame added to the constructor must be
// added here too, or its script stays on the movie.
void RobotMain::destroy() {
    if (MovieClip* m = movie_.get()) {
        for (int f : KEY_FRAMES) m->removeFrameScript(f);
        for (int f : ANSWER_FRAMES) m->removeFrameScript(f);
        for (int f : NEXT_FRAMES) m->removeFrameScript(f);
        for (int f : {BINS_FRAME, OPEN_FRAME, SWISH_FRAME, HANDOVER_FRAME}) m->removeFrameScript(f);
    }
    removeStars();
    clearTimeout(nextTimer_);
    nextTimer_ = 0;
    if (MovieClip* n = next_.get()) n->setVisible(false);
}

}  // namespace app
