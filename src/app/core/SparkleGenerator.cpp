/*
 * Puts help hints over a target and takes them away again, by timer or on request. A burst or orb
 * is checked against its target, placed in stage coordinates, added as a child and given a delayed
 * call for its removal. clearSparkles() removes all three kinds of hint, clearHandToggle() only
 * the hand. makeHand() skips both the check and the timer, which leaves them to its caller.
 */
#include "app/core/SparkleGenerator.h"

#include "app/core/Conversions.h"
#include "app/core/Filters.h"
#include "app/core/HandToggle.h"
#include "app/core/Sparkles.h"
#include "platform/core/Trace.h"
#include "platform/movie/ClassSpace.h"
#include "platform/tween/Tween.h"

namespace app {
using namespace platform;

namespace {
constexpr double kAutoClear = 60;

void removeFromParent(DisplayObject* o) {
    if (o && o->parent()) o->parent()->removeChild(o);
}
}  // namespace

// A hint lies over what it points at: presses must go through it to the target.
SparkleGenerator::SparkleGenerator() {
    setMouseEnabled(false);
    setMouseChildren(false);
}
SparkleGenerator::~SparkleGenerator() = default;

bool SparkleGenerator::usable(const DisplayObject* target, const char* op) {
    // A target with a parent passes even when it is off the stage; one with neither parent nor
    // stage is refused.
    if (!target || (!target->parent() && !target->stage())) {
        traceAll("SparkleGenerator: ", op, ": no target");
        return false;
    }
    return true;
}

void SparkleGenerator::addSparkles(DisplayObject* target, double scale, std::uint32_t colour, double radius, int look) {
    if (!usable(target, "addSparkles")) return;
    spk = make<Sparkles>();
    spk->init(radius, look);
    Point p = Conversions::local_to_global(*target);
    spk->setX(p.x);
    spk->setY(p.y);
    spk->setScale(scale);
    // Colour 0 means no tint, so black can't be asked for.
    if (colour != 0) Conversions::setRGB(*spk, colour);
    Filters::dropShadow(*this, ShadowRecord{.distance = 3,
                                            .angle = 90,
                                            .color = 0x333333,
                                            .alpha = 0.6,
                                            .blurX = 3,
                                            .blurY = 3,
                                            .strength = 1,
                                            .inner = false,
                                            .knockout = false,
                                            .hideObject = false});
    addChild(spk);
    Tween::delayedCall(kAutoClear, bind(this, &SparkleGenerator::clearSparkles));
}

void SparkleGenerator::makeHand(DisplayObject* a, DisplayObject* b, const std::string& direction, int delay,
                                double offset, bool turning, double scale) {
    ht = make<HandToggle>();
    ht->init(a, b, direction, delay, offset, turning, scale);
    addChild(ht);
}

void SparkleGenerator::handToggle(DisplayObject* a, DisplayObject* b, const std::string& direction, int delay,
                                  double offset) {
    if (!usable(a, "handToggle")) return;
    makeHand(a, b, direction, delay, offset, true, 1);
    // With a burst or orb already there, its timer clears the hand too. Alone, the hand gets its
    // own: a delay of 24 makes 60 + 24 / 12.0 = 62 s.
    if (!spk && !spkOrb) Tween::delayedCall(kAutoClear + delay / 12.0, bind(this, &SparkleGenerator::clearHandToggle));
}

void SparkleGenerator::addSparklesOrb(DisplayObject* target, double scale) {
    if (!usable(target, "addSparklesOrb")) return;
    spkOrb = ClassSpace::get().createClip("SparklesOrb");
    if (!spkOrb) {
        trace("SparklesOrb: library class not found");
        // An empty clip stands in, so spkOrb is set and the steps below run as usual.
        spkOrb = make<MovieClip>();
    }
    Point p = Conversions::local_to_global(*target);
    spkOrb->setX(p.x);
    spkOrb->setY(p.y);
    spkOrb->setScale(scale);
    spkOrb->setMouseEnabled(false);
    spkOrb->setMouseChildren(false);
    addChild(spkOrb);
    Tween::delayedCall(kAutoClear, bind(this, &SparkleGenerator::clearSparkles));
}

void SparkleGenerator::clearSparkles() {
    if (spk) {
        // Takes the frame listeners off the burst and its sparks before the reference held here is
        // dropped.
        spk->destroy();
        removeFromParent(spk.get());
        spk = nullptr;
    }
    if (ht) {
        ht->destroy();
        removeFromParent(ht.get());
        ht = nullptr;
    }
    if (spkOrb) {
        removeFromParent(spkOrb.get());
        spkOrb = nullptr;
    }
    // Without this, a burst cleared at 20 s and replaced at 30 s would vanish at 60 s, after half
    // its time.
    Tween::killDelayedCallsTo(bind(this, &SparkleGenerator::clearSparkles));
}

void SparkleGenerator::clearHandToggle() {
    if (ht) {
        ht->destroy();
        removeFromParent(ht.get());
        ht = nullptr;
    }
    // Drops a timer still pending when the hand is cleared early, so that it can't take away a
    // later hand.
    Tween::killDelayedCallsTo(bind(this, &SparkleGenerator::clearHandToggle));
}

}  // namespace app
