/*
 * Runs three turns, numbered 0 to 2, each pairing a label with a piece through
 * PizzaRules::labelTurns. A press in turn leads from onPick through the label's flight to landed
 * and, 30 frames later, to open, which gives the pair its onTap handler and readies the next
 * label. Touch is switched off at the pick and on again in open. picked_ records the turns taken
 * and steers the hints, while pending_ holds the tapped pair that still waits for restore.
 */
#include "app/math/PizzaLabels.h"

#include "app/core/EventHandler.h"
#include "app/math/DividePizza.h"
#include "app/math/PizzaRules.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/SoundMixer.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace app {
using namespace platform;

namespace {
// Keeps or drops the red channel and drops the other two, so white, 0xFFFFFF, becomes 0xFF0000
// with `red` and 0x000000 without.
ColorTransform valueColour(bool red) {
    ColorTransform c;
    c.redMultiplier = red ? 1 : 0;
    c.greenMultiplier = 0;
    c.blueMultiplier = 0;
    return c;
}
}  // namespace

MovieClip* PizzaLabels::label(int turn) const {
    return part(PizzaRules::labelTurns()[static_cast<std::size_t>(turn)].label);
}

MovieClip* PizzaLabels::piece(int turn) const {
    return part(PizzaRules::labelTurns()[static_cast<std::size_t>(turn)].piece);
}

MovieClip* PizzaLabels::value(int turn) const {
    MovieClip* l = label(turn);
    return l ? l->getChild<MovieClip>("valueMC") : nullptr;
}

void PizzaLabels::setValueRed(int turn, bool red) {
    if (MovieClip* v = value(turn)) v->setColorTransform(valueColour(red));
}

void PizzaLabels::listen(int turn, const BoundMethod& fn) {
    EventHandler::addEvent(label(turn), MouseEvent::MOUSE_DOWN, fn);
    EventHandler::addEvent(piece(turn), MouseEvent::MOUSE_DOWN, fn);
}

void PizzaLabels::unlisten(int turn, const BoundMethod& fn) {
    EventHandler::removeEvent(label(turn), MouseEvent::MOUSE_DOWN, fn);
    EventHandler::removeEvent(piece(turn), MouseEvent::MOUSE_DOWN, fn);
}

// Label and piece share one handler, so the turn is found from the name of the pressed object.
// Callers must test for -1 before they use the result as an index.
int PizzaLabels::turnOfTarget(Event& e) {
    auto* o = dynamic_cast<DisplayObject*>(e.currentTarget());
    return o ? PizzaRules::turnOf(o->name()) : -1;
}

void PizzaLabels::enter() {
    frame_.removeText("labelTF");
    frame_.removeTweens();
    frame_.playSound("labelPizza");
    frame_.showToppings(part("eighth"));
    frame_.showToppingsOnSlices(part("quarter"), 2);
    frame_.showToppingsOnSlices(part("half"), 4);
    for (int t = 0; t < 3; ++t) {
        listen(t, bind(this, &PizzaLabels::onPick));
        if (MovieClip* l = label(t)) {
            l->gotoAndStop(1);
            // Just the first label takes presses now, and open enables the others one by one. The
            // pieces all take them from the start, so one pressed out of turn still reaches onPick
            // and gets its "bloop".
            l->setMouseEnabled(t == 0);
            l->setMouseChildren(false);
        }
        if (MovieClip* p = piece(t)) {
            p->setMouseEnabled(true);
            p->setMouseChildren(false);
        }
        setValueRed(t, false);
    }
    // Turns 1 and 2 start with a transparent value, which open fades in when the turn comes. The
    // value of turn 0 keeps its alpha, as no earlier turn could fade it in.
    for (auto [turn, denominator] : {std::pair{2, "2"}, {1, "8"}}) {
        if (MovieClip* v = value(turn)) {
            if (auto* tf = v->getChild<TextField>("denominatorTF")) tf->setText(denominator);
            v->setAlpha(0);
        }
    }
    picked_ = {};
    pending_ = -1;
    frame_.scheduleHints(0);
    frame_.hideNext();
    frame_.setBackShown(true);
}

// Null once nextTurn is negative, when no turn is left to hint at. hintGoal uses the same turn, so
// the two stay a pair.
DisplayObject* PizzaLabels::hintPiece() const {
    const int t = PizzaRules::nextTurn(picked_);
    return t < 0 ? nullptr : label(t);
}

