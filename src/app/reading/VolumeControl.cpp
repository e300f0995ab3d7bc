/*
 * Turns presses and drags on a volume bar into one number for the narration. The slider's x is
 * where the level is kept: the speakers move it through set(), a drag moves it directly, and
 * apply() derives the shared volume from it. A press in vol_mc starts the drag and shows the
 * blocker, whose move and release events then carry the drag on and end it.
 */
#include "app/reading/VolumeControl.h"

#include <algorithm>
#include <string>

#include "app/core/Basic.h"
#include "app/core/EventHandler.h"
#include "app/text/ReadBtn.h"
#include "app/text/TextUtils.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "platform/timeline/MovieClip.h"

namespace app {
using namespace platform;

namespace {
constexpr double SLIDER_RANGE = 100;

void listen(EventDispatcher* d, const char* type, const BoundMethod& fn) {
    // A dispatcher that already has a listener of this type is skipped, so attaching twice to the
    // same bar does not make one press act twice.
    if (d && !d->hasEventListener(type)) EventHandler::addEvent(d, type, fn);
}

void showHand(DisplayObject* o, std::optional<bool> on) {
    auto* s = dynamic_cast<Sprite*>(o);
    if (!s || !on) return;
    s->setButtonMode(*on);
    s->setUseHandCursor(*on);
}
}  // namespace

VolumeControl::VolumeControl(std::function<ReadBtn*()> reader) : reader_(std::move(reader)) {}

VolumeControl::~VolumeControl() = default;

void VolumeControl::attach(DisplayObjectContainer* ctrl, DisplayObjectContainer* blockerParent,
                           std::optional<bool> handCursor) {
    attached_ = true;
    auto* vol = ctrl ? ctrl->getChild<MovieClip>("vol_mc") : nullptr;
    slider_ = vol ? Ref<MovieClip>(vol->getChild<MovieClip>("slider_mc")) : nullptr;
    if (slider_) {
        // The knob's presses belong to vol_mc, which starts the drag.
        slider_->setMouseEnabled(false);
        showHand(slider_.get(), handCursor);
    }
    for (const char* s : {"speakerOff_btn", "speakerOn_btn"}) {
        DisplayObject* b = ctrl ? ctrl->getChildByName(s) : nullptr;
        if (!b) continue;
        if (auto* c = b->asContainer()) c->setMouseChildren(false);
        showHand(b, handCursor);
        listen(b, MouseEvent::MOUSE_DOWN, bind(this, &VolumeControl::onSpeakerDown));
    }
    listen(vol, MouseEvent::MOUSE_DOWN, bind(this, &VolumeControl::onVolumeDown));
    blocker_ = Basic::drawDisableArea();
    blocker_->setVisible(false);
    if (blockerParent) blockerParent->addChild(blocker_);
    listen(blocker_.get(), MouseEvent::MOUSE_MOVE, bind(this, &VolumeControl::onBlockerMove));
    listen(blocker_.get(), MouseEvent::MOUSE_UP, bind(this, &VolumeControl::onBlockerUp));
}

void VolumeControl::detach() {
    if (blocker_ && blocker_->parent()) blocker_->parent()->removeChild(blocker_.get());
    blocker_ = nullptr;
    slider_ = nullptr;
    attached_ = false;
}

void VolumeControl::set(double v) {
    if (!slider_) return;
    // A `v` of 0.5 puts the knob at x 50, which apply() reads back as volume 0.5.
    slider_->setX(v * SLIDER_RANGE);
    apply();
}

void VolumeControl::onSpeakerDown(MouseEvent& e) {
    auto* o = dynamic_cast<DisplayObject*>(e.currentTarget());
    if (!o) return;
    set(o->name().starts_with("speakerOn") ? 1 : 0);
}

void VolumeControl::onVolumeDown(MouseEvent&) {
    if (!slider_) return;
    // The rectangle has height 0, so the knob keeps its y and slides only between x 0 and 100.
    slider_->startDrag(true, Rectangle{0, slider_->y(), SLIDER_RANGE, 0});
    if (blocker_) blocker_->setVisible(true);
}

void VolumeControl::onBlockerMove(MouseEvent&) { apply(); }

void VolumeControl::onBlockerUp(MouseEvent&) {
    if (blocker_) blocker_->setVisible(false);
    if (slider_) slider_->stopDrag();
    apply();
}

void VolumeControl::apply() {
    if (!slider_) return;
    // Clamped because the knob's x can lie off the track before any drag: x 130 gives 1, x -5
    // gives 0.
    TextUtils::vol = std::clamp(slider_->x() / SLIDER_RANGE, 0.0, 1.0);
    if (ReadBtn* rb = reader_ ? reader_() : nullptr) rb->volumeAdj();
}

}  // namespace app
