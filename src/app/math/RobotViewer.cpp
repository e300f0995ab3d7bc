/*
 * Takes the activity from intro to main to reward, loading each stage's movie ahead of its use.
 * The intro's arrival starts the main download, and the main's arrival starts both rewards. A
 * stage asked for before its movie is in leaves a note in mainAwaited_ or pendingReward_ and shows
 * the loader; the arrival handler then picks up from there. Each stage has a controller that is
 * destroyed when the next stage takes over or in tearDown().
 */
#include "app/math/RobotViewer.h"

#include "app/core/AppFuncs.h"
#include "app/core/Basic.h"
#include "app/core/EventHandler.h"
#include "app/core/Tracking.h"
#include "app/math/RobotIntro.h"
#include "app/math/RobotMain.h"
#include "app/math/RobotReward.h"
#include "platform/core/BoundMethod.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Random.h"
#include "platform/events/MouseEvent.h"
#include "platform/tween/Tween.h"

namespace app {
using namespace platform;

namespace {
constexpr const char* MOVIE_BASE = "/mi/math2/selected-2nd/robot-place-value-";
}

void RobotViewer::registerClass() { ClassRegistry::instance().add<RobotViewer, SampleHost*, SampleHost*>(CLASS_NAME); }

std::string RobotViewer::moviePath(const std::string& name) { return std::string(MOVIE_BASE) + name + "_v"; }

int RobotViewer::getMainNO() {
    const int n = 1 + Random::below(3);
    return n < 1 ? 1 : (n > 3 ? 3 : n);
}

RobotViewer::RobotViewer(SampleHost* mainObj, SampleHost* parentObj) : ActivityViewer(mainObj, parentObj, TINT) {
    handDelay_ = HAND_DELAY_FRAMES;
    handOffset_ = HAND_OFFSET;
    handScale_ = HAND_SCALE;
    container_ = make<Sprite>();
    addChild(container_);
    AppFuncs::resizeObject2(*container_, MOVIE_W, MOVIE_H);
    if (MovieClip* nav = makeNavBar("NavGloss")) {
        closeBtn_ = nav->getChild<MovieClip>("close_btn");
        nextBtn_ = nav->getChild<MovieClip>("next_btn");
        if (closeBtn_) {
            if (dresser()) dresser()->shiftObjX(*closeBtn_, "right");
            closeBtn_->setMouseChildren(false);
            EventHandler::addEvent(closeBtn_, MouseEvent::MOUSE_DOWN, bind(this, &RobotViewer::closePress));
        }
        if (nextBtn_) {
            if (dresser()) dresser()->shiftObjX(*nextBtn_, "right");
            nextBtn_->setVisible(false);
            nextBtn_->setMouseChildren(false);
            EventHandler::addEvent(nextBtn_, MouseEvent::MOUSE_DOWN, bind(this, &RobotViewer::nextPress));
        }
        if (DisplayObject* back = nav->getChildByName("back_btn")) back->setVisible(false);
    }
    showLoader();
    // The download may finish after the viewer is gone, so the callback holds a weak reference and
    // does nothing in that case.
    WeakRef<RobotViewer> self(this);
    loadMovie(moviePath("intro"), true, [self](Ref<MovieClip> m) {
        if (auto* v = self.get()) v->introArrived(m);
    });
}

// Defined here because the header only forward-declares the controller classes that the Ref
// members hold.
RobotViewer::~RobotViewer() = default;

MovieClip* RobotViewer::rewardMovie(const std::string& kind) const {
    if (kind == "Blue") return blueMc_.get();
    if (kind == "Purple") return purpleMc_.get();
    return nullptr;
}

void RobotViewer::showLoader() {
    removeLoader();
    loader_ = Basic::addUIGlimLoader(LOADER_COLOUR);
    if (!loader_) return;
    loader_->setX(AppFuncs::stageWidth() / 2);
    loader_->setY(AppFuncs::stageHeight() / 2);
    addChild(loader_);
}

void RobotViewer::removeLoader() {
    if (!loader_) return;
    // The shared loader is cleared only if it is still this one; another caller may have put up
    // its own since.
    if (Basic::currentLoader() == loader_.get()) Basic::rmvGlimLoader();
    if (loader_->parent()) loader_->parent()->removeChild(loader_.get());
    loader_ = nullptr;
}

// Takes the member by reference and nulls it, so nextPress() no longer matches a stage that has
// left.
void RobotViewer::removeStage(Ref<MovieClip>& movie) {
    if (movie && movie->parent()) movie->parent()->removeChild(movie.get());
    movie = nullptr;
}

void RobotViewer::introArrived(Ref<MovieClip> movie) {
    removeLoader();
    introMc_ = movie;
    intro_ = make<RobotIntro>(this, movie.get(), nextBtn_);
    intro_->playIntro();
    insertStage(*container_, *movie);
    mainNo_ = getMainNO();
    WeakRef<RobotViewer> self(this);
    loadMovie(moviePath("main" + std::to_string(mainNo_)), true, [self](Ref<MovieClip> m) {
        if (auto* v = self.get()) v->mainArrived(m);
    });
    Tracking::insideFlash(RATE_CODE);
}

void RobotViewer::mainArrived(Ref<MovieClip> movie) {
    mainMc_ = movie;
    main_ = make<RobotMain>(this, movie.get(), mainNo_, nextBtn_);
    // Set when playMain() was called before this movie arrived. Otherwise the main stage stays
    // ready but unshown until that call.
    if (mainAwaited_) {
        removeLoader();
        showMain();
    }
    WeakRef<RobotViewer> self(this);
    loadMovie(moviePath("reward-purple"), true, [self](Ref<MovieClip> m) {
        if (auto* v = self.get()) v->rewardArrived("Purple", m);
    });
    loadMovie(moviePath("reward-blue"), true, [self](Ref<MovieClip> m) {
        if (auto* v = self.get()) v->rewardArrived("Blue", m);
    });
}

void RobotViewer::rewardArrived(const std::string& kind, Ref<MovieClip> movie) {
    (kind == "Blue" ? blueMc_ : purpleMc_) = movie;
    // Only the reward that was asked for starts on arrival; the other is just kept.
    if (pendingReward_ != kind) return;
    pendingReward_.clear();
    removeLoader();
    playReward(kind);
}

// The new stage goes in before the old one comes out, so the intro stays in place until its
// successor is there.
void RobotViewer::showMain() {
    insertStage(*container_, *mainMc_);
    main_->playMain();
    removeStage(introMc_);
}

void RobotViewer::playMain() {
    if (intro_) intro_->destroy();
    intro_ = nullptr;
    if (!mainMc_) {
        mainAwaited_ = true;
        showLoader();
        return;
    }
    showMain();
}

void RobotViewer::playReward(const std::string& kind) {
    Ref<MovieClip> movie(rewardMovie(kind));
    if (!movie) {
        // The main stage normally outlasts both downloads; if not, the main movie waits on its
        // last frame under the loading animation until the chosen reward arrives.
        if (kind != "Blue" && kind != "Purple") return;
        pendingReward_ = kind;
        showLoader();
        return;
    }
    insertStage(*container_, *movie);
    // The RobotReward constructor stops the movie, so play() must come after it. The main movie
    // and its controller are let go only once the reward is running.
    reward_ = make<RobotReward>(this, movie.get(), kind, nextBtn_);
    movie->play();
    removeStage(mainMc_);
    if (main_) main_->destroy();
    main_ = nullptr;
}

// Every hint schedules a clear of all hints a minute later; a clear cancels them all.
void RobotViewer::hintAdded() { Tween::delayedCall(HINT_LIFE_S, bind(this, &RobotViewer::hintTimeUp)); }

// Must bind the same method as hintAdded(), since the pending calls are found by that target.
void RobotViewer::hintsCleared() { Tween::killDelayedCallsTo(bind(this, &RobotViewer::hintTimeUp)); }

void RobotViewer::hintTimeUp() { clearSparkles(); }

void RobotViewer::finalPing() {
    if (takeFinalPing()) Tracking::nRate(RATE_CODE);
}

// Next is one button for all stages, so the topmost movie in the container decides who handles it.
// Before the intro arrives the container is empty and the press only clears hints. On a reward,
// the listener is removed first so that a further press cannot ask to close again.
void RobotViewer::nextPress(Event&) {
    clearSparkles();
    if (!container_ || container_->numChildren() == 0) return;
    DisplayObject* top = container_->getChildAt(container_->numChildren() - 1);
    if (introMc_ && top == introMc_.get()) {
        if (intro_) intro_->nextHandler();
    } else if (mainMc_ && top == mainMc_.get()) {
        if (main_) main_->nextHandler();
    } else if ((blueMc_ && top == blueMc_.get()) || (purpleMc_ && top == purpleMc_.get())) {
        EventHandler::removeEvent(nextBtn_, MouseEvent::MOUSE_DOWN, bind(this, &RobotViewer::nextPress));
        closeBtnHandler(nullptr);
    }
}

void RobotViewer::closePress(Event& e) { closeBtnHandler(&e); }

// A null event means the close came from Next, so the close button does not show its pressed
// frame. Once the viewer is closed, further calls do nothing.
void RobotViewer::closeBtnHandler(Event* e) {
    if (closed()) return;
    if (e && closeBtn_) closeBtn_->gotoAndStop(2);
    closeRoad("Beep", false);
}

// Closing can happen at any stage, so each controller may be null. destroy() is called before its
// reference is dropped, giving it the chance to detach from its movie.
void RobotViewer::tearDown() {
    if (intro_) intro_->destroy();
    if (main_) main_->destroy();
    if (reward_) reward_->destroy();
    intro_ = nullptr;
    main_ = nullptr;
    reward_ = nullptr;
    clearSparkles();
    removeLoader();
    if (closeBtn_) closeBtn_->gotoAndStop(1);
}

}  // namespace app
