/*
 * Lets a set of pieces be put into their cups in two ways and then shows them as one whole. A drag
 * runs from onPiece to dropIntoCup, or to strayDrop when released elsewhere; a tap on a cup runs
 * through onCup, which sends the piece there by itself. Both ways set the piece's flag in in_, and
 * the last one to go in starts wholeAnimation. That schedules moveTogether and moveApart, and
 * apartDone then arms the replay. Clips are found by name, a cup being its piece's name plus
 * "Cup".
 */
#include "app/math/PizzaPieceSet.h"

#include <array>

#include "app/core/EventHandler.h"
#include "app/math/DividePizza.h"
#include "app/math/PizzaRules.h"
#include "platform/events/MouseEvent.h"
#include "platform/tween/Tween.h"

namespace app {
using namespace platform;

// Each set covers eight slices: two halves with 4 each here, four quarters with 2 each below.
PizzaPieceSet::Spec PizzaPieceSet::halves() { return {{"leftHalf", "rightHalf"}, 4, true}; }

PizzaPieceSet::Spec PizzaPieceSet::quarters() { return {{"quarter1", "quarter2", "quarter3", "quarter4"}, 2, false}; }

// in_ takes its size from spec_ and not from the parameter, which has been moved from by then.
// This relies on spec_ being declared before in_.
PizzaPieceSet::PizzaPieceSet(DividePizza& frame, Spec spec)
    : PizzaScene(frame), spec_(std::move(spec)), in_(spec_.pieces.size(), false) {}

int PizzaPieceSet::indexOf(const std::string& piece) const {
    for (std::size_t i = 0; i < spec_.pieces.size(); ++i)
        if (spec_.pieces[i] == piece) return static_cast<int>(i);
    return -1;
}

// A name outside the set counts as not in, so callers that go on to index in_ need a known name.
bool PizzaPieceSet::in(const std::string& piece) const {
    const int i = indexOf(piece);
    return i >= 0 && in_[static_cast<std::size_t>(i)];
}

int PizzaPieceSet::countIn() const {
    int n = 0;
    for (bool b : in_) n += b ? 1 : 0;
    return n;
}

MovieClip* PizzaPieceSet::cupOf(const std::string& piece) const { return part(piece + "Cup"); }

// Cuts the last three letters: "leftHalfCup" has 11 and gives the 8 of "leftHalf". A name without
// the ending, or whose piece is not in the set, gives an empty string.
std::string PizzaPieceSet::pieceOfCup(const std::string& cup) const {
    if (!cup.ends_with("Cup")) return "";
    const std::string piece = cup.substr(0, cup.size() - 3);
    return indexOf(piece) >= 0 ? piece : "";
}

// Quarters are numbered from 1 by the rules, so 3 means pieces[2], "quarter3", and 0 or less means
// none is left. For halves the rule is told only about the right one, so the name returned may
// already be in; the hint methods test for that.
std::string PizzaPieceSet::nextPiece() const {
    if (spec_.halves) return PizzaRules::nextHalf(in("rightHalf"));
    std::array<bool, 4> flags{};
    for (std::size_t i = 0; i < 4 && i < in_.size(); ++i) flags[i] = in_[i];
    const int q = PizzaRules::nextQuarter(flags);
    return q > 0 ? spec_.pieces[static_cast<std::size_t>(q - 1)] : "";
}

DisplayObject* PizzaPieceSet::hintPiece() const {
    const std::string n = nextPiece();
    return n.empty() || in(n) ? nullptr : part(n);
}

DisplayObject* PizzaPieceSet::hintGoal() const {
    const std::string n = nextPiece();
    return n.empty() || in(n) ? nullptr : cupOf(n);
}

// Depends on countIn for quarters, so a piece must be flagged in in_ before this is asked.
std::string PizzaPieceSet::inSound() const { return spec_.halves ? "halves1" : PizzaRules::quarterSound(countIn()); }

std::string PizzaPieceSet::allInSound() const { return spec_.halves ? "halves2" : "quarter4"; }

void PizzaPieceSet::enter() {
    frame_.removeTweens();
    for (const std::string& name : spec_.pieces) frame_.showToppingsOnSlices(part(name), spec_.slices);
    frame_.scheduleHints(0);
    for (const std::string& name : spec_.pieces) {
        MovieClip* piece = part(name);
        MovieClip* cup = cupOf(name);
        if (!piece) continue;
        if (cup) {
            // Tween::from starts the piece at its cup and ends at its present place, so the pieces
            // slide out of their cups over 10 frames.
            TweenVars v;
            v.x = cup->x();
            v.y = cup->y();
            v.useFrames = true;
            if (spec_.halves && name == "leftHalf") v.onComplete = bind(this, &PizzaPieceSet::slideDone, name);
            Tween::from(piece, SLIDE_FRAMES, v);
            EventHandler::addEvent(cup, MouseEvent::MOUSE_DOWN, bind(this, &PizzaPieceSet::onCup));
        }
        EventHandler::addEvent(piece, MouseEvent::MOUSE_DOWN, bind(this, &PizzaPieceSet::onPiece));
        piece->setMouseEnabled(true);
        piece->setMouseChildren(false);
    }
    // Quarters speak after the same 10 frames as the slide; for halves the end of the left half's
    // slide does it.
    if (!spec_.halves) Tween::delayedCallFrames(SLIDE_FRAMES, bind(this, &PizzaPieceSet::setSound));
    frame_.hideNext();
    frame_.setBackShown(true);
}

// Takes off the release listeners that are still on if the scene is left in the middle of a drag.
void PizzaPieceSet::leave() {
    stopListeningForRelease(bind(this, &PizzaPieceSet::strayDrop));
    for (const std::string& name : spec_.pieces)
        if (MovieClip* cup = cupOf(name))
            EventHandler::removeEvent(cup, MouseEvent::MOUSE_UP, bind(this, &PizzaPieceSet::dropIntoCup));
}

void PizzaPieceSet::slideDone(std::string) { setSound(); }

void PizzaPieceSet::setSound() { frame_.playSound(spec_.halves ? "halves" : "quarters"); }

// Once a piece is in, neither dragging it nor tapping its cup may count again. The piece's press
// is then free for replay.
void PizzaPieceSet::detachPiece(const std::string& name) {
    if (MovieClip* piece = part(name))
        EventHandler::removeEvent(piece, MouseEvent::MOUSE_DOWN, bind(this, &PizzaPieceSet::onPiece));
    if (MovieClip* cup = cupOf(name))
        EventHandler::removeEvent(cup, MouseEvent::MOUSE_DOWN, bind(this, &PizzaPieceSet::onCup));
}

void PizzaPieceSet::onPiece(Event& e) {
    auto* piece = dynamic_cast<MovieClip*>(e.currentTarget());
    MovieClip* p = pizza();
    if (!piece || !p || frame_.dragged() || in(piece->name())) return;
    frame_.removeTweens(false);
    frame_.startDrag(piece);
    // The dragged piece lies under the pointer and would take the release itself; with its mouse
    // off, the cup below gets it.
    piece->setMouseEnabled(false);
    // The last child index is drawn on top, so the piece passes over the others.
    p->setChildIndex(piece, p->numChildren() - 1);
    if (MovieClip* cup = cupOf(piece->name()))
        EventHandler::addEvent(cup, MouseEvent::MOUSE_UP, bind(this, &PizzaPieceSet::dropIntoCup));
    listenForRelease(bind(this, &PizzaPieceSet::strayDrop));
    frame_.playSound("click");
}

// Ends a drag for both outcomes. `cup` may be null when no piece is being dragged.
void PizzaPieceSet::endDrag(MovieClip* cup) {
    if (cup) EventHandler::removeEvent(cup, MouseEvent::MOUSE_UP, bind(this, &PizzaPieceSet::dropIntoCup));
    stopListeningForRelease(bind(this, &PizzaPieceSet::strayDrop));
    frame_.stopDrag();
}

void PizzaPieceSet::dropIntoCup(Event& e) {
    auto* cup = dynamic_cast<MovieClip*>(e.currentTarget());
    DisplayObject* piece = frame_.dragged();
    // A release on a cup of another piece changes nothing here, so the drag is left for strayDrop
    // to end.
    if (!cup || !piece || pieceOfCup(cup->name()) != piece->name()) return;
    // Taking the release listeners off here keeps the bubbling release from also being a stray drop.
    endDrag(cup);
    detachPiece(piece->name());
    piece->setX(cup->x());
    piece->setY(cup->y());
    // Must precede allIn and inSound, which both count the flags.
    in_[static_cast<std::size_t>(indexOf(piece->name()))] = true;
    if (!allIn()) {
        frame_.playSound({"bell", inSound()});
        frame_.scheduleHints(DividePizza::MISS_ORB_S);
        return;
    }
    frame_.showNextLater();
    wholeAnimation(true);
}

void PizzaPieceSet::strayDrop(Event&) {
    DisplayObject* piece = frame_.dragged();
    // The piece was fetched first because endDrag stops the drag, and its name is needed to find
    // the cup that listens.
    endDrag(piece ? cupOf(piece->name()) : nullptr);
    if (!piece) return;
    // No new drag may begin during the 1 s flight back to where the drag started; backDone allows
    // it again.
    piece->setMouseEnabled(false);
    TweenVars v;
    v.x = frame_.dragPos().x;
    v.y = frame_.dragPos().y;
    v.onComplete = bind(this, &PizzaPieceSet::backDone, piece->name());
    Tween::to(piece, FLIGHT_S, v);
    frame_.scheduleHints(DividePizza::MISS_ORB_S);
}

// A tap on the cup can put the piece in while it is flying back, and in that case it stays
// disabled here.
void PizzaPieceSet::backDone(std::string name) {
    if (MovieClip* piece = part(name); piece && !in(name)) piece->setMouseEnabled(true);
}

void PizzaPieceSet::onCup(Event& e) {
    auto* cup = dynamic_cast<MovieClip*>(e.currentTarget());
    MovieClip* p = pizza();
    const std::string name = cup ? pieceOfCup(cup->name()) : "";
    MovieClip* piece = part(name);
    if (!piece || !p || in(name) || frame_.dragged() == piece) return;
    frame_.removeTweens(false);
    detachPiece(name);
    p->setChildIndex(piece, p->numChildren() - 1);
    DividePizza::glow(piece);
    // Flagged at the tap and not on arrival, so the count, the sound and the hints already include
    // the piece in flight.
    in_[static_cast<std::size_t>(indexOf(name))] = true;
    piece->setMouseEnabled(false);
    TweenVars v;
    v.x = cup->x();
    v.y = cup->y();
    if (!allIn()) {
        frame_.scheduleHints(DividePizza::MISS_ORB_S);
        frame_.playSound({"bell", inSound()});
        v.onComplete = bind(this, &PizzaPieceSet::flightDone, name);
        Tween::to(piece, FLIGHT_S, v);
        return;
    }
    // The last piece needs no flightDone: it arrives after 1 s, and moveTogether takes the glow
    // off all of them at 1.1 s.
    Tween::to(piece, FLIGHT_S, v);
    frame_.showNextLater();
    wholeAnimation(true);
}

void PizzaPieceSet::flightDone(std::string name) {
    // The glow goes, unless the rest of the set went in meanwhile: then all glow into the whole.
    if (!allIn()) DividePizza::unglow(part(name));
    frame_.enableTouchScreen();
}

void PizzaPieceSet::wholeAnimation(bool afterBell) {
    if (afterBell)
        frame_.playSound({"bell", allInSound()});
    else
        frame_.playSound(allInSound());
    // Disarms the replay and takes its listeners off, so a press during the animation does not
    // start a second one; apartDone puts both back.
    replayArmed_ = false;
    for (const std::string& name : spec_.pieces) {
        MovieClip* piece = part(name);
        if (!piece) continue;
        EventHandler::removeEvent(piece, MouseEvent::MOUSE_DOWN, bind(this, &PizzaPieceSet::replay));
        DividePizza::glow(piece);
        piece->setMouseEnabled(true);
    }
    // Together runs from 1.1 to 1.6 s, the whole then rests for a second, and apart runs from 2.6
    // to 3.1 s.
    Tween::delayedCall(TOGETHER_AT_S, bind(this, &PizzaPieceSet::moveTogether));
    Tween::delayedCall(APART_AT_S, bind(this, &PizzaPieceSet::moveApart));
}

void PizzaPieceSet::moveTogether() {
    for (const std::string& name : spec_.pieces) {
        MovieClip* piece = part(name);
        MovieClip* cup = cupOf(name);
        if (!piece || !cup) continue;
        DividePizza::unglow(piece);
        const Point step = PizzaRules::stepToMiddle(name);
        TweenVars v;
        // Measured from the cup and not from the piece's present place, so repeated replays do not
        // drift.
        v.x = cup->x() + step.x;
        v.y = cup->y() + step.y;
        Tween::to(piece, MOVE_S, v);
    }
}

void PizzaPieceSet::moveApart() {
    for (std::size_t i = 0; i < spec_.pieces.size(); ++i) {
        MovieClip* piece = part(spec_.pieces[i]);
        MovieClip* cup = cupOf(spec_.pieces[i]);
        if (!piece || !cup) continue;
        TweenVars v;
        v.x = cup->x();
        v.y = cup->y();
        // Only the last piece reports the end, so apartDone runs once for the set and not once per
        // piece.
        if (i + 1 == spec_.pieces.size()) v.onComplete = bind(this, &PizzaPieceSet::apartDone);
        Tween::to(piece, MOVE_S, v);
    }
}

void PizzaPieceSet::apartDone() {
    replayArmed_ = true;
    for (const std::string& name : spec_.pieces)
        if (MovieClip* piece = part(name))
            EventHandler::addEvent(piece, MouseEvent::MOUSE_DOWN, bind(this, &PizzaPieceSet::replay));
}

void PizzaPieceSet::replay(Event&) {
    if (!replayArmed_) return;
    // Without the bell, which belongs to a piece going in.
    wholeAnimation(false);
}

}  // namespace app
