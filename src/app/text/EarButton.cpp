/*
 * Drives a two-frame ear clip whose press starts its paragraph's read. init arms the clip, pressed
 * shows the second frame and calls ReadBtn::readCall, and reset restores the look and mouse input
 * without touching the listener.
 */
#include "app/text/EarButton.h"

#include "app/core/EventHandler.h"
#include "app/text/ReadBtn.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "platform/timeline/MovieClip.h"

namespace app {

using namespace platform;

namespace {

// A stand-in ear: a round button whose art lies left of its origin, darker when pressed.
Ref<DisplayObject> disc(std::uint32_t colour) {
    Ref<Sprite> s = make<Sprite>();
    s->graphics().beginFill(colour, 1);
    s->graphics().drawCircle(-14, 12, 12);
    s->graphics().endFill();
    return s;
}

Ref<MovieClip> standIn() {
    auto tl = std::make_shared<Timeline>();
    tl->frames(2);
    // The two placements share a layer and cover one frame apiece, so gotoAndStop swaps the discs.
    tl->place(0, Placement{1, 1, "idle", [] { return disc(0x3399FF); }, {}});
    tl->place(0, Placement{2, 2, "down", [] { return disc(0x1A4D80); }, {}});
    return make<MovieClip>(tl);
}

}  // namespace

EarButton::EarButton(ReadBtn& rb) : ReadBtnControl(rb, "EarBtn", standIn) {
    mc_->setScale(kScale);
    mc_->setButtonMode(true);
}

void EarButton::init() {
    mc_->gotoAndStop(1);
    EventHandler::addEvent(mc_.get(), MouseEvent::MOUSE_DOWN, bind(this, &EarButton::pressed));
    mc_->setMouseEnabled(true);
}

void EarButton::onDown() {
    // Mouse input goes off along with the listener, so init has to restore both.
    mc_->setMouseEnabled(false);
    EventHandler::removeEvent(mc_.get(), MouseEvent::MOUSE_DOWN, bind(this, &EarButton::pressed));
}

void EarButton::pressed(MouseEvent& e) {
    // Keeps this object alive should the read drop the last other reference to it.
    Ref<EarButton> hold(this);
    mc_->gotoAndStop(2);
    // Face and mouse state are set before readCall, so a reset made during that call is not
    // overwritten.
    mc_->setMouseEnabled(false);
    if (ReadBtn* rb = readBtn()) rb->readCall(&e);
}

void EarButton::reset() {
    mc_->setMouseEnabled(true);
    mc_->gotoAndStop(1);
}

}  // namespace app