DisplayObject* PizzaLabels::hintGoal() const {
    const int t = PizzaRules::nextTurn(picked_);
    return t < 0 ? nullptr : piece(t);
}

void PizzaLabels::onPick(Event& e) {
    const int t = turnOfTarget(e);
    if (t < 0 || picked(t)) return;
    frame_.removeTweens(false);
    if (!PizzaRules::inTurn(t, picked_)) {
        frame_.playSound("bloop");
        frame_.scheduleHints(DividePizza::MISS_ORB_S);
        return;
    }
    // The pair is finished with picking; open later listens with onTap in its place.
    unlisten(t, bind(this, &PizzaLabels::onPick));
    frame_.playSound("paper");
    MovieClip* l = label(t);
    MovieClip* p = piece(t);
    if (l && p) {
        TweenVars v;
        v.x = p->x();
        v.y = p->y();
        // With 0.5 s of delay and 1 s of flight, landed runs about 1.5 s after the press.
        v.delay = FLY_DELAY_S;
        v.onComplete = bind(this, &PizzaLabels::landed, t);
        Tween::to(l, FLY_S, v);
        l->gotoAndStop("select");
    }
    // Falls at 0.6 s, ahead of the landing at 1.5 s, so it does not cut off the fraction's name
    // that landed plays.
    Tween::delayedCall(HUSH_S, bind(this, &PizzaLabels::hush));
    frame_.disableTouchScreen();
    // Set at the press and not at the landing, so a hint asked for from now on points to the next
    // turn.
    picked_[static_cast<std::size_t>(t)] = true;
    if (t < 2)
        frame_.scheduleHints(DividePizza::MISS_ORB_S);
    else
        frame_.showNextLater();
}

void PizzaLabels::hush() { SoundMixer::stopAll(); }

void PizzaLabels::landed(int t) {
    Tween::delayedCallFrames(OPEN_FRAMES, bind(this, &PizzaLabels::open, t));
    DividePizza::glow(label(t));
    DividePizza::glow(piece(t));
    setValueRed(t, true);
    frame_.playSound({PizzaRules::labelTurns()[static_cast<std::size_t>(t)].fraction, "bell"});
}

void PizzaLabels::open(int t) {
    frame_.enableTouchScreen();
    for (int i = 0; i < 3; ++i) setValueRed(i, false);
    DividePizza::unglow(label(t));
    DividePizza::unglow(piece(t));
    listen(t, bind(this, &PizzaLabels::onTap));
    if (MovieClip* l = label(t)) {
        l->setMouseEnabled(true);
        l->setMouseChildren(false);
    }
    // Turn 2 is the last and has no label after it to enable.
    if (t < 2) {
        if (MovieClip* l = label(t + 1)) l->setMouseEnabled(true);
        if (MovieClip* v = value(t + 1)) {
            v->setAlpha(0);
            TweenVars fade;
            fade.alpha = 1;
            Tween::to(v, VALUE_FADE_S, fade);
        }
    }
}

void PizzaLabels::onTap(Event& e) {
    const int t = turnOfTarget(e);
    if (t < 0) return;
    frame_.removeTweens(false);
    if (MovieClip* l = label(t)) l->setMouseEnabled(false);
    if (MovieClip* p = piece(t)) p->setMouseEnabled(false);
    frame_.playSound(PizzaRules::labelTurns()[static_cast<std::size_t>(t)].fraction);
    DividePizza::glow(label(t));
    DividePizza::glow(piece(t));
    setValueRed(t, true);
    // Another pair may still be lit from a tap less than 30 frames ago, so it is put right first.
    // pending_ is set afterwards because restore resets it to -1.
    if (pending_ >= 0) restore(pending_);
    pending_ = t;
    Tween::delayedCallFrames(RESTORE_FRAMES, bind(this, &PizzaLabels::restore, t));
}

void PizzaLabels::restore(int t) {
    // onTap can call this ahead of time. The call still waiting for the same turn is then dropped,
    // as it would clear pending_ under a newer tap.
    Tween::killDelayedCallsTo(bind(this, &PizzaLabels::restore, t));
    pending_ = -1;
    if (MovieClip* l = label(t)) l->setMouseEnabled(true);
    if (MovieClip* p = piece(t)) p->setMouseEnabled(true);
    DividePizza::unglow(label(t));
    DividePizza::unglow(piece(t));
    setValueRed(t, false);
}

}  // namespace app
