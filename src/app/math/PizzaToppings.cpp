/*
 * Runs the topping scene: enter() fades the pizza in and arms the toppings, drag() picks one up,
 * and dragUp() puts it on the pizza and records its name. The frame owns the dragged piece and the
 * list of names, and the release listeners exist only from a press to its release or to leave().
 */
#include "app/math/PizzaToppings.h"

#include "app/core/EventHandler.h"
#include "app/math/DividePizza.h"
#include "app/math/SoundStrip.h"
#include "platform/events/MouseEvent.h"
#include "platform/tween/Tween.h"

namespace app {
using namespace platform;

void PizzaToppings::enter() {
    frame_.removeTweens();
    MovieClip* p = pizza();
    if (p) p->setAlpha(0);
    if (SoundStrip* s = frame_.strip()) s->stop();
    frame_.playSound("makeApizza");
    if (p) {
        TweenVars v;
        v.alpha = 1;
        Tween::to(p, FADE_IN_S, v);
    }
    // Entering again starts a new drop order.
    frame_.toppings().clear();
    for (const char* t : TOPPINGS) {
        if (MovieClip* c = part(t)) {
            c->setMouseChildren(false);
            EventHandler::addEvent(c, MouseEvent::MOUSE_DOWN, bind(this, &PizzaToppings::drag));
        }
    }
    frame_.swayingOrb(part(TOPPINGS[0]), SWAY);
    frame_.setBackShown(false);
    frame_.showNextNow();
}

void PizzaToppings::leave() { stopListeningForRelease(bind(this, &PizzaToppings::dragUp)); }

void PizzaToppings::drag(Event& e) {
    auto* topping = dynamic_cast<MovieClip*>(e.currentTarget());
    MovieClip* p = pizza();
    // One topping at a time: a press is ignored while the frame still holds another.
    if (!topping || !p || frame_.dragged()) return;
    frame_.removeTweens();
    // The last child index is drawn on top, so the topping passes over the rest of the pizza.
    p->setChildIndex(topping, p->numChildren() - 1);
    // Not switched back on here, so a topping can be picked up only once.
    topping->setMouseEnabled(false);
    frame_.startDrag(topping);
    listenForRelease(bind(this, &PizzaToppings::dragUp));
    frame_.playSound("click");
}

void PizzaToppings::dragUp(Event&) {
    // Read before stopDrag(), after which the frame need no longer know the piece.
    DisplayObject* topping = frame_.dragged();
    stopListeningForRelease(bind(this, &PizzaToppings::dragUp));
    frame_.stopDrag();
    if (!topping) return;
    // Slices hold their own copies under the topping's name; raising alpha reveals the copy in
    // each slice that has one, while the dragged original is hidden below.
    if (MovieClip* circle = part("pizzaCircle")) {
        for (int s = 1; s <= 8; ++s)
            if (auto* slice = circle->getChild<DisplayObjectContainer>("slice" + std::to_string(s)))
                if (DisplayObject* c = slice->getChildByName(topping->name())) c->setAlpha(1);
    }
    frame_.toppings().push_back(topping->name());
    topping->setVisible(false);
    frame_.playSound("bell");
}

}  // namespace app
