/*
 * Rebuilds the chosen cut silently and lets presses on the slices eat it. Entry places the slices
 * from the frame's slicePositions and replays the cutting steps for its division, so both must
 * have been set before. A press reaches onSlice, which asks PizzaRules for the whole bite, marks
 * its slices in eaten_, lowers remaining_ and starts the smoke and the shake. submitRemaining then
 * shows and speaks the share left, and at zero it closes the scene.
 */
#include "app/math/PizzaEating.h"

#include "app/core/EventHandler.h"
#include "app/math/DividePizza.h"
#include "app/math/PizzaCutting.h"
#include "app/math/PizzaRules.h"
#include "platform/core/Trace.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/SoundMixer.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace app {
using namespace platform;

namespace {
constexpr const char* TEXTS[3] = {"numTF", "denomTF", "remTF"};
std::string sliceName(int n) { return "slice" + std::to_string(n); }

// Adds 255 to the red channel, so black text, 0x000000, shows as 0xFF0000.
ColorTransform red() {
    ColorTransform c;
    c.redOffset = 255;
    return c;
}

// Parks a smoke clip, hidden and deaf to the mouse, on frame 1 until onSlice shows and plays it. A
// null clip is skipped.
void rest(MovieClip* smoke) {
    if (!smoke) return;
    smoke->gotoAndStop(1);
    smoke->setMouseEnabled(false);
    smoke->setMouseChildren(false);
    smoke->setVisible(false);
}
}  // namespace

void PizzaEating::enter() {
    frame_.removeText("labelTF");
    frame_.removeTweens();
    for (int n = 1; n <= PizzaRules::SLICES; ++n) {
        MovieClip* s = part(sliceName(n));
        if (s) {
            const Point p = frame_.slicePositions()[static_cast<std::size_t>(n - 1)];
            // Starts from the recorded place, not the current one: a recorded x of 300 gives 260
            // before the cut's offsets are added.
            s->setX(p.x - SHIFT_LEFT);
            s->setY(p.y);
            frame_.showToppings(s);
            s->setMouseChildren(false);
            EventHandler::addEvent(s, MouseEvent::MOUSE_DOWN, bind(this, &PizzaEating::onSlice));
        }
        rest(frame_.rootClip("smoke8" + std::to_string(n)));
    }
    if (PizzaRules::cutSteps(frame_.division()) == 0) trace("DividePizza: scene 6 entered with no cut chosen");
    // Has to follow the placing above, because cutStep adds to the current positions. With no cut
    // chosen the loop does not run and the slices stay uncut.
    for (int k = 1; k <= PizzaRules::cutSteps(frame_.division()); ++k) PizzaCutting::cutStep(frame_, k, true);
    SoundMixer::stopAll();
    frame_.playSound("eatPizza");
    frame_.disableTouchScreen();
    for (const char* s : {"smoke41", "smoke42", "smoke43", "smoke44", "smoke21", "smoke22"}) rest(frame_.rootClip(s));
    frame_.orbAt(DividePizza::CENTRE_OF_PIZZA);
    frame_.hideNext();
    frame_.setBackShown(true);
    if (MovieClip* line = frame_.rootClip("redLine")) line->setVisible(false);
    // Counted in eighths whatever the cut, so a bite of two eighths takes it from 8 to 6.
    remaining_ = 8;
    eaten_ = {};
    Point at{0, 0};
    if (MovieClip* p = pizza()) at = {p->x(), p->y()};
    frame_.makeText("remTF", 146, 0x000000, {at.x + 267, at.y - 83}, 96, 200)->setText("1");
    frame_.makeText("denomTF", 73, 0x000000, {at.x + 264, at.y + 10}, 96);
    frame_.makeText("numTF", 73, 0x000000, {at.x + 264, at.y - 72}, 96);
}

