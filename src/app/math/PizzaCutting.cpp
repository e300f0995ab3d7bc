/*
 * Plays the cutting scene from three buttons, for divisions 2, 4 and 8. On entry the resting place
 * of each slice is stored in the frame's slicePositions, which PizzaEating reads later. A press
 * first undoes the former cut, then schedules the steps that push the slices apart and the sound
 * about equal pieces. The chosen division is left in the frame, where the eating scene finds it.
 */
#include "app/math/PizzaCutting.h"

#include "app/core/EventHandler.h"
#include "app/math/DividePizza.h"
#include "app/math/PizzaRules.h"
#include "app/math/SoundStrip.h"
#include "platform/events/MouseEvent.h"
#include "platform/tween/Tween.h"

namespace app {
using namespace platform;

namespace {
constexpr int DIVISIONS[3] = {2, 4, 8};
std::string buttonName(int division) { return "button" + std::to_string(division); }
std::string sliceName(int n) { return "slice" + std::to_string(n); }
}  // namespace

void PizzaCutting::enter() {
    frame_.removeTweens();
    frame_.slicePositions() = {};
    frame_.playSound("cutPizza");
    for (int n = 1; n <= PizzaRules::SLICES; ++n) {
        MovieClip* s = part(sliceName(n));
        if (!s) continue;
        frame_.showToppings(s);
        frame_.slicePositions()[static_cast<std::size_t>(n - 1)] = {s->x(), s->y()};
    }
    for (int d : DIVISIONS) {
        MovieClip* b = part(buttonName(d));
        if (!b) continue;
        EventHandler::addEvent(b, MouseEvent::MOUSE_DOWN, bind(this, &PizzaCutting::onButton));
        b->gotoAndStop("_up");
        b->setMouseChildren(false);
        b->setMouseEnabled(true);
    }
    frame_.swayingOrb(part(buttonName(2)), SWAY);
    frame_.hideNext();
    frame_.setBackShown(true);
    frame_.makeText("labelTF", 46, 0xFFFFFF, {130, 660}, 500);
}

// Goes back to the positions recorded on entry instead of subtracting offsets, so it works after
// one step, several or none.
void PizzaCutting::undoCut() {
    for (int d : DIVISIONS)
        if (MovieClip* b = part(buttonName(d))) b->gotoAndStop("_up");
    frame_.removeTweens();
    if (SoundStrip* s = frame_.strip()) s->stop();
    for (int n = 1; n <= PizzaRules::SLICES; ++n) {
        if (MovieClip* s = part(sliceName(n))) {
            const Point p = frame_.slicePositions()[static_cast<std::size_t>(n - 1)];
            s->setX(p.x);
            s->setY(p.y);
        }
    }
}

void PizzaCutting::onButton(Event& e) {
    auto* pressed = dynamic_cast<MovieClip*>(e.currentTarget());
    if (!pressed) return;
    int division = 0;
    for (int d : DIVISIONS)
        if (pressed->name() == buttonName(d)) division = d;
    if (division == 0) return;
    // Has to come before the new steps, because cutStep adds to the current positions and needs
    // the slices at rest.
    undoCut();
    // The button of the current cut goes dead and the other two come alive, so a cut is not chosen
    // twice in a row.
    for (int d : DIVISIONS)
        if (MovieClip* b = part(buttonName(d))) b->setMouseEnabled(b != pressed);
    if (TextField* t = frame_.text("labelTF")) t->setText(PizzaRules::cutName(division));
    // Steps count from 1, the times from 0: of two steps, the first runs after 0.5 s and the
    // second after 1.0 s. cutSteps must not exceed 3, the size of STEP_AT_S.
    for (int k = 1; k <= PizzaRules::cutSteps(division); ++k)
        Tween::delayedCall(STEP_AT_S[k - 1], bind(this, &PizzaCutting::stepDue, k));
    Tween::delayedCall(PizzaRules::equalDelay(division), bind(this, &PizzaCutting::equalDue, division));
    frame_.showNextNow();
    pressed->gotoAndStop("_select");
    frame_.setDivision(division);
}

// The offsets are relative, so steps add up and running one twice moves the slices twice.
// PizzaEating calls this with `quiet` set to rebuild the cut at once.
void PizzaCutting::cutStep(DividePizza& frame, int step, bool quiet) {
    for (int n = 1; n <= PizzaRules::SLICES; ++n) {
        if (MovieClip* s = frame.pizzaClip(sliceName(n))) {
            const Point d = PizzaRules::cutOffset(step, n);
            s->setX(s->x() + d.x);
            s->setY(s->y() + d.y);
        }
    }
    if (!quiet) frame.playSound("scratch");
}

void PizzaCutting::stepDue(int step) { cutStep(frame_, step, false); }

void PizzaCutting::equalDue(int division) { frame_.playSound(PizzaRules::equalSound(division)); }

}  // namespace app
