/*
 * Runs the pizza activity around one loaded movie whose current frame decides which scene object
 * is alive. When the movie arrives, its sound strip and title are wired and scene 1 is entered;
 * Next and Back then clean up, move the frame and swap the scene through enterScene(). Scenes call
 * back into this class for sounds, hints, dragging and texts, and pass on the toppings and the cut
 * through its fields. Timers are found again by method when cancelled, and the hint containers are
 * kept in one list, so that removeTweens() and tearDown() can clear what a scene leaves behind.
 */
#include "app/math/DividePizza.h"

#include <algorithm>

#include "app/core/Basic.h"
#include "app/core/Conversions.h"
#include "app/core/EventHandler.h"
#include "app/core/LibrarySound.h"
#include "app/core/SparkGenPt.h"
#include "app/core/SparkleGenerator.h"
#include "app/core/Tracking.h"
#include "app/math/PizzaCutting.h"
#include "app/math/PizzaEating.h"
#include "app/math/PizzaLabels.h"
#include "app/math/PizzaNaming.h"
#include "app/math/PizzaPieceSet.h"
#include "app/math/PizzaRules.h"
#include "app/math/PizzaToppings.h"
#include "app/math/SoundStrip.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Trace.h"
#include "platform/display/Filters.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/SoundMixer.h"
#include "platform/tween/Tween.h"

