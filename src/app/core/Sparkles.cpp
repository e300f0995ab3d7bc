/*
 * Runs bursts of sparks in a ring round the centre, one after another. init() registers a frame
 * listener that starts a burst whenever count_ is 1. Each new spark raises the count and its
 * sparkGone() lowers it, so nothing shows before init(), and destroy() ends the cycle.
 */
#include "app/core/Sparkles.h"

#include <cmath>

#include "app/core/EventHandler.h"
#include "app/core/Spark.h"
#include "platform/core/Random.h"

namespace app {
using namespace platform;

namespace {
int rnd(int n) { return Random::below(n); }
}  // namespace

// Sparks lie over what the hint points at; presses go through them.
Sparkles::Sparkles() : inner_(make<Sprite>()) {
    setMouseEnabled(false);
    setMouseChildren(false);
    addChild(inner_);
}

Sparkles::~Sparkles() = default;

void Sparkles::init(double radius, int look) {
    radius_ = radius;
    look_ = look;
    EventHandler::addEvent(inner_.get(), Event::ENTER_FRAME, bind(this, &Sparkles::onTick));
}

void Sparkles::onTick(Event&) {
    // Three sparks raise the count to 4; three sparkGone() calls bring it back to 1.
    if (count_ != 1) return;
    sparks_.clear();
    int n = rnd(6) + 2;
    double a = rnd(20);
    for (int i = 0; i < n; ++i) {
        auto s = make<Spark>(this, look_);
        s->setRotation(Random::next() * 360);
        s->setScale((rnd(15) + 10) / 100.0);
        // The start scale is 0.10 to 0.24 and the limit 0.10 to 0.34, so a spark that starts at or
        // above its limit only shrinks.
        s->maxScale = (rnd(25) + 10) / 100.0;
        // Spreads the sparks evenly: 7 of them stand floor(360 / 7) = 51 degrees apart.
        a += std::floor(360.0 / n);
        // With radius 10 the distance is 4 to 22.
        double r = rnd(static_cast<int>(radius_)) + rnd(10) + 4;
        double rad = a * M_PI / 180;
        s->setX(std::floor(std::cos(rad) * r));
        s->setY(std::floor(std::sin(rad) * r));
        s->scaleUp = true;
        s->dir = rnd(3);
        ++count_;
        EventHandler::addEvent(s.get(), Event::ENTER_FRAME, bind(s.get(), &Spark::onTick));
        inner_->addChild(s);
        sparks_.push_back(s);
    }
}

void Sparkles::destroy() {
    EventHandler::removeEvent(inner_.get(), Event::ENTER_FRAME, bind(this, &Sparkles::onTick));
    for (auto& s : sparks_) s->stopWatching();
}

}  // namespace app
