/*
 * Drives two games on one movie clip, the game being chosen once from the option name. In the
 * number game level_ runs from 1 to 7: each right answer raises it, and the second answer of a
 * stage starts a timer that leads to the stage end or the win. The `level` clip then leads into
 * the next stage, which reuses the covers and swaps in new groups and buttons. fadeStep_ records
 * the latest set of fades, so that endAnimation() can put their end values in place without the
 * tweens. The dragon game listens on the clip's grandparent during a drag and turns the pointer's
 * height into a frame.
 */
#include "app/reading/ZBChinese.h"

#include <algorithm>
#include <cmath>

#include "app/core/DisplayInfo.h"
#include "app/core/EventHandler.h"
#include "platform/core/BoundMethod.h"
#include "platform/core/ClassRegistry.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"
#include "platform/tween/Tween.h"

namespace app {

using platform::bind;
using platform::DisplayObject;
using platform::Event;
using platform::make;
using platform::MouseEvent;
using platform::MovieClip;
using platform::Ref;
using platform::Timer;
using platform::TimerEvent;
using platform::Tween;

void ZBChinese::registerClass() {
    platform::ClassRegistry::instance().add<ZBChinese, Ref<MovieClip>, BookMiniGame::Options>(CLASS_NAME);
}

// With a null clip nothing is set up: no timers are made and no listeners are added.
ZBChinese::ZBChinese(Ref<MovieClip> clip, Options options)
    : mc_(std::move(clip)), numberGame_(options.name == NUMBER_GAME) {
    if (!mc_) return;
    mc_->stop();
    if (numberGame_)
        setupNumbers();
    else
        EventHandler::addEvent(mc_.get(), MouseEvent::MOUSE_DOWN, bind(this, &ZBChinese::onDragonDown));
}

MovieClip* ZBChinese::c(const std::string& name) const { return mc_ ? mc_->getChild<MovieClip>(name) : nullptr; }
// Formulas and covers may be plain pictures or text rather than clips.
DisplayObject* ZBChinese::part(const std::string& name) const { return mc_ ? mc_->getChildByName(name) : nullptr; }
// A part that the clip does not have is passed over without an error, here and in the helpers
// below, so callers can list names without checking them.
void ZBChinese::show(const std::string& name, bool v) const {
    if (auto* m = part(name)) m->setVisible(v);
}
void ZBChinese::setAlpha(const std::string& name, double a) const {
    if (auto* m = part(name)) m->setAlpha(a);
}
// Both times are in seconds, unlike the timers, which count in milliseconds. A fade added to a
// stage also needs its end value in endAnimation(), under the matching step.
void ZBChinese::fade(const std::string& name, double to, double seconds, double delay) const {
    if (auto* m = part(name)) Tween::to(m, seconds, {.alpha = to, .delay = delay});
}
void ZBChinese::playFrom1(const std::string& name) const {
    if (auto* m = c(name)) m->gotoAndPlay(1);
}

// --- the number game ---------------------------------------------------------------------

void ZBChinese::setupNumbers() {
    // Each timer is made with a count of 1, so it runs out after one tick. That is why it is reset
    // before each new start.
    lockTimer_ = make<Timer>(LOCK_MS, 1);
    levelTimer_ = make<Timer>(LEVEL_MS, 1);
    stopTimer_ = make<Timer>(STOP_MS, 1);
    EventHandler::addEvent(lockTimer_.get(), TimerEvent::TIMER, bind(this, &ZBChinese::onUnlock));
    EventHandler::addEvent(levelTimer_.get(), TimerEvent::TIMER, bind(this, &ZBChinese::onLevelTimer));
    EventHandler::addEvent(stopTimer_.get(), TimerEvent::TIMER, bind(this, &ZBChinese::onStopTimer));

    for (const char* b : {"_six_btn", "_seven_btn", "_eight_btn"}) prepareButton(b);
    // The clips named for 6 and 8 are the replies to wrong picks in stage one. The right answers,
    // up_7 and down_7, are hidden below until they are picked.
    for (const char* m : {"up_6", "down_6", "up_8", "down_8", "star_monkey"}) prepareClip(m);
    for (const char* m :
         {"_eleven_btn", "_twelve_btn", "_thirteen_btn", "_56_monkey", "up_12",      "down_12",  "up_13",
          "down_13",     "up_11",       "down_11",       "formula2",   "_48_monkey", "formula3", "up_11_3",
          "down_11_3",   "up_12_3",     "down_12_3",     "level",      "up_7",       "down_7",   "winner"})
        show(m, false);
    EventHandler::addEvent(c("level"), MouseEvent::CLICK, bind(this, &ZBChinese::onNextStage));
    mc_->gotoAndStop(1);
    if (auto* w = c("winner"))
        if (auto* s = w->getChild<MovieClip>("stars")) s->gotoAndStop(31);
    if (auto* s = c("stars")) s->gotoAndStop(1);
    if (auto* s = c("steal")) s->gotoAndStop(1);
    for (const char* g : {"_34_monkey", "_56_monkey"})
        if (auto* m = c(g)) DisplayInfo::playClips(*m);
}

// Adds the name to buttons_ once, and stop() goes through that list to take the listeners off. A
// button given listeners elsewhere would be missed there.
void ZBChinese::prepareButton(const std::string& name) {
    MovieClip* b = c(name);
    if (!b) return;
    b->gotoAndStop(1);
    EventHandler::addEvent(b, MouseEvent::ROLL_OVER, bind(this, &ZBChinese::onOver));
    EventHandler::addEvent(b, MouseEvent::ROLL_OUT, bind(this, &ZBChinese::onOut));
    EventHandler::addEvent(b, MouseEvent::CLICK, bind(this, &ZBChinese::onNumber));
    b->setVisible(true);
    if (std::find(buttons_.begin(), buttons_.end(), name) == buttons_.end()) buttons_.push_back(name);
}

void ZBChinese::prepareClip(const std::string& name) {
    MovieClip* m = c(name);
    if (!m) return;
    // The script on the last frame stops the clip, so playFrom1() runs it through once and it
    // rests there again. Without the script it would start over.
    m->addFrameScript(m->totalFrames(), bind(this, &ZBChinese::holdAtEnd, name));
    m->gotoAndStop(m->totalFrames());
    m->setVisible(true);
}

void ZBChinese::holdAtEnd(std::string name) {
    if (auto* m = c(name)) m->stop();
}

void ZBChinese::stealLoop() {
    // Runs as a script on frame 47 and jumps back to 32, so the clip plays 1 to 47 once and then
    // repeats 32 to 47 until stopGame() removes the script.
    if (auto* s = c("steal")) s->gotoAndPlay(STEAL_LOOP_FROM);
}

void ZBChinese::onOver(Event& e) {
    if (auto* b = dynamic_cast<MovieClip*>(e.currentTarget())) b->gotoAndStop(2);
}

void ZBChinese::onOut(Event& e) {
    if (auto* b = dynamic_cast<MovieClip*>(e.currentTarget())) b->gotoAndStop(1);
}

// A new call replaces a lock still running. The right answer at level 2 first locks for 1000 ms
// and then, in the same press, for 3000 ms counted from the start.
void ZBChinese::lockFor(double ms) {
    lock_ = true;
    lockTimer_->reset();
    lockTimer_->setDelay(ms);
    lockTimer_->start();
}

void ZBChinese::onUnlock(Event&) { lock_ = false; }

// Level 1 asks for the upper sum of stage one and level 2 for the lower; 3 and 4 do the same for
// stage two, 5 and 6 for stage three. A wrong pick plays its clip and leaves level_ alone, so the
// child can try again once the lock opens. Wrong picks lock the buttons as well.
void ZBChinese::onNumber(Event& e) {
    if (lock_) return;
    lockFor(LOCK_MS);
    auto* b = dynamic_cast<DisplayObject*>(e.currentTarget());
    const std::string n = b ? b->name() : "";
    auto right = [&](const char* answer, const char* cover, int next) {
        show(answer, true);
        // The cover is made transparent, not invisible, so onNextStage() can bring it back by
        // setting its alpha to 1.
        setAlpha(cover, 0);
        level_ = next;
    };
    // Starts the cross-fade from the monkey group to star_monkey, which takes 1 s, and sets the
    // level timer to 2.5 s. The fades are thus over before the stage end changes the scene. The
    // step given here is odd; the stage end replaces it with the next even one.
    auto stageEnd = [&](const char* group, int fadeStep, int end) {
        fade("star_monkey", 1, 1);
        fade(group, 0, 1);
        fadeStep_ = fadeStep;
        levelEnd_ = end;
        levelTimer_->reset();
        levelTimer_->start();
    };
    switch (level_) {
        case 1:
            if (n == "_seven_btn") {
                right("up_7", "ck1", 2);
                show("bMask", false);
            } else if (n == "_six_btn")
                playFrom1("up_6");
            else if (n == "_eight_btn")
                playFrom1("up_8");
            break;
        case 2:
            if (n == "_seven_btn") {
                right("down_7", "ck2", 3);
                // The lock outlasts the level timer, 3000 ms against 2500, so stageEnd1() has
                // hidden these buttons before presses count again.
                lockFor(LONG_LOCK_MS);
                if (auto* s = c("star_monkey")) {
                    s->gotoAndPlay(1);
                    // Starts from fully transparent, so the fade to 1 that follows can be seen.
                    s->setAlpha(0);
                }
                stageEnd("_34_monkey", 1, 1);
            } else if (n == "_six_btn")
                playFrom1("down_6");
            else if (n == "_eight_btn")
                playFrom1("down_8");
            break;
        case 3:
            if (n == "_eleven_btn") {
                right("up_11", "ck1", 4);
                show("bMask", false);
            } else if (n == "_twelve_btn")
                playFrom1("up_12");
            else if (n == "_thirteen_btn")
                playFrom1("up_13");
            break;
        case 4:
            if (n == "_eleven_btn") {
                right("down_11", "ck2", 5);
                show("bMask", false);
                stageEnd("_56_monkey", 3, 2);
            } else if (n == "_twelve_btn")
                playFrom1("down_12");
            else if (n == "_thirteen_btn")
                playFrom1("down_13");
            break;
        case 5:
            if (n == "_twelve_btn") {
                right("up_12_3", "ck1", 6);
                show("bMask", false);
            } else if (n == "_eleven_btn")
                playFrom1("up_11_3");
            else if (n == "_thirteen_btn")
                playFrom1("up_13");
            break;
        case 6:
            if (n == "_twelve_btn") {
                right("down_12_3", "ck2", 7);
                show("bMask", false);
                stageEnd("_48_monkey", 5, 3);
                if (auto* s = c("stars")) s->play();
                playFrom1("star_monkey");
            } else if (n == "_eleven_btn")
                playFrom1("down_11_3");
            else if (n == "_thirteen_btn")
                playFrom1("down_13");
            break;
        // Level 7, after the win, ends up here: a press changes nothing in the game.
        default:
            break;
    }
}

void ZBChinese::onLevelTimer(Event&) {
    switch (levelEnd_) {
        case 1:
            stageEnd1();
            break;
        case 2:
            stageEnd2();
            break;
        case 3:
            win();
            break;
        default:
            break;
    }
}

void ZBChinese::stageEnd1() {
    // From here endAnimation() must finish the fades of the formula and its answers, no longer
    // those of the monkeys.
    fadeStep_ = 2;
    show("level", true);
    show("star_monkey", false);
    if (auto* s = c("stars")) s->play();
    if (auto* s = c("steal")) {
        s->addFrameScript(STEAL_LOOP_TO, bind(this, &ZBChinese::stealLoop));
        s->gotoAndPlay(1);
    }
    // Set outright, because the fade to 0 may have been cut short before the timer ran out.
    setAlpha("_34_monkey", 0);
    for (const char* b : {"_six_btn", "_seven_btn", "_eight_btn"}) show(b, false);
    for (const char* f : {"formula1", "up_7", "down_7"}) fade(f, 0, 0.5);
    // If nothing restarts this timer within 30 s, stopGame() halts the clips.
    stopTimer_->reset();
    stopTimer_->start();
}

void ZBChinese::stageEnd2() {
    fadeStep_ = 4;
    show("level", true);
    show("star_monkey", false);
    if (auto* s = c("stars")) s->play();
    setAlpha("_56_monkey", 0);
    if (auto* s = c("steal")) {
        // onNextStage() hid this clip when stage two began.
        s->setVisible(true);
        // Set again because stopGame() may have removed the loop script since stage one.
        s->addFrameScript(STEAL_LOOP_TO, bind(this, &ZBChinese::stealLoop));
        s->gotoAndPlay(1);
    }
    for (const char* b : {"_eleven_btn", "_twelve_btn", "_thirteen_btn"}) show(b, false);
    for (const char* f : {"formula2", "up_11", "down_11"}) fade(f, 0, 0.5);
    stopTimer_->reset();
    stopTimer_->start();
}

// level_ has already moved on when the stage end shows the `level` clip: 3 means stage one is
// done, 5 means stage two is done. At other levels the click is ignored, so a stage is not set up
// twice.
void ZBChinese::onNextStage(Event&) {
    if (level_ == 3) {
        for (const char* b : {"_eleven_btn", "_twelve_btn", "_thirteen_btn"}) prepareButton(b);
        for (const char* m : {"up_12", "down_12", "up_13", "down_13"}) prepareClip(m);
        show("formula2", true);
        show("_56_monkey", true);
        show("level", false);
        // Turned to frame 2 while hidden, ready for the end of stage two.
        if (auto* l = c("level")) l->gotoAndStop(2);
        show("steal", false);
    } else if (level_ == 5) {
        show("level", false);
        show("steal", false);
        for (const char* m : {"_48_monkey", "formula3", "_eleven_btn", "_twelve_btn", "_thirteen_btn"}) show(m, true);
        for (const char* m : {"up_11_3", "down_11_3", "up_12_3", "down_12_3"}) prepareClip(m);
        // prepareClip() makes its clip visible, so the two right answers must be hidden after it,
        // or they would give the sum away.
        show("up_12_3", false);
        show("down_12_3", false);
        // Eleven and thirteen change places for the last stage. Only the positions move;
        // onNumber() goes by name, so the answers still fit. If either button is absent, both stay
        // where they are.
        MovieClip* a = c("_eleven_btn");
        MovieClip* b = c("_thirteen_btn");
        if (a && b) {
            const double ax = a->x(), ay = a->y();
            a->setX(b->x());
            a->setY(b->y());
            b->setX(ax);
            b->setY(ay);
        }
    } else {
        return;
    }
    // Undoes what the right answers did to the covers and the mask, since all stages share these
    // parts.
    setAlpha("ck1", 1);
    setAlpha("ck2", 1);
    show("bMask", true);
}

void ZBChinese::win() {
    fadeStep_ = 6;
    show("steal", false);
    playFrom1("winner_snd");
    show("winner", true);
    playFrom1("winner");
    if (auto* s = c("stars")) {
        // Put on the last frame as well as hidden, so the clip does not go on playing unseen.
        s->gotoAndStop(s->totalFrames());
        s->setVisible(false);
    }
    for (const char* b : {"_eleven_btn", "_twelve_btn", "_thirteen_btn"}) show(b, false);
    for (const char* f : {"formula3", "up_12_3", "down_12_3"}) fade(f, 0, 0.5);
    fade("steal", 0, 0.5, 0.5);
    // Gives the winner clip up to 30 s before stopGame() halts it.
    stopTimer_->reset();
    stopTimer_->start();
}

void ZBChinese::onStopTimer(Event&) { stopGame(); }

void ZBChinese::stopGame() {
    stopTimer_->reset();
    if (mc_) DisplayInfo::stopAll(*mc_);
    // Without this, a later pass over frame 47 would jump back and start the loop again.
    if (auto* s = c("steal")) s->removeFrameScript(STEAL_LOOP_TO);
}

// Sets the values the latest fades were heading for. At step 3, for example, _56_monkey goes to 0
// and star_monkey to 1. Step 0, before any fade, changes nothing, and repeated calls give the same
// result.
void ZBChinese::endAnimation() {
    switch (fadeStep_) {
        case 1:
        case 3:
        case 5:
            setAlpha(fadeStep_ == 1 ? "_34_monkey" : fadeStep_ == 3 ? "_56_monkey" : "_48_monkey", 0);
            setAlpha("star_monkey", 1);
            break;
        case 2:
            for (const char* f : {"formula1", "up_7", "down_7"}) setAlpha(f, 0);
            break;
        case 4:
            for (const char* f : {"formula2", "up_11", "down_11"}) setAlpha(f, 0);
            break;
        case 6:
            for (const char* f : {"formula3", "up_12_3", "down_12_3", "steal"}) setAlpha(f, 0);
            break;
        default:
            break;
    }
}

// The two games share no listeners, so each has its own way out. The dragon game may be stopped in
// the middle of a drag, and unlistenDrag() then takes the move and release listeners off.
void ZBChinese::stop() {
    if (!numberGame_) {
        EventHandler::removeEvent(mc_.get(), MouseEvent::MOUSE_DOWN, bind(this, &ZBChinese::onDragonDown));
        unlistenDrag();
        if (auto* d = c("dragon")) d->stop();
        return;
    }
    if (lockTimer_) lockTimer_->stop();
    if (levelTimer_) levelTimer_->stop();
    EventHandler::removeEvent(c("level"), MouseEvent::CLICK, bind(this, &ZBChinese::onNextStage));
    for (const std::string& n : buttons_) {
        // Looked up by name again, since the list holds names and not clips.
        MovieClip* b = c(n);
        EventHandler::removeEvent(b, MouseEvent::ROLL_OVER, bind(this, &ZBChinese::onOver));
        EventHandler::removeEvent(b, MouseEvent::ROLL_OUT, bind(this, &ZBChinese::onOut));
        EventHandler::removeEvent(b, MouseEvent::CLICK, bind(this, &ZBChinese::onNumber));
    }
}

// --- the dragon game ---------------------------------------------------------------------

int ZBChinese::dragonFrame(double y) {
    // At y = 150 this gives 50 * 0.67 = 33.5, so frame 33. Pointers at 100 or above it on the
    // screen give frame 1, and y = 250 or more gives frame 100. The clamp comes before the cast,
    // so a far-off pointer cannot overflow the int.
    const double f = std::floor((y - 100) * 0.67);
    return static_cast<int>(std::clamp(f, 1.0, 100.0));
}

// Move and release are listened for on the grandparent, so the drag goes on when the pointer
// leaves the clip. Without a grandparent no drag starts, and the press listener stays for another
// try.
void ZBChinese::onDragonDown(Event&) {
    DisplayObject* parent = mc_->parent();
    DisplayObject* root = parent ? parent->parent() : nullptr;
    if (!root) return;
    // Off until onDragonUp() puts it back, so one drag cannot start inside another.
    EventHandler::removeEvent(mc_.get(), MouseEvent::MOUSE_DOWN, bind(this, &ZBChinese::onDragonDown));
    // Kept so that the listeners come off the same object they were added to, even if the clip has
    // a different parent by then.
    dragRoot_ = Ref<platform::EventDispatcher>(root);
    EventHandler::addEvent(root, MouseEvent::MOUSE_MOVE, bind(this, &ZBChinese::onDragonMove));
    EventHandler::addEvent(root, MouseEvent::MOUSE_UP, bind(this, &ZBChinese::onDragonUp));
    if (auto* d = c("dragon")) d->play();
}

void ZBChinese::onDragonMove(Event& e) {
    auto* me = dynamic_cast<MouseEvent*>(&e);
    DisplayObject* parent = mc_->parent();
    if (!me || !parent) return;
    // Measured in the parent's space, the space dragonFrame() expects; changing the clip's own
    // frame does not shift it.
    const double y = parent->globalToLocal({me->stageX(), me->stageY()}).y;
    mc_->gotoAndStop(dragonFrame(y));
}

void ZBChinese::onDragonUp(Event&) {
    unlistenDrag();
    EventHandler::addEvent(mc_.get(), MouseEvent::MOUSE_DOWN, bind(this, &ZBChinese::onDragonDown));
    if (auto* d = c("dragon")) d->stop();
}

void ZBChinese::unlistenDrag() {
    // The reference is emptied as it is taken, so a second call, such as stop() after a finished
    // drag, does nothing.
    if (auto r = std::exchange(dragRoot_, nullptr)) {
        EventHandler::removeEvent(r.get(), MouseEvent::MOUSE_MOVE, bind(this, &ZBChinese::onDragonMove));
        EventHandler::removeEvent(r.get(), MouseEvent::MOUSE_UP, bind(this, &ZBChinese::onDragonUp));
    }
}

}  // namespace app