namespace app {
using namespace platform;

namespace {
// The highlight of a piece: a yellow outer glow.
GlowFilter glowFilter() {
    GlowFilter g;
    g.color = 0xFFFF00;
    g.alpha = 0.85;
    g.blurX = 10;
    g.blurY = 10;
    g.strength = 2;
    g.quality = 1;
    return g;
}

// Accepts null and objects that are already detached, so the clean-up paths can overlap.
void removeFromParent(DisplayObject* o) {
    if (o && o->parent()) o->parent()->removeChild(o);
}
}  // namespace

void DividePizza::registerClass() { ClassRegistry::instance().add<DividePizza, SampleHost*, SampleHost*>(CLASS_NAME); }

DividePizza::DividePizza(SampleHost* mainMc, SampleHost* parentObj) : ActivityViewer(mainMc, parentObj, TINT) {
    loader_ = Basic::addUIGlimLoader(LOADER_COLOUR);
    if (loader_) addChild(loader_);
    // The movie arrives through a callback, and by then the viewer may be gone; the weak reference
    // turns a late arrival into nothing.
    WeakRef<DividePizza> self(this);
    loadMovie(MOVIE_PATH, writeFile(), [self](Ref<MovieClip> m) {
        if (auto* v = self.get()) v->arrived(m);
    });
    if (MovieClip* nav = makeNavBar("NavGlossBlk")) {
        close_ = nav->getChild<MovieClip>("close_btn");
        next_ = nav->getChild<MovieClip>("next_btn");
        back_ = nav->getChild<MovieClip>("back_btn");
        struct Btn {
            MovieClip* btn;
            const char* side;
            void (DividePizza::*fn)(Event&);
        };
        for (const Btn& b :
             {Btn{close_, "right", &DividePizza::closePress}, Btn{next_, "right", &DividePizza::nextPress},
              Btn{back_, "left", &DividePizza::backPress}}) {
            if (!b.btn) continue;
            // With its children closed to the mouse, a press anywhere on the artwork has the
            // button itself as its target.
            b.btn->setMouseChildren(false);
            if (dresser()) dresser()->shiftObjX(*b.btn, b.side);
            EventHandler::addEvent(b.btn, MouseEvent::MOUSE_DOWN, bind(this, b.fn));
        }
        // Both start hidden and are revealed through showNextLater(), showNextNow() and
        // setBackShown(). Either may be null when the bar lacks it, so their users check first.
        if (next_) next_->setVisible(false);
        if (back_) back_->setVisible(false);
    }
}

DividePizza::~DividePizza() = default;

MovieClip* DividePizza::pizza() const { return rootClip("pizza"); }

MovieClip* DividePizza::rootClip(const std::string& name) const {
    return mc_ ? mc_->getChild<MovieClip>(name) : nullptr;
}

MovieClip* DividePizza::pizzaClip(const std::string& name) const {
    MovieClip* p = pizza();
    return p ? p->getChild<MovieClip>(name) : nullptr;
}

int DividePizza::frame() const { return mc_ ? mc_->currentFrame() : 0; }

void DividePizza::arrived(Ref<MovieClip> movie) {
    mc_ = movie;
    // Each frame is a scene, so the playhead must stand still; only onNext() and onBack() move it.
    MovieClip::stopAll(*mc_);
    if (MovieClip* p = pizza()) p->setAlpha(0);
    // Index 0 puts the movie beneath the children the activity already has.
    addChildAt(mc_, 0);
    if (MovieClip* snd = rootClip("soundMC")) {
        strip_ = make<SoundStrip>(snd, SoundStrip::EndLabel::Named);
        WeakRef<DividePizza> self(this);
        strip_->onEnd = [self](const std::string& name) {
            if (auto* v = self.get()) v->soundEnded(name);
        };
    } else {
        trace("DividePizza: the movie has no soundMC: the activity plays silent");
    }
    removeLoader();
    Tracking::insideFlash(RATE_CODE);
    if (MovieClip* title = rootClip("title"))
        EventHandler::addEvent(title, MouseEvent::MOUSE_DOWN, bind(this, &DividePizza::titlePress));
    // Comes last because a scene reaches for the movie and the strip as soon as it is entered.
    enterScene(1);
}

void DividePizza::removeLoader() {
    if (!loader_) return;
    // The loader slot in Basic is shared, so it is cleared only while it still holds this
    // activity's loader.
    if (Basic::currentLoader() == loader_.get()) Basic::rmvGlimLoader();
    removeFromParent(loader_.get());
    loader_ = nullptr;
}

// Expects the movie to stand on this frame already. The old scene leaves before the new one is
// made, so the two never use the shared hints and texts together. A frame outside 1 to 7 leaves no
// scene, which is why the timers test scene_.
void DividePizza::enterScene(int frame) {
    if (scene_) scene_->leave();
    scene_ = nullptr;
    // A piece held while the scene changes belongs to the frame just left.
    stopDrag();
    switch (frame) {
        case 1:
            scene_ = make<PizzaToppings>(*this);
            break;
        case 2:
            scene_ = make<PizzaPieceSet>(*this, PizzaPieceSet::halves());
            break;
        case 3:
            scene_ = make<PizzaPieceSet>(*this, PizzaPieceSet::quarters());
            break;
        case 4:
            scene_ = make<PizzaLabels>(*this);
            break;
        case 5:
            scene_ = make<PizzaCutting>(*this);
            break;
        case 6:
            scene_ = make<PizzaEating>(*this);
            break;
        case 7:
            scene_ = make<PizzaNaming>(*this);
            break;
        default:
            trace("DividePizza: no scene on frame " + std::to_string(frame));
            return;
    }
    // The extra reference keeps the scene alive until enter() returns, even if scene_ is replaced
    // or cleared during the call.
    Ref<PizzaScene> keep = scene_;
    keep->enter();
}

// ---- the change of scene --------------------------------------------------------------------

void DividePizza::nextPress(Event&) { onNext(); }
void DividePizza::backPress(Event&) { onBack(); }
void DividePizza::closePress(Event&) { onClose(); }

void DividePizza::onNext() {
    if (!mc_ || closed()) return;
    // Runs before the frame moves, so pending timers and hints cannot act on clips of the next
    // scene. It also stops all sound, which is why the toggle sound is played only at the end.
    removeTweens();
    // The frame labelled "final" is left by closing, after the rating is reported, whatever its
    // number.
    if (mc_->currentLabel() == "final") {
        Tracking::nRate(RATE_CODE);
        onClose();
        return;
    }
    if (mc_->currentFrame() >= mc_->totalFrames()) return;
    mc_->nextFrame();
    enterScene(mc_->currentFrame());
    LibrarySound::play("switchToggle");
}

void DividePizza::onBack() {
    if (!mc_ || closed() || mc_->currentFrame() <= 1) return;
    removeTweens();
    mc_->prevFrame();
    enterScene(mc_->currentFrame());
    LibrarySound::play("switchToggle");
}

void DividePizza::onClose() {
    if (closed()) return;
    // Closing may release the last outside reference to this object; this one holds it until
    // closeRoad() returns.
    Ref<DividePizza> keep(this);
    closeRoad("switchToggle", false);
}

void DividePizza::killAll() {
    // The event, tween and mixer calls name no target, so they reach beyond this activity's own
    // objects.
    EventHandler::removeAllEvents();
    Tween::killAll();
    MovieClip::stopAll(*this);
    SoundMixer::stopAll();
    tearDown();
}

// Can run more than once: released references are null and the lists empty on a second pass. The
// scene leaves first, while the strip, hints and texts it may use still exist.
void DividePizza::tearDown() {
    if (scene_) scene_->leave();
    scene_ = nullptr;
    // Cut off so that a sound ending after this point no longer reaches soundEnded().
    if (strip_) strip_->onEnd = nullptr;
    for (Ref<SparkleGenerator>& g : hints_) {
        g->clearSparkles();
        removeFromParent(g.get());
    }
    hints_.clear();
    // sg_ and hand_ point at containers that were also in hints_, so the loop has already cleaned
    // them and only the references remain.
    sg_ = nullptr;
    hand_ = nullptr;
    removeLoader();
    for (auto& t : texts_) removeFromParent(t.get());
    texts_.clear();
    dragMc_ = WeakRef<DisplayObject>();
    dragPos_ = {};
    slicePos_ = {};
    division_ = 0;
}

// ---- sounds and the title -------------------------------------------------------------------

void DividePizza::playSound(const std::vector<std::string>& names) {
    if (MovieClip* title = rootClip("title")) title->setMouseEnabled(false);
    if (!strip_) return;
    strip_->play(names);
}

void DividePizza::soundEnded(const std::string& name) {
    if (MovieClip* title = rootClip("title")) title->setMouseEnabled(true);
    // The label, not the sound name, selects what happens next; without a strip it is formed as
    // "end_" plus the name.
    const std::string label = strip_ ? strip_->endLabelOf(name) : "end_" + name;
    switch (PizzaRules::endAction(label)) {
        case PizzaRules::EndAction::Remains:
            if (MovieClip* p = pizza()) unglow(p);
            enableTouchScreen();
            for (const char* t : {"numTF", "denomTF", "remTF"})
                if (TextField* f = text(t)) f->setColorTransform(ColorTransform{});
            if (MovieClip* line = rootClip("redLine")) {
                ColorTransform c;
                // A zero multiplier takes the red channel out, so a pure red line turns black.
                c.redMultiplier = 0;
                line->setColorTransform(c);
            }
            break;
        case PizzaRules::EndAction::FreeChildren:
            enableTouchScreen();
            break;
        case PizzaRules::EndAction::None:
            break;
    }
}

void DividePizza::titlePress(Event&) {
    // The last frame has no title sound of its own: a press there does nothing.
    const std::string name = PizzaRules::titleSound(frame());
    if (!name.empty()) playSound(name);
}

// ---- the step clean-up and the glow ---------------------------------------------------------

void DividePizza::removeTweens(bool killEverything, bool keepTexts) {
    enableTouchScreen();
    if (!keepTexts)
        for (const char* t : {"numTF", "denomTF", "remTF"}) removeText(t);
    if (killEverything) Tween::killAll();
    Tween::killDelayedCallsTo(bind(this, &DividePizza::orbDue));
    Tween::killDelayedCallsTo(bind(this, &DividePizza::handDue));
    Tween::killDelayedCallsTo(bind(this, &DividePizza::clearHand));
    SoundMixer::stopAll();
    // Scene 7 keeps its own orbs and clears them itself; every other hint goes.
    std::vector<Ref<SparkleGenerator>> hints = std::move(hints_);
    hints_.clear();
    for (Ref<SparkleGenerator>& g : hints) {
        g->clearSparkles();
        Tween::killTweensOf(g.get());
        removeFromParent(g.get());
    }
    sg_ = nullptr;
    hand_ = nullptr;
    // The piece stops following the pointer, but dragMc_ is kept: dragged() still names it until
    // stopDrag().
    if (mc_) EventHandler::removeEvent(mc_.get(), MouseEvent::MOUSE_MOVE, bind(this, &DividePizza::dragMove));
}

void DividePizza::enableTouchScreen() {
    if (mc_) mc_->setMouseChildren(true);
}

void DividePizza::disableTouchScreen() {
    if (mc_) mc_->setMouseChildren(false);
}

void DividePizza::glow(DisplayObject* obj) {
    // Skipping an object that already glows keeps the filter from being stacked by repeated calls.
    if (!obj || glowing(obj)) return;
    FilterList f = obj->filters();
    f.push_back(glowFilter());
    obj->setFilters(std::move(f));
}

// Takes away every glow filter on the object, including one that glow() did not add; other filters
// stay in their order.
void DividePizza::unglow(DisplayObject* obj) {
    if (!obj) return;
    FilterList f = obj->filters();
    f.erase(
        std::remove_if(f.begin(), f.end(), [](const BitmapFilter& x) { return std::holds_alternative<GlowFilter>(x); }),
        f.end());
    obj->setFilters(std::move(f));
}

bool DividePizza::glowing(const DisplayObject* obj) {
    if (!obj) return false;
    for (const BitmapFilter& x : obj->filters())
        if (std::holds_alternative<GlowFilter>(x)) return true;
    return false;
}

// ---- toppings -------------------------------------------------------------------------------

void DividePizza::showToppings(DisplayObjectContainer* slice) const {
    if (!slice) return;
    for (const std::string& t : toppings_)
        if (DisplayObject* c = slice->getChildByName(t)) c->setAlpha(1);
}

void DividePizza::showToppingsOnSlices(DisplayObjectContainer* piece, int slices) const {
    if (!piece) return;
    for (int s = 1; s <= slices; ++s)
        showToppings(piece->getChild<DisplayObjectContainer>("slice" + std::to_string(s)));
}

// ---- hints ----------------------------------------------------------------------------------

Ref<SparkleGenerator> DividePizza::newHint(bool points) {
    if (!mc_) return nullptr;
    Ref<SparkleGenerator> g = points ? Ref<SparkleGenerator>(make<SparkGenPt>()) : make<SparkleGenerator>();
    g->setMouseEnabled(false);
    g->setMouseChildren(false);
    mc_->addChild(g);
    // Hints take stage positions: the container's origin stands on the stage's.
    Point o = mc_->globalToLocal({0, 0});
    // For an unscaled movie at (50, 20), o is (-50, -20), so a sparkle placed at (200, 100) in the
    // container shows at (200, 100) on the stage.
    g->setX(o.x);
    g->setY(o.y);
    hints_.push_back(g);
    return g;
}

void DividePizza::forgetHint(SparkleGenerator* g) {
    hints_.erase(
        std::remove_if(hints_.begin(), hints_.end(), [g](const Ref<SparkleGenerator>& h) { return h.get() == g; }),
        hints_.end());
}

// There is one main orb at a time: a new one replaces the old. A null target changes nothing, so
// the previous orb stays.
SparkleGenerator* DividePizza::orb(DisplayObject* target) {
    if (!target) return nullptr;
    if (sg_) dropHint(sg_);
    sg_ = newHint(false);
    if (sg_) sg_->addSparklesOrb(target, 1);
    return sg_.get();
}

void DividePizza::swayingOrb(DisplayObject* target, double distance) {
    SparkleGenerator* g = orb(target);
    if (!g) return;
    // Moves the whole container, not the sparkle inside it. With a distance of 100 it glides 100
    // down and back without end, until dropHint() or removeTweens() kills the tween.
    g->setX(g->x() + SWAY_SHIFT);
    TweenVars v;
    v.y = g->y() + distance;
    v.delay = SWAY_DELAY_S;
    v.ease = Ease::cubicInOut();
    v.repeat = -1;
    v.yoyo = true;
    Tween::to(g, SWAY_S, v);
}

// Both piece and goal must be direct children of the pizza, since only its position is added to
// theirs. A piece at x 40 in a pizza at x 370 is at 410 in the movie, which is then turned into a
// stage point.
void DividePizza::hand(DisplayObject* piece, DisplayObject* goal) {
    MovieClip* p = pizza();
    if (!piece || !goal || !p || !mc_) return;
    clearHand();
    Ref<SparkleGenerator> g = newHint(true);
    auto* pt = dynamic_cast<SparkGenPt*>(g.get());
    if (!pt) return;
    hand_ = Ref<SparkGenPt>(pt);
    // Points in the movie's space: the clip's position plus the pizza's (the pizza is unscaled).
    const Point a = mc_->localToGlobal({piece->x() + p->x(), piece->y() + p->y()});
    const Point b = mc_->localToGlobal({goal->x() + p->x(), goal->y() + p->y()});
    hand_->handPt(a, &b, "right", 0, HAND_OFFSET, false, HAND_SCALE);
    Tween::delayedCall(HAND_LIFE_S, bind(this, &DividePizza::clearHand));
}

void DividePizza::clearHand() {
    // Cancels the timer of the hand being removed, which would otherwise cut short the life of a
    // later one.
    Tween::killDelayedCallsTo(bind(this, &DividePizza::clearHand));
    if (!hand_) return;
    Ref<SparkleGenerator> g(hand_.get());
    hand_ = nullptr;
    dropHint(g);
}

// Does not cancel earlier timers; removeTweens() does that before a step. The hand's delay counts
// from this call, not from the orb.
void DividePizza::scheduleHints(double orbDelay) {
    if (orbDelay <= 0)
        orbDue();
    else
        Tween::delayedCall(orbDelay, bind(this, &DividePizza::orbDue));
    Tween::delayedCall(HAND_S, bind(this, &DividePizza::handDue));
}

void DividePizza::orbDue() {
    if (scene_) orb(scene_->hintPiece());
}

void DividePizza::handDue() {
    if (scene_) hand(scene_->hintPiece(), scene_->hintGoal());
}

// Not stored in sg_, so orb() leaves it alone, though removeTweens() and tearDown() still clear
// it. A null target gives an empty container.
Ref<SparkleGenerator> DividePizza::extraOrb(DisplayObject* target) {
    Ref<SparkleGenerator> g = newHint(false);
    if (g && target) g->addSparklesOrb(target, 1);
    return g;
}

// Empties the caller's reference, then cleans through a local one that keeps the container alive.
// Do not pass an element of hints_ itself: once nulled it no longer matches in forgetHint(), and
// an empty entry would remain.
void DividePizza::dropHint(Ref<SparkleGenerator>& hint) {
    if (!hint) return;
    Ref<SparkleGenerator> g = std::move(hint);
    hint = nullptr;
    g->clearSparkles();
    Tween::killTweensOf(g.get());
    removeFromParent(g.get());
    forgetHint(g.get());
}

void DividePizza::orbAt(Point p) {
    Ref<SparkleGenerator> g = make<SparkleGenerator>();
    g->setMouseEnabled(false);
    g->setMouseChildren(false);
    addChild(g);
    // Registered by hand because newHint() would put the container inside the movie; this one
    // belongs to the activity's own space.
    hints_.push_back(g);
    if (sg_) dropHint(sg_);
    sg_ = g;
    // Made at the movie's origin, then its container moved to the point.
    if (mc_) g->addSparklesOrb(mc_.get(), 1);
    g->setX(p.x);
    g->setY(p.y);
}

// ---- dragging -------------------------------------------------------------------------------

void DividePizza::startDrag(DisplayObject* piece) {
    if (!piece || !mc_) return;
    // Held weakly, so a piece destroyed during the drag makes dragMove() do nothing.
    dragMc_ = WeakRef<DisplayObject>(piece);
    dragPos_ = {piece->x(), piece->y()};
    // Listening on the movie rather than the piece keeps the drag going when the pointer outruns
    // the piece.
    EventHandler::addEvent(mc_.get(), MouseEvent::MOUSE_MOVE, bind(this, &DividePizza::dragMove));
}

// Harmless when nothing is dragged. dragPos_ is kept, so a scene can still read where the piece
// started and send it back.
void DividePizza::stopDrag() {
    if (mc_) EventHandler::removeEvent(mc_.get(), MouseEvent::MOUSE_MOVE, bind(this, &DividePizza::dragMove));
    dragMc_ = WeakRef<DisplayObject>();
}

void DividePizza::dragMove(MouseEvent& e) {
    DisplayObject* piece = dragMc_.get();
    MovieClip* p = pizza();
    if (!piece || !p) return;
    // The piece's origin lands right on the pointer: the distance from the grab point is not kept.
    const Point local = p->globalToLocal({e.stageX(), e.stageY()});
    piece->setX(local.x);
    piece->setY(local.y);
}

// ---- Next and Back --------------------------------------------------------------------------

void DividePizza::showNextLater() { Tween::delayedCall(NEXT_DELAY_S, bind(this, &DividePizza::fadeNextIn)); }

void DividePizza::fadeNextIn() {
    if (!next_) return;
    next_->setVisible(true);
    next_->setAlpha(0);
    TweenVars v;
    v.alpha = 1;
    Tween::to(next_, NEXT_FADE_S, v);
}

void DividePizza::showNextNow(bool opaque) {
    if (!next_) return;
    // Stops a fade in progress, which would go on changing alpha. With opaque false the button
    // keeps the alpha it had reached, say 0.4.
    Tween::killTweensOf(next_);
    next_->setVisible(true);
    if (opaque) next_->setAlpha(1);
}

void DividePizza::hideNext() {
    // Without this, a fadeNextIn() still waiting would bring the button back after it was hidden.
    Tween::killDelayedCallsTo(bind(this, &DividePizza::fadeNextIn));
    if (next_) next_->setVisible(false);
}

void DividePizza::setBackShown(bool shown) {
    if (back_) back_->setVisible(shown);
}

// ---- texts ----------------------------------------------------------------------------------

TextField* DividePizza::text(const std::string& name) const {
    for (const auto& t : texts_)
        if (t->name() == name) return t.get();
    return nullptr;
}

// Names are unique: an existing text of the same name is removed first, even when there is no
// movie to hold the new one. The list owns the text, so the returned pointer must not be used
// after a removal, a remake or tearDown().
TextField* DividePizza::makeText(const std::string& name, double size, std::uint32_t colour, Point at, double width,
                                 double height) {
    removeText(name);
    if (!mc_) return nullptr;
    auto tf = make<TextField>();
    tf->setName(name);
    TextFormat fmt("VAGzGlimBold", size, colour);
    fmt.bold = true;
    fmt.align = TextAlign::Center;
    tf->setDefaultTextFormat(fmt);
    tf->setEmbedFonts(true);
    tf->setAntiAliasType("advanced");
    tf->setSelectable(false);
    tf->setMouseEnabled(false);
    tf->setWidth(width);
    // Zero height means one line with some room: size 50 gives 70.
    tf->setHeight(height > 0 ? height : size * 1.4);
    tf->setX(at.x);
    tf->setY(at.y);
    mc_->addChild(tf);
    texts_.push_back(tf);
    return tf.get();
}

void DividePizza::removeText(const std::string& name) {
    for (auto it = texts_.begin(); it != texts_.end(); ++it) {
        if ((*it)->name() != name) continue;
        removeFromParent(it->get());
        texts_.erase(it);
        // Must leave here, as erase() has made the iterator invalid; one match is enough because
        // names are unique.
        return;
    }
}

}  // namespace app