void PizzaEating::onSlice(Event& e) {
    auto* s = dynamic_cast<MovieClip*>(e.currentTarget());
    if (!s) return;
    int n = 0;
    for (int i = 1; i <= PizzaRules::SLICES; ++i)
        if (s->name() == sliceName(i)) n = i;
    if (n == 0 || eaten_[static_cast<std::size_t>(n - 1)]) return;
    const PizzaRules::Bite bite = PizzaRules::bite(frame_.division(), n);
    if (bite.slices.empty()) return;
    frame_.removeTweens(false, true);
    // One press takes every slice of the piece. With all of them marked, a later press on any of
    // them returns early above and nothing is subtracted twice.
    for (int i : bite.slices) {
        eaten_[static_cast<std::size_t>(i - 1)] = true;
        if (MovieClip* gone = part(sliceName(i))) gone->setVisible(false);
    }
    remaining_ -= bite.eighths;
    if (MovieClip* smoke = frame_.rootClip(bite.smoke)) {
        smoke->setVisible(true);
        smoke->gotoAndPlay(1);
        EventHandler::addEvent(smoke, Event::ENTER_FRAME, bind(this, &PizzaEating::smokeFrame));
    }
    if (MovieClip* line = frame_.rootClip("redLine")) line->setColorTransform(red());
    MovieClip* p = pizza();
    DividePizza::glow(p);
    frame_.disableTouchScreen();
    if (p) {
        // The shake waits 0.2 s, moves 10 to the left in 0.2 s and returns in another 0.2 s. The
        // starting x goes along to shakeBack, so a pizza at 300 goes to 290 and back to 300.
        const double x = p->x();
        TweenVars v;
        v.x = x - SHAKE;
        v.delay = SHAKE_S;
        v.onComplete = bind(this, &PizzaEating::shakeBack, x);
        Tween::to(p, SHAKE_S, v);
    }
    // Comes after the glow, because with nothing left it takes the glow off again.
    submitRemaining("scratch");
}

void PizzaEating::shakeBack(double x) {
    TweenVars v;
    v.x = x;
    Tween::to(pizza(), SHAKE_S, v);
}

// Called on each frame of the smoke but idle until the last one. It then takes itself off and
// removes the clip from its parent, so the puff plays once.
void PizzaEating::smokeFrame(Event& e) {
    auto* smoke = dynamic_cast<MovieClip*>(e.currentTarget());
    if (!smoke || smoke->currentFrame() < smoke->totalFrames()) return;
    EventHandler::removeEvent(smoke, Event::ENTER_FRAME, bind(this, &PizzaEating::smokeFrame));
    smoke->stop();
    if (smoke->parent()) smoke->parent()->removeChild(smoke);
}

void PizzaEating::submitRemaining(const std::string& first) {
    const PizzaRules::Share share = PizzaRules::shareLeft(remaining_, frame_.division());
    TextField* rem = frame_.text("remTF");
    if (rem) rem->setText("");
    MovieClip* line = frame_.rootClip("redLine");
    if (line) line->setVisible(true);
    if (TextField* t = frame_.text("numTF")) t->setText(share.numerator);
    if (TextField* t = frame_.text("denomTF")) t->setText(share.denominator);
    for (const char* name : TEXTS)
        if (TextField* t = frame_.text(name)) t->setColorTransform(red());
    // The bite's own sound first, then the share (the clean-up before it stopped every sound).
    frame_.playSound({first, share.sound});
    // From here on only the last bite counts: remTF, emptied above, gets the closing text and the
    // line is hidden. The red stays for 2 s more; after earlier bites it is not taken back.
    if (remaining_ > 0) return;
    if (rem) rem->setText(share.whole);
    if (line) line->setVisible(false);
    Tween::delayedCall(COLOURS_BACK_S, bind(this, &PizzaEating::coloursBack));
    DividePizza::unglow(pizza());
    frame_.showNextLater();
}

void PizzaEating::coloursBack() {
    for (const char* name : TEXTS)
        if (TextField* t = frame_.text(name)) t->setColorTransform(ColorTransform{});
}

}  // namespace app
