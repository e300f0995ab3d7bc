/*
 * Takes the game through its intro, main and reward stages, each with a loaded movie and a
 * controller object. Movies are fetched ahead: main is requested when the intro starts, and both
 * rides once main has arrived. If a stage is due before its movie, the loading animation goes up
 * and the arrival handler starts the stage instead; mainArrived goes by the visible loader,
 * rewardArrived by pendingReward_. After destroy, the destroyed_ flag makes late arrivals fall
 * through.
 */
#include "app/math/MonkeyMashAct.h"

#include "app/core/Basic.h"
#include "app/core/ContentListHost.h"
#include "app/core/Conversions.h"
#include "app/core/EventHandler.h"
#include "app/core/GlobalVars.h"
#include "app/core/HandToggle.h"
#include "app/core/LibrarySound.h"
#include "app/core/LoadEvent.h"
#include "app/core/LoadFile.h"
#include "app/core/LoadRequest.h"
#include "app/core/SparkGenPt.h"
#include "app/math/MonkeyMashIntro.h"
#include "app/math/MonkeyMashMain.h"
#include "app/math/MonkeyMashReward.h"
#include "platform/core/BoundMethod.h"
#include "platform/core/Trace.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/SoundMixer.h"
#include "platform/tween/Tween.h"

namespace app {
using namespace platform;

namespace {
constexpr const char* MOVIE_BASE = "/mi/math2/selected-2nd/monkey-mash-";
constexpr const char* HAND_SIDE = "right";
constexpr double LOADER_X = 512;
constexpr double LOADER_Y = 384;
}  // namespace

std::string MonkeyMashAct::moviePath(const std::string& name) { return std::string(MOVIE_BASE) + name + "_v"; }

MonkeyMashAct::MonkeyMashAct(Sprite* container) : container_(container) {
    handDelay_ = HAND_DELAY_FRAMES;
    handOffset_ = HAND_OFFSET;
    handScale_ = HAND_SCALE;
    // The host is held weakly, so each use fetches it again and has to allow for null.
    system_ = WeakRef<Object>(GlobalVars::obj[RegKey::app_system].object().get());
    load("intro", &MonkeyMashAct::introArrived);
}

MonkeyMashAct::~MonkeyMashAct() = default;

ContentListHost* MonkeyMashAct::system() const { return dynamic_cast<ContentListHost*>(system_.get()); }

// Null can mean an unknown kind or a ride that has not arrived yet; playReward tells the two apart
// by checking the name.
MovieClip* MonkeyMashAct::rewardMovie(const std::string& kind) const {
    if (kind == "Bumper") return bumperMc_.get();
    if (kind == "Roller") return rollerMc_.get();
    return nullptr;
}

// The member pointer lets one routine serve all four movies: on completion it is called with the
// movie's root clip. The name "main" becomes "/mi/math2/selected-2nd/monkey-mash-main_v".
void MonkeyMashAct::load(const std::string& name, void (MonkeyMashAct::*arrived)(Ref<MovieClip>)) {
    const std::string path = moviePath(name);
    LoadRequest req;
    req.writeFile = true;
    // Halting the clips at initialisation keeps a movie that was fetched ahead from running before
    // its stage is due.
    req.onInit = [](LoadEvent& e) {
        if (MovieClip* root = e.content()) MovieClip::stopAll(*root);
    };
    req.onComplete = [self = WeakRef<MonkeyMashAct>(this), arrived](LoadEvent* e, const LoadRequest::Bytes&,
                                                                    const std::string&) {
        // The act may have been released or destroyed while the load ran, and a completed load may
        // carry no content; in these cases the movie is dropped.
        MonkeyMashAct* act = self.get();
        if (!act || act->destroyed_ || !e || !e->content()) return;
        (act->*arrived)(Ref<MovieClip>(e->content()));
    };
    req.onError = [path](const IOErrorEvent&) { trace("MonkeyMashAct: " + path + " could not be loaded"); };
    LoadFile::load(path, req);
}

void MonkeyMashAct::introArrived(Ref<MovieClip> movie) {
    auto* host = dynamic_cast<EventDispatcher*>(system_.get());
    if (!host) {
        trace("MonkeyMashAct: no activity host to start with");
        return;
    }
    // The listener must be there before contentLoaded is set: the host answers on a later frame.
    EventHandler::addEvent(host, ContentListHost::START_ACTIVITY, bind(this, &MonkeyMashAct::playIntro));
    // introMc_ has to be set before contentLoaded gets the host going, because playIntro returns
    // early without it.
    introMc_ = movie;
    GlobalVars::obj.set(RegKey::contentLoaded, true);
}

void MonkeyMashAct::playIntro(Event&) {
    // Unhooking first makes this a one-time start, even if the host sends the event again.
    if (auto* host = dynamic_cast<EventDispatcher*>(system_.get()))
        EventHandler::removeEvent(host, ContentListHost::START_ACTIVITY, bind(this, &MonkeyMashAct::playIntro));
    if (destroyed_ || !introMc_) return;
    if (ContentListHost* s = system()) nav_ = Ref<MovieClip>(s->navBar());
    if (nav_) next_ = Ref<MovieClip>(nav_->getChild<MovieClip>("next_btn"));
    if (next_) {
        next_->setMouseChildren(false);
        EventHandler::addEvent(next_.get(), MouseEvent::MOUSE_DOWN, bind(this, &MonkeyMashAct::nextBtnHandler));
    }
    intro_ = make<MonkeyMashIntro>(this, introMc_.get(), next_.get());
    intro_->playIntro();
    insertStage(*container_, *introMc_);
    load("main", &MonkeyMashAct::mainArrived);
}

void MonkeyMashAct::mainArrived(Ref<MovieClip> movie) {
    mainMc_ = movie;
    main_ = make<MonkeyMashMain>(this, movie.get());
    // A loader on show here means playMain has already run and found no movie, so the stage starts
    // now. Without one the intro is still playing, and playMain will show the stage later.
    if (loader_) {
        removeLoader();
        showMain();
    }
    load("bumper", &MonkeyMashAct::bumperArrived);
    load("roller-coaster", &MonkeyMashAct::rollerArrived);
}

void MonkeyMashAct::bumperArrived(Ref<MovieClip> movie) {
    bumperMc_ = movie;
    rewardArrived("Bumper");
}

void MonkeyMashAct::rollerArrived(Ref<MovieClip> movie) {
    rollerMc_ = movie;
    rewardArrived("Roller");
}

// Only the ride the ended game is waiting for starts on arrival; the other just stays in its
// field. With pendingReward_ at "Roller", the bumper's arrival returns at once and leaves the wait
// in place.
void MonkeyMashAct::rewardArrived(const std::string& kind) {
    if (pendingReward_ != kind) return;
    pendingReward_.clear();
    removeLoader();
    playReward(kind);
}

void MonkeyMashAct::showMain() {
    insertStage(*container_, *mainMc_);
    if (main_) main_->playMain();
}

void MonkeyMashAct::playMain() {
    SoundMixer::stopAll();
    if (mainMc_)
        showMain();
    else
        showLoader();
    removeStage(introMc_);
    // The local reference keeps the intro controller alive until its destroy returns, while intro_
    // has already let go of it.
    Ref<MonkeyMashIntro> intro = std::move(intro_);
    if (intro) intro->destroy();
}

void MonkeyMashAct::playReward(const std::string& kind) {
    Ref<MovieClip> movie(rewardMovie(kind));
    if (!movie) {
        // The game normally outlasts both downloads; if not, the ended game waits under the
        // loading animation until the chosen ride arrives.
        if (kind != "Bumper" && kind != "Roller") return;
        // rewardArrived compares the arriving ride with this and calls playReward again, which
        // then finds the movie.
        pendingReward_ = kind;
        showLoader();
        return;
    }
    insertStage(*container_, *movie);
    reward_ = make<MonkeyMashReward>(movie.get(), next_.get());
    // load halted the clip when it came in, so the ride has to be started explicitly.
    movie->gotoAndPlay(1);
    removeStage(mainMc_);
    Ref<MonkeyMashMain> main = std::move(main_);
    if (main) main->destroy();
}

// finalPinged_ is set once takeFinalPing agrees, whether or not a report goes out; sending also
// needs a truthy viewer entry in the registry and a living host.
void MonkeyMashAct::finalPing() {
    if (!takeFinalPing()) return;
    finalPinged_ = true;
    if (GlobalVars::obj[RegKey::viewer].truthy())
        if (ContentListHost* s = system()) s->sendNRate();
}

void MonkeyMashAct::nextBtnHandler(Event&) {
    clearSparkles();
    LibrarySound::play("switchToggle");
    // The top child is the stage on show. If it is the intro, the press belongs to the intro
    // controller; otherwise Next leaves the game through the host's setIndex.
    DisplayObject* top =
        container_ && container_->numChildren() ? container_->getChildAt(container_->numChildren() - 1) : nullptr;
    if (introMc_ && top == introMc_.get()) {
        // The local reference holds the controller for the whole call, even if that call leads to
        // playMain, which empties intro_.
        if (Ref<MonkeyMashIntro> intro = intro_) intro->nextHandler();
        return;
    }
    // The listener goes before the return starts, so a second press cannot ask for it twice.
    EventHandler::removeEvent(next_.get(), MouseEvent::MOUSE_DOWN, bind(this, &MonkeyMashAct::nextBtnHandler));
    Ref<MonkeyMashAct> keep(this);  // the return removes the viewer and with it this act
    if (ContentListHost* s = system()) s->setIndex();
}

void MonkeyMashAct::showLoader() {
    if (loader_) return;
    LoaderProps at;
    at.x = LOADER_X;
    at.y = LOADER_Y;
    loader_ = Basic::addGlimLoader(LOADER_COLOUR, at);
    if (loader_) addChild(loader_);
}

void MonkeyMashAct::removeLoader() {
    if (!loader_) return;
    // Basic's record is cleared only while it still points at this loader; one put up by another
    // caller since then stays.
    if (Basic::currentLoader() == loader_.get()) Basic::rmvGlimLoader();
    if (loader_->parent()) loader_->parent()->removeChild(loader_.get());
    loader_ = nullptr;
}

// Takes the field by reference in order to null it. nextBtnHandler relies on this: once the
// intro's stage is removed, introMc_ no longer matches any child.
void MonkeyMashAct::removeStage(Ref<MovieClip>& movie) {
    if (movie && movie->parent()) movie->parent()->removeChild(movie.get());
    movie = nullptr;
}

// The orb always points at Next, wherever the bar has moved it: the button's origin in the bar's
// space, on the bar above its buttons, taking no presses.
void MonkeyMashAct::placeOrb(SparkGenPt& hint, DisplayObject&, double scale, bool withHand) {
    hint.setMouseEnabled(false);
    hint.setMouseChildren(false);
    if (!next_ || !nav_) return;
    const Point p = Conversions::global_to_local(*nav_, Conversions::local_to_global(*next_));
    hint.addSparkOrbPt(p, scale);
    if (withHand) {
        hint.handPt(p, nullptr, HAND_SIDE, handDelay_, handOffset_);
        if (hint.ht) hint.ht->setScale(handScale_);
    }
}

void MonkeyMashAct::hintAdded() { Tween::delayedCall(HINT_LIFE_S, bind(this, &MonkeyMashAct::hintTimeUp)); }

// Cancels the timer set by hintAdded. Left running, it would clear a newer hint before that one's
// own 60 seconds were over.
void MonkeyMashAct::hintsCleared() { Tween::killDelayedCallsTo(bind(this, &MonkeyMashAct::hintTimeUp)); }

void MonkeyMashAct::hintTimeUp() { clearSparkles(); }

// The flag goes first so that a pending load or start event finds the act closed. Each controller
// is moved out of its field before its destroy, so a second call has nothing left to destroy. nav_
// and next_ are null if the start never came.
void MonkeyMashAct::destroy() {
    destroyed_ = true;
    if (Ref<MonkeyMashIntro> intro = std::move(intro_)) intro->destroy();
    if (Ref<MonkeyMashMain> main = std::move(main_)) main->destroy();
    clearSparkles();
    removeLoader();
    pendingReward_.clear();
    if (nav_ && next_) next_->setVisible(false);
}

}  // namespace app
