/*
 * Runs a read button's play/pause face as a cycle of press listeners. play starts the read through
 * ReadBtn::readCall, pause stops the sound and unlocks the page, and resume locks it again and
 * plays on. These handlers replace their own listener with the next one and step the face to
 * match, so listener and frame must change together. reset drops whichever listener is in place
 * and goes back through init.
 */
#include "app/text/PlayPauseBtn.h"

#include "app/core/EventHandler.h"
#include "app/core/GlobalVars.h"
#include "app/text/ReadBtn.h"
#include "app/text/TextUtils.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "platform/timeline/MovieClip.h"

namespace app {

using namespace platform;

namespace {

Ref<DisplayObject> playFace() {
    Ref<Sprite> s = make<Sprite>();
    s->graphics().beginFill(0xFFFFFF, 1);
    s->graphics().moveTo(-8, -12);
    s->graphics().lineTo(12, 0);
    s->graphics().lineTo(-8, 12);
    s->graphics().endFill();
    return s;
}

Ref<DisplayObject> pauseFace() {
    Ref<Sprite> s = make<Sprite>();
    s->graphics().beginFill(0xFFFFFF, 1);
    s->graphics().drawRect(-10, -12, 7, 24);
    s->graphics().drawRect(3, -12, 7, 24);
    s->graphics().endFill();
    return s;
}

Ref<DisplayObject> faceClip() {
    auto tl = std::make_shared<Timeline>();
    tl->frames(2);
    tl->place(0, Placement{1, 1, "play", playFace, {}});
    tl->place(0, Placement{2, 2, "pause", pauseFace, {}});
    Ref<MovieClip> mc = make<MovieClip>(tl);
    // Without the stop the clip would run on and flicker between the two faces.
    mc->stop();
    return mc;
}

Ref<DisplayObject> plate() {
    Ref<Sprite> s = make<Sprite>();
    s->graphics().beginFill(0x0066CC, 1);
    s->graphics().drawCircle(0, 0, 22);
    s->graphics().endFill();
    return s;
}

// A stand-in: a blue disc with the face clip pp_mc on it.
Ref<MovieClip> standIn() {
    auto tl = std::make_shared<Timeline>();
    tl->place(0, Placement{1, 1, "plate", plate, {}});
    // Layer 1 puts the face above the plate, and the name is the one pp_mc() looks up.
    tl->place(1, Placement{1, 1, "pp_mc", faceClip, {}});
    return make<MovieClip>(tl);
}

}  // namespace

PlayPauseBtn::PlayPauseBtn(ReadBtn& rb) : ReadBtnControl(rb, "PlayBtnVC", standIn) {
    mc_->setScale(1);
    // The hand cursor is left off when the viewer flag is set.
    mc_->setButtonMode(!GlobalVars::obj[RegKey::viewer].truthy());
    if (MovieClip* pp = pp_mc()) pp->stop();
}

// Null when the clip has no such child; step and the constructor then leave the face alone.
MovieClip* PlayPauseBtn::pp_mc() const { return mc_->getChild<MovieClip>("pp_mc"); }

// Stepping past either end of the clip stays on that frame, so step(-1) on the play face changes
// nothing and init can call it in either state.
void PlayPauseBtn::step(int by) {
    MovieClip* pp = pp_mc();
    if (!pp) return;
    if (by > 0)
        pp->nextFrame();
    else
        pp->prevFrame();
}

void PlayPauseBtn::init() {
    step(-1);
    EventHandler::addEvent(mc_.get(), MouseEvent::MOUSE_DOWN, bind(this, &PlayPauseBtn::play));
}

void PlayPauseBtn::play(MouseEvent& e) {
    // Holds this object through the calls below, which may release the button that owns it.
    Ref<PlayPauseBtn> hold(this);
    step(1);
    if (ReadBtn* rb = readBtn()) rb->readCall(&e);
    EventHandler::removeEvent(mc_.get(), MouseEvent::MOUSE_DOWN, bind(this, &PlayPauseBtn::play));
    // From here the next press pauses; readCall is used only for the first start, and later ones
    // go through resume.
    EventHandler::addEvent(mc_.get(), MouseEvent::MOUSE_DOWN, bind(this, &PlayPauseBtn::pause));
}

void PlayPauseBtn::pause(MouseEvent&) {
    Ref<PlayPauseBtn> hold(this);
    step(-1);
    ReadBtn* rb = readBtn();
    if (rb) rb->stopSound();
    EventHandler::removeEvent(mc_.get(), MouseEvent::MOUSE_DOWN, bind(this, &PlayPauseBtn::pause));
    EventHandler::addEvent(mc_.get(), MouseEvent::MOUSE_DOWN, bind(this, &PlayPauseBtn::resume));
    // Unlocks the page while the read is paused. It comes last, once the resume listener is in
    // place.
    TextUtils::readCtrl(true);
}

void PlayPauseBtn::resume(MouseEvent&) {
    Ref<PlayPauseBtn> hold(this);
    ReadBtn* rb = readBtn();
    // Locks the page before the sound starts and names this read, so the host can record which one
    // is running.
    TextUtils::readCtrl(false, rb);
    step(1);
    EventHandler::removeEvent(mc_.get(), MouseEvent::MOUSE_DOWN, bind(this, &PlayPauseBtn::resume));
    EventHandler::addEvent(mc_.get(), MouseEvent::MOUSE_DOWN, bind(this, &PlayPauseBtn::pause));
    // Played last, so that if the sound ends at once, reset finds the pause face and pause
    // listener already set.
    if (rb) rb->playSound();
}

void PlayPauseBtn::reset() {
    // The state at the time of a reset is not tracked, so the possible listeners are removed in
    // turn. After a reset while paused, resume goes and init leaves play as the only one.
    EventHandler::removeEvent(mc_.get(), MouseEvent::MOUSE_DOWN, bind(this, &PlayPauseBtn::resume));
    EventHandler::removeEvent(mc_.get(), MouseEvent::MOUSE_DOWN, bind(this, &PlayPauseBtn::pause));
    // A read that has already ended (a kill after the natural end) still holds the play
    // listener; the ledger would refuse init's second one with an error line.
    EventHandler::removeEvent(mc_.get(), MouseEvent::MOUSE_DOWN, bind(this, &PlayPauseBtn::play));
    init();
}

}  // namespace app
