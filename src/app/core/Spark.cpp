/*
 * Animates one spark frame by frame until it has shrunk away, then reports to its burst, which
 * waits for that before it starts the next. The burst sets scale, limit and spin and registers
 * onTick(); the spark takes that listener off itself.
 */
#include "app/core/Spark.h"

#include "app/core/EventHandler.h"
#include "app/core/Sparkles.h"
#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/movie/ClassSpace.h"

namespace app {
using namespace platform;

namespace {
bool warned = false;
}

Spark::Spark(Sparkles* owner, int look) : owner_(owner) {
    setMouseEnabled(false);
    setMouseChildren(false);
    if (ClassSpace::get().applyTimeline(*this, "Spark")) {
        gotoAndStop(look);
    } else {
        if (!warned) trace("Spark: library class not found");
        warned = true;
        // A small star stands in for the library's sparkle.
        graphics().beginFill(0xFFFFFF);
        graphics().drawCircle(0, 0, 10);
        graphics().endFill();
        stop();
    }
}

void Spark::onTick(Event&) {
    if (scaleX() < 0.1) {
        // Keeps the spark alive while it leaves its parent. The listener goes first, so
        // sparkGone() runs once for it.
        Ref<Spark> hold(this);
        stopWatching();
        if (parent()) parent()->removeChild(this);
        if (Sparkles* s = owner_.get()) s->sparkGone();
        return;
    }
    double step = Random::below(5) / 100.0;
    if (scaleUp && scaleX() < maxScale) {
        setScaleX(scaleX() + step);
        setScaleY(scaleY() + step);
    } else {
        scaleUp = false;
        setScaleX(scaleX() - step);
        setScaleY(scaleY() - step);
    }
    // The burst sets dir to 0, 1 or 2: 0 and 2 turn by +15, 1 by -15.
    setRotation(rotation() + (dir % 2 == 0 ? 15 : -15));
}

void Spark::stopWatching() { EventHandler::removeEvent(this, Event::ENTER_FRAME, bind(this, &Spark::onTick)); }

}  // namespace app
