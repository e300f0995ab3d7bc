/*
 * Animates the hand as a chain of per-frame handlers, one installed at a time through watch. init
 * places the hand and starts onDelay; with no second target that leads to onPoke, which repeats,
 * and with one to a cycle of onDragPoke, onGlide and onGoalPoke that restarts itself through
 * startDrag. The outer sprite carries stage position and alpha, the inner one rotation and poke
 * offset.
 */
#include "app/core/HandToggle.h"

#include <cmath>

#include "app/core/Conversions.h"
#include "app/core/EventHandler.h"
#include "platform/core/Trace.h"
#include "platform/movie/ClassSpace.h"

namespace app {
using namespace platform;

namespace {
constexpr double kPokeStep = 4, kPokeLength = 24, kGlideStep = 15, kAbove = 30;

bool removed(const DisplayObject* o) { return !o || (!o->parent() && !o->stage()); }
}  // namespace

// The hand points at a target the child must press: presses go through it.
HandToggle::HandToggle() : inner_(make<Sprite>()) {
    setMouseEnabled(false);
    setMouseChildren(false);
    clip_ = ClassSpace::get().createClip("Hand");
    if (!clip_) {
        trace("Hand: library class not found");
        // An empty clip stands in, so clip_ is never null for init and handClip.
        clip_ = make<MovieClip>();
    }
    inner_->addChild(clip_);
    addChild(inner_);
}

HandToggle::~HandToggle() = default;

void HandToggle::init(DisplayObject* a, DisplayObject* b, const std::string& direction, int delay, double offset,
                      bool turning, double scale) {
    direction_ = direction;
    delay_ = delay;
    offset_ = offset;
    turning_ = turning;
    clip_->setScale(scale);
    // Hidden before the target check, so the early return leaves nothing on show.
    setAlpha(0);
    setVisible(false);
    if (removed(a)) {
        trace("HandToggle: no target");
        return;
    }
    Point pa = Conversions::local_to_global(*a);
    double hw = std::round(a->width() / 2), hh = std::round(a->height() / 2);
    if (direction == "down") {
        start_ = {pa.x, pa.y - hh - offset};
        baseRotation_ = 180;
    } else if (direction == "left") {
        start_ = {pa.x + hw + offset, pa.y};
        baseRotation_ = 270;
        clip_->setScaleX(-scale);
    } else if (direction == "up") {
        start_ = {pa.x, pa.y + hh + offset};
        baseRotation_ = 0;
    } else {
        // The point pa is taken as the middle of A. With pa.x 200, a width of 45 and offset 10,
        // half the width rounds to 23 and the hand starts at 200 - 23 - 10 = 167.
        start_ = {pa.x - hw - offset, pa.y};
        baseRotation_ = 90;
    }
    hasB_ = !removed(b);
    if (hasB_) {
        Point pb = Conversions::local_to_global(*b);
        goal_ = {pb.x, pb.y - kAbove};
    } else if (b) {
        trace("HandToggle: second target removed");
    }
    setX(start_.x);
    setY(start_.y);
    inner_->setRotation(baseRotation_);
    count_ = 0;
    watch(&HandToggle::onDelay);
}

void HandToggle::watch(void (HandToggle::*fn)(Event&)) {
    // The old handler has to go first: its removal needs the pointer that the next line
    // overwrites.
    unwatch();
    current_ = fn;
    EventHandler::addEvent(this, Event::ENTER_FRAME, bind(this, fn));
}

void HandToggle::unwatch() {
    if (current_) EventHandler::removeEvent(this, Event::ENTER_FRAME, bind(this, current_));
    current_ = nullptr;
}

void HandToggle::destroy() { unwatch(); }

void HandToggle::onDelay(Event&) {
    // With a delay of 3, three frames pass and the fourth shows the hand; with 0 the first frame
    // does.
    if (++count_ <= delay_) return;
    count_ = 0;
    setVisible(true);
    poke_ = 0;
    moveBack_ = true;
    pokes_ = 0;
    if (hasB_)
        startDrag();
    else
        watch(&HandToggle::onPoke);
}

// Goes out by 4 a tick to 24 and back to 0, so a poke takes twelve ticks and the twelfth returns
// true.
bool HandToggle::pokeStep(bool onY, double sign) {
    if (moveBack_) {
        poke_ += kPokeStep;
        if (poke_ >= kPokeLength) moveBack_ = false;
    } else {
        poke_ -= kPokeStep;
        if (poke_ <= 0) {
            poke_ = 0;
            moveBack_ = true;
        }
    }
    double v = sign * poke_;
    if (onY) {
        inner_->setY(v);
        inner_->setX(0);
    } else {
        inner_->setX(v);
        inner_->setY(0);
    }
    return poke_ == 0 && moveBack_;
}

void HandToggle::onPoke(Event&) {
    if (alpha() < 1) setAlpha(std::min(1.0, alpha() + 0.1));
    if (direction_ == "right")
        pokeStep(false, -1);
    else if (direction_ == "left")
        pokeStep(false, +1);
    else if (direction_ == "down")
        pokeStep(true, -1);
    else
        pokeStep(true, +1);
}

void HandToggle::startDrag() {
    pokes_ = 0;
    poke_ = 0;
    moveBack_ = true;
    watch(&HandToggle::onDragPoke);
}

void HandToggle::onDragPoke(Event&) {
    if (alpha() < 1) setAlpha(std::min(1.0, alpha() + 0.1));
    // A poke counts only on its last tick, so the glide follows 36 ticks after startDrag.
    if (pokeStep(direction_ == "down", -1) && ++pokes_ == 3) watch(&HandToggle::onGlide);
}

void HandToggle::onGlide(Event&) {
    double dx = goal_.x - x(), dy = goal_.y - y();
    if (std::abs(dx) <= kGlideStep && std::abs(dy) <= kGlideStep) {
        setX(goal_.x);
        setY(goal_.y);
        if (turning_) inner_->setRotation(180);
        pokes_ = 0;
        poke_ = 0;
        moveBack_ = true;
        watch(&HandToggle::onGoalPoke);
        return;
    }
    // Not zero here, since a hand within 15 on both axes has returned above. For 90 across and 120
    // down the length is 150 and a step is 9 and 12.
    double len = std::hypot(dx, dy);
    setX(x() + dx / len * kGlideStep);
    setY(y() + dy / len * kGlideStep);
    double r = inner_->rotation();
    if (turning_ && r >= 90 && r < 180) inner_->setRotation(r + 10);
}

void HandToggle::onGoalPoke(Event&) {
    // Only the third poke fades: 0.12 a tick uses up an alpha of 1 by its ninth tick.
    if (pokes_ == 2) setAlpha(alpha() - 0.12);
    if (!pokeStep(turning_, -1) || ++pokes_ < 3) return;
    inner_->setRotation(baseRotation_);
    inner_->setX(0);
    inner_->setY(0);
    setX(start_.x);
    setY(start_.y);
    // Fully visible at once: the fade-in is for the first round.
    setAlpha(1);
    startDrag();
}

}  // namespace app
