/*
 * Plays a section's intro movie from loading to the way out. The constructor puts up the loader
 * and the navigation bar and starts the load; onMovieLoaded() puts the movie under the bar and
 * starts the first clip. watch() and onTick() share one frame listener that waits for the watched
 * clip's last frame, then goes on from title to main clip, or from main clip to the buttons.
 * Replay feeds the main clip back into watch(). closed_ is set once and makes late callbacks
 * return early.
 */
#include "app/reading/ZBIntro.h"

#include "app/core/AppClassSpace.h"
#include "app/core/AppFuncs.h"
#include "app/core/Basic.h"
#include "app/core/ContentHost.h"
#include "app/core/ContentPath.h"
#include "app/core/Conversions.h"
#include "app/core/DisplayInfo.h"
#include "app/core/EventHandler.h"
#include "app/core/LibrarySound.h"
#include "app/core/LoadEvent.h"
#include "app/core/LoadFile.h"
#include "app/core/Tracking.h"
#include "app/reading/ActivityLoader.h"
#include "app/reading/TovelBar.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Trace.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/SoundMixer.h"
#include "platform/movie/ClassSpace.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tween.h"

namespace app {
using namespace platform;

void ZBIntro::registerClass() {
    ClassRegistry::instance().add<ZBIntro, ContentHost*, std::string, std::string>(CLASS_NAME);
}

std::string ZBIntro::usageCode(const std::string& section) { return section == "plays" ? "PLintro" : "CFintro"; }

// Like usageCode(), it singles out "plays"; every other section name shares the second value.
std::uint32_t ZBIntro::backgroundColour(const std::string& section) { return section == "plays" ? 0xFFFFCC : 0xFEDE8A; }

std::string ZBIntro::moviePath(const std::string& section, const std::string& name) {
    return "/mi/tovel/" + section + "/" + name + "_v";
}

ZBIntro::ZBIntro(ContentHost* host, std::string section, std::string name)
    : host_(host), section_(std::move(section)), name_(std::move(name)) {
    setName("ZBIntro");
    if (host_)
        if (MovieClip* bg = host_->main_bg()) Conversions::setRGB(*bg, backgroundColour(section_));
    // The reference is weak so that a load still running does not keep this activity alive.
    WeakRef<ZBIntro> self(this);
    LoadRequest request = ActivityLoader::movieRequest(self, &ZBIntro::onMovieLoaded);
    request.onInit = [](LoadEvent& e) {
        if (MovieClip* root = e.content()) DisplayInfo::stopAll(*root);
    };
    addChild(Basic::addUIGlimLoader(LOADER_COLOUR));
    buildNav();
    std::string path = ContentPath::accept(moviePath(section_, name_));
    // With no accepted path nothing is loaded and the loader stays up; the bar was built
    // beforehand, so it can still close the activity.
    if (path.empty()) return;
    movieLoad_ = ActivityLoader::load(path, request);
}

void ZBIntro::buildNav() {
    nav_ =
        TovelBar::build(bind(this, &ZBIntro::onNextDown), bind(this, &ZBIntro::onCloseDown), {.transparentNext = true});
    if (nav_) addChild(nav_);
}

DisplayObject* ZBIntro::navPart(const std::string& name) const { return TovelBar::part(nav_.get(), name); }

MovieClip* ZBIntro::rootClip(const std::string& name) const {
    return root_ ? root_->getChild<MovieClip>(name) : nullptr;
}

void ZBIntro::onMovieLoaded(LoadEvent& e) {
    // started_ turns away a second delivery, which would otherwise put another root under the bar
    // and start the clips again.
    if (closed_ || started_ || !e.content()) return;
    root_ = Ref<MovieClip>(e.content());
    root_->gotoAndStop(1);
    DisplayInfo::stopAll(*root_);
    AppFuncs::resizeObject(*root_, 1280, 800);
    addChildAt(root_, 0);
    Basic::rmvGlimLoader();
    opened_ = usageCode(section_);
    Tracking::insideFlash(opened_);
    started_ = true;
    if (MovieClip* title = rootClip("title")) {
        watch(title);
    } else {
        watchMain();
    }
    AppFuncs::keepAppAwake(true);
}

void ZBIntro::watch(MovieClip* clip) {
    watched_ = Ref<MovieClip>(clip);
    if (!clip) return;
    clip->play();
    // The listener may still be there when the watched clip is replaced, so it is added only if
    // absent.
    if (!hasEventListener(Event::ENTER_FRAME))
        EventHandler::addEvent(this, Event::ENTER_FRAME, bind(this, &ZBIntro::onTick));
}

// The main clip plays with the replay button out of sight until it ends.
void ZBIntro::watchMain() {
    if (MovieClip* btn = rootClip("btn")) {
        btn->setVisible(false);
        // Alpha 0 is where the fade in mainEnded() starts from.
        btn->setAlpha(0);
    }
    if (MovieClip* mc = rootClip("mc"))
        watch(mc);
    else
        trace("ZBIntro: the movie has no mc clip");
}

void ZBIntro::onTick(Event&) {
    if (!watched_ || watched_->currentFrame() < watched_->totalFrames()) return;
    // The local reference keeps the clip alive through gotoAndStop(2), which may take it off the
    // timeline. watched_ is emptied first, so watchMain() can fill it again.
    Ref<MovieClip> ended = std::exchange(watched_, nullptr);
    ended->stop();
    EventHandler::removeEvent(this, Event::ENTER_FRAME, bind(this, &ZBIntro::onTick));
    if (ended->name() == "title") {
        root_->gotoAndStop(2);
        watchMain();
        return;
    }
    mainEnded();
}

void ZBIntro::mainEnded() {
    MovieClip* btn = rootClip("btn");
    DisplayObject* next = navPart("next_btn");
    for (DisplayObject* o : {static_cast<DisplayObject*>(btn), next}) {
        if (!o) continue;
        o->setVisible(true);
        o->setMouseEnabled(true);
        Tween::to(o, FADE_S, {.alpha = 1});
    }
    if (btn) {
        btn->gotoAndStop(1);
        btn->setMouseChildren(false);
        btn->setButtonMode(true);
        // onReplayDown() takes this listener off, so each ending puts it back; the test prevents a
        // second one.
        if (!btn->hasEventListener(MouseEvent::MOUSE_DOWN))
            EventHandler::addEvent(btn, MouseEvent::MOUSE_DOWN, bind(this, &ZBIntro::onReplayDown));
    }
}

void ZBIntro::onReplayDown(MouseEvent&) {
    MovieClip* btn = rootClip("btn");
    MovieClip* mc = rootClip("mc");
    if (closed_ || !btn || !mc) return;
    EventHandler::removeEvent(btn, MouseEvent::MOUSE_DOWN, bind(this, &ZBIntro::onReplayDown));
    DisplayObject* next = navPart("next_btn");
    // Next is out of reach from the press on, not only once it has faded.
    for (DisplayObject* o : {static_cast<DisplayObject*>(btn), next}) {
        if (!o) continue;
        o->setMouseEnabled(false);
        Tween::to(o, FADE_S, {.alpha = 0});
    }
    // Due after the same 1 s as the fade, so the buttons are hidden when they have become
    // transparent. The main clip meanwhile restarts at once.
    Tween::delayedCall(FADE_S, bind(this, &ZBIntro::replayFaded));
    btn->gotoAndStop(2);
    mc->gotoAndStop(1);
    watch(mc);
}

void ZBIntro::replayFaded() {
    // An empty watched_ means that the main clip ended before the fade was over. mainEnded() has
    // then brought the buttons back, and hiding them here would leave no way to replay or go on.
    if (closed_ || watched_ == nullptr) return;
    if (MovieClip* btn = rootClip("btn")) btn->setVisible(false);
    if (auto* n = navPart("next_btn")) n->setVisible(false);
}

void ZBIntro::onNextDown(MouseEvent&) { close(true); }
void ZBIntro::onCloseDown(MouseEvent&) { close(false); }

void ZBIntro::close(bool finished) {
    if (closed_) return;
    // Keeps this object alive to the end of the call, even if a step below drops the last other
    // reference.
    Ref<ZBIntro> hold(this);
    // Set before anything else, so a repeated close returns at once and a replayFaded() call still
    // pending does nothing.
    closed_ = true;
    LibrarySound::play("switchToggle");
    if (finished) {
        finished_ = usageCode(section_);
        Tracking::nRate(finished_);
    }
    LoadFile::killAll();
    movieLoad_ = nullptr;
    if (MovieClip* mc = rootClip("mc")) mc->stop();
    watched_ = nullptr;
    AppFuncs::keepAppAwake(false);
    EventHandler::removeAllEvents();
    Basic::rmvGlimLoader();
    if (host_) host_->resetMainIndex();
}

}  // namespace app
