/*
 * Keeps the help hints of a staged activity and a once-only flag for its final report. Each hint
 * is a generator that newHint() puts on the host's layer and in hints_; only then is it lit at its
 * target, with a pointing hand if asked. clearSparkles() empties that list and takes the
 * generators off the layer.
 */
#include "app/math/StagedActivityHost.h"

#include "app/core/HandToggle.h"
#include "app/core/SparkGenPt.h"
#include "app/core/SparkleGenerator.h"
#include "platform/display/DisplayObject.h"

namespace app {
using namespace platform;

namespace {
// The hand comes from the right of the target and points at it.
constexpr const char* HAND_SIDE = "right";
}  // namespace

StagedActivityHost::StagedActivityHost() = default;

// A virtual call made from a base destructor stays in the base, so a derived hintsCleared() does
// not run here.
StagedActivityHost::~StagedActivityHost() { clearSparkles(); }

Ref<SparkGenPt> StagedActivityHost::newHint() {
    DisplayObjectContainer* layer = hintLayer();
    if (!layer) return nullptr;
    Ref<SparkGenPt> g = make<SparkGenPt>();
    layer->addChild(g);
    hints_.push_back(g);
    hintAdded();
    return g;
}

void StagedActivityHost::addSparkles(DisplayObject* target, double scale, std::uint32_t colour, double radius,
                                     bool withHand, int sparkType) {
    // Checked before newHint(), so a missing or hidden target leaves no unlit generator in hints_.
    if (!target || !target->visible()) return;
    Ref<SparkGenPt> g = newHint();
    if (!g) return;
    g->addSparkles(target, scale, colour, radius, sparkType);
    if (withHand) {
        g->handToggle(target, nullptr, HAND_SIDE, handDelay_, handOffset_);
        if (g->ht) g->ht->setScale(handScale_);
    }
}

void StagedActivityHost::addSparklesOrb(DisplayObject* target, double scale, bool withHand) {
    if (!target || !target->visible()) return;
    Ref<SparkGenPt> g = newHint();
    if (g) placeOrb(*g, *target, scale, withHand);
}

void StagedActivityHost::placeOrb(SparkGenPt& hint, DisplayObject& target, double scale, bool withHand) {
    hint.addSparklesOrb(&target, scale);
    if (withHand) {
        hint.handToggle(&target, nullptr, HAND_SIDE, handDelay_, handOffset_);
        if (hint.ht) hint.ht->setScale(handScale_);
    }
}

void StagedActivityHost::clearSparkles() {
    // The list is moved out first, so hasHint() is already false during the loop and a hint added
    // meanwhile is kept for the next clear.
    std::vector<Ref<SparkleGenerator>> hints = std::move(hints_);
    hints_.clear();
    for (Ref<SparkleGenerator>& g : hints) {
        g->clearSparkles();
        g->clearHandToggle();
        if (g->parent()) g->parent()->removeChild(g.get());
    }
    hintsCleared();
}

void StagedActivityHost::insertStage(DisplayObjectContainer& container, DisplayObject& movie) {
    container.addChildAt(Ref<DisplayObject>(&movie), 0);
}

bool StagedActivityHost::takeFinalPing() {
    if (pinged_) return false;
    pinged_ = true;
    return true;
}

}  // namespace app
