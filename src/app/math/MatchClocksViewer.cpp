/*
 * Starts the clock game through a chain of movie loads in which each arrival triggers the next
 * step. The activity movie's arrival fixes the theme and the turns, the clock movie's arrival
 * creates the game, and a delayed call then fetches the reward. Movies are handed over through
 * registry keys, so the activity and clock movies are stored there before the game object is made.
 */
#include "app/math/MatchClocksViewer.h"

#include "app/core/AppClassSpace.h"
#include "app/core/Conversions.h"
#include "app/core/EventHandler.h"
#include "app/core/GlobalVars.h"
#include "app/core/Tracking.h"
#include "app/math/MatchClocksAct.h"
#include "platform/core/BoundMethod.h"
#include "platform/core/Today.h"
#include "platform/core/Trace.h"
#include "platform/events/MouseEvent.h"
#include "platform/tween/Tween.h"

namespace app {
using namespace platform;

namespace {
constexpr const char* ACT_PATH = "/mi/math/measure/match-clocks_v";
constexpr const char* REWARD_PATH = "/mi/math/measure/match-clocks-reward_v";
constexpr double REWARD_DELAY_S = 10;
}  // namespace

MatchClocksViewer::MatchClocksViewer(SampleHost* mainObj, SampleHost* parentObj)
    : ActivityViewer(mainObj, parentObj, TINT) {
    // An earlier visit's movies must not stand in for this one's (a reward still loading).
    for (RegistryKey key : KEYS) GlobalVars::obj.erase(key);
    if (MovieClip* nav = makeNavBar("NavGloss")) {
        // While loading the bar has its close button only; the game shows Next when it wants it.
        for (const char* other : {"next_btn", "back_btn", "ear_btn"})
            if (DisplayObject* b = nav->getChildByName(other)) b->setVisible(false);
        closeBtn_ = nav->getChild<MovieClip>("close_btn");
        if (closeBtn_) {
            if (dresser()) dresser()->shiftObjX(*closeBtn_, "right");
            EventHandler::addEvent(closeBtn_, MouseEvent::MOUSE_DOWN, bind(this, &MatchClocksViewer::closeHandler));
            // With its children left out of mouse handling, a press anywhere on the button has the
            // button itself as its target.
            closeBtn_->setMouseChildren(false);
        }
    }
    loader_ = AppClassSpace::createClip("GlimLoader");
    if (loader_) {
        loader_->setX(512);
        loader_->setY(384);
        Conversions::setRGB(*loader_, 0x666666);
        addChild(loader_);
    }
    GlobalVars::obj.set(RegKey::clock_nav_mc, nav_);
    GlobalVars::obj.set(RegKey::clock_main_obj, Ref<MatchClocksViewer>(this));
    // The load callbacks hold the viewer weakly: they do not prolong its life, and they do nothing
    // once it is gone.
    WeakRef<MatchClocksViewer> self(this);
    loadMovie(ACT_PATH, true, [self](Ref<MovieClip> root) {
        if (auto* v = self.get()) v->actArrived(root);
    });
}

void MatchClocksViewer::actArrived(Ref<MovieClip> root) {
    GlobalVars::obj.set(RegKey::clock_act_mc, root);
    holiday_ = ClockTurnList::themeOn(Today::now());
    // The turns must be built before loadClocks, which takes the movie's theme from turn 1.
    clockObj_ = ClockTurnList::build(holiday_);
    turnsDrawn_ = true;
    loadClocks();
}

void MatchClocksViewer::loadClocks() {
    WeakRef<MatchClocksViewer> self(this);
    loadMovie(
        ClockTurnList::clockMoviePath(clockObj_.turn(1).holiday), true,
        [self](Ref<MovieClip> clocks) {
            if (auto* v = self.get()) v->clocksArrived(clocks);
        },
        [self] {
            if (auto* v = self.get()) v->clocksMissing();
        });
}

// A theme's clocks that cannot be had give way to the plain clocks, which serve any day. If those
// fail too, the loading animation stays and the close button leads back.
void MatchClocksViewer::clocksMissing() {
    const std::string theme = clockObj_.turn(1).holiday;
    // An empty theme means the plain clocks themselves have failed; asking for them again here
    // could repeat without end.
    if (theme.empty()) return;
    trace("MatchClocksViewer: no " + theme + " clocks; the plain clocks stand in");
    // Only clockObj_ is rebuilt. holiday_ keeps the theme first drawn, so the two can differ from
    // here on.
    clockObj_ = ClockTurnList::build("");
    loadClocks();
}

void MatchClocksViewer::clocksArrived(Ref<MovieClip> root) {
    GlobalVars::obj.set(RegKey::clock_anime_mc, root);
    removeLoader();
    ready_ = true;
    content_mc_ = make<MatchClocksAct>(clockObj_);
    // Index 0 puts the game beneath the children the viewer already has.
    addChildAt(content_mc_, 0);
    Tracking::insideFlash(RATE_CODE);
    Tween::delayedCall(REWARD_DELAY_S, bind(this, &MatchClocksViewer::loadReward));
}

// The delayed call can fire after the viewer has closed, hence the first test. The load callback
// captures no viewer and so fills the registry even when the viewer is gone; the constructor's
// erase of the keys removes such a leftover.
void MatchClocksViewer::loadReward() {
    if (closed()) return;
    // Nobody waits for the reward: the game copes with its absence.
    loadMovie(REWARD_PATH, true, [](Ref<MovieClip> root) { GlobalVars::obj.set(RegKey::clock_reward_mc, root); });
}

void MatchClocksViewer::sendNRate() { Tracking::nRate(RATE_CODE); }

void MatchClocksViewer::closeHandler(Event&) {
    // A second press during closing must not start the close again.
    if (closed()) return;
    closeRoad("goodbye", true);
}

// Can run at any stage of the chain: before the clocks arrive there is no game yet and the loading
// animation is still up, so both are tested. The close button stays on frame 2 until
// closeSoundEnded puts it back to frame 1.
void MatchClocksViewer::tearDown() {
    if (closeBtn_) closeBtn_->gotoAndStop(2);
    if (content_mc_) content_mc_->destroy();
    removeLoader();
}

void MatchClocksViewer::closeSoundEnded() {
    if (closeBtn_) closeBtn_->gotoAndStop(1);
}

// Called when the clocks arrive and again from tearDown; clearing loader_ makes the second call do
// nothing.
void MatchClocksViewer::removeLoader() {
    if (loader_ && loader_->parent()) loader_->parent()->removeChild(loader_.get());
    loader_ = nullptr;
}

}  // namespace app
