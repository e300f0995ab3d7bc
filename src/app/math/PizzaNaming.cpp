/*
 * Waits for the pizza's animation to finish, then lets three pieces and their fractions speak when
 * pressed. A frame listener put on the pizza at entry stays idle until the last frame; there it
 * removes itself, creates the orbs and gives the clips their press handler. PIECES and orbs_ share
 * one index, which ties a pressed clip to its sound and its orb.
 */
#include "app/math/PizzaNaming.h"

#include "app/core/EventHandler.h"
#include "app/core/SparkleGenerator.h"
#include "app/math/DividePizza.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/SoundMixer.h"

namespace app {
using namespace platform;

// The eighth's orb is the frame's `sg`, the quarter's `sg2`, the half's `sg3`.
const PizzaNaming::Piece PizzaNaming::PIECES[3] = {{"rightHalf_mc", "half_mc", "oneHalf7"},
                                                   {"tr_mc", "quarter_mc", "oneFourth7"},
                                                   {"slice_mc", "eighth_mc", "oneEighth7"}};

void PizzaNaming::enter() {
    frame_.removeTweens();
    frame_.playSound("pizza");
    frame_.showToppingsOnSlices(part("rightHalf_mc"), 4);
    frame_.showToppingsOnSlices(part("tr_mc"), 2);
    frame_.showToppings(part("slice_mc"));
    frame_.hideNext();
    frame_.setBackShown(false);
    if (MovieClip* p = pizza()) {
        // Keeps presses from the pieces while the animation runs; pizzaFrame lifts this at the
        // end.
        p->setMouseChildren(false);
        EventHandler::addEvent(p, Event::ENTER_FRAME, bind(this, &PizzaNaming::pizzaFrame));
    }
}

// Matters when the scene is left before the animation ends; after that pizzaFrame has already
// taken the listener off.
void PizzaNaming::leave() {
    if (MovieClip* p = pizza()) EventHandler::removeEvent(p, Event::ENTER_FRAME, bind(this, &PizzaNaming::pizzaFrame));
}

void PizzaNaming::pizzaFrame(Event&) {
    MovieClip* p = pizza();
    if (!p || p->currentFrame() < p->totalFrames()) return;
    EventHandler::removeEvent(p, Event::ENTER_FRAME, bind(this, &PizzaNaming::pizzaFrame));
    p->stop();
    done_ = true;
    // Counting down creates the eighth's orb first and the half's last, while each is stored under
    // its index in PIECES.
    for (int i = 2; i >= 0; --i) orbs_[i] = frame_.extraOrb(part(PIECES[i].fraction));
    p->setMouseChildren(true);
    for (const Piece& piece : PIECES) {
        for (const char* name : {piece.piece, piece.fraction}) {
            if (MovieClip* c = part(name)) {
                c->setMouseChildren(false);
                c->setMouseEnabled(true);
                EventHandler::addEvent(c, MouseEvent::MOUSE_DOWN, bind(this, &PizzaNaming::onPiece));
            }
        }
    }
    frame_.showNextLater();
}

void PizzaNaming::onPiece(Event& e) {
    auto* c = dynamic_cast<DisplayObject*>(e.currentTarget());
    if (!c) return;
    for (int i = 0; i < 3; ++i) {
        if (c->name() != PIECES[i].piece && c->name() != PIECES[i].fraction) continue;
        // Cuts off a name still being spoken, so that quick taps do not talk over each other.
        SoundMixer::stopAll();
        if (orbs_[i]) frame_.dropHint(orbs_[i]);
        frame_.playSound(PIECES[i].sound);
        return;
    }
}

}  // namespace app
