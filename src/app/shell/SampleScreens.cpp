/*
 * Drives the sample screens, which are frames 2 to 4 of the main index clip, and the samples
 * opened from them. A demo button leads to a frame, setSampleBtns wires that frame, and
 * sampleBtnHandler starts a viewer, a talking book or the coin movie by frame and button number.
 * What a sample puts up is kept in the host's ScreenSlots. Each change of screen drops all
 * listeners through EventHandler, so any path that stays on or returns to a sample screen has to
 * call setSampleBtns again.
 */
#include "app/shell/SampleScreens.h"

#include "app/core/AppClassSpace.h"
#include "app/core/AppFuncs.h"
#include "app/core/Basic.h"
#include "app/core/CalDate.h"
#include "app/core/EventHandler.h"
#include "app/core/GlobalVars.h"
#include "app/core/LibrarySound.h"
#include "app/core/LoadEvent.h"
#include "app/core/LoadFile.h"
#include "app/core/SampleHost.h"
#include "app/shell/AppSystem.h"
#include "app/shell/InfoScreen.h"
#include "app/shell/ScreenSlots.h"
#include "app/shell/ScreensHost.h"
#include "app/shell/StoreLinks.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Trace.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/SoundMixer.h"
#include "platform/movie/ClassSpace.h"

using namespace platform;

namespace app {
namespace {

// Passes a null container through as null, so lookups can be chained and tested once at the end.
MovieClip* clipChild(DisplayObjectContainer* c, const char* name) { return c ? c->getChild<MovieClip>(name) : nullptr; }

// Puts the middle of what o draws at (x, y) of its parent. The kit's ear draws left of and below
// its origin (beside a paragraph it is the read button's face, left of the text), so a bar's
// place for it names where its face stands, as for every other button of a bar.
void centreAt(DisplayObject& o, double x, double y) {
    // Moves the origin by the gap between the wanted and the present middle. With the origin at x
    // 100 and bounds from 40 to 100 the middle is 70; for a target of 55 the origin goes to 85. An
    // object that draws nothing has no middle, so its origin is put on the spot.
    const Rectangle b = o.getBounds(o.parent());
    if (b.width <= 0 || b.height <= 0) {
        o.setX(x);
        o.setY(y);
        return;
    }
    o.setX(o.x() + x - (b.x + b.width / 2));
    o.setY(o.y() + y - (b.y + b.height / 2));
}

}  // namespace

SampleScreens::SampleScreens(ScreensHost& host, InfoScreen& info) : host_(&host), info_(&info) {}

// Ignores a null button, so callers can hand over the result of a lookup for a clip that not every
// frame has. The children are shut off so that the press lands on the button itself.
void SampleScreens::press(DisplayObject* btn, void (SampleScreens::*handler)(Event&)) {
    if (!btn) return;
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(btn)) c->setMouseChildren(false);
    btn->setButtonMode(true);
    EventHandler::addEvent(btn, MouseEvent::MOUSE_DOWN, bind(this, handler));
}

// Gives the frame number for frames 2 to 4 and 0 for any other frame or no clip, so 0 means that
// no sample screen is showing.
int SampleScreens::screen() const {
    MovieClip* idx = host_->mainIndex();
    int f = idx ? idx->currentFrame() : 0;
    return f >= 2 && f <= 4 ? f : 0;
}

// Prepares the info and lock buttons of the main index. Both marks are hidden first, and only the
// lock's comes back, when the host reports that rotation is locked.
void SampleScreens::checkRotation() {
    MovieClip* idx = host_->mainIndex();
    if (!idx) return;
    MovieClip* info = clipChild(idx, "info_btn");
    if (info) EventHandler::addEvent(info, MouseEvent::MOUSE_DOWN, bind(info_, &InfoScreen::infoPressHandler));
    if (info) info->setMouseChildren(false);
    MovieClip* lock = clipChild(idx, "lock_btn");
    DisplayObject* lockMc = lock ? lock->getChildByName("lock_mc") : nullptr;
    if (lockMc) lockMc->setVisible(false);
    if (DisplayObject* alert = info ? info->getChildByName("alert_mc") : nullptr) alert->setVisible(false);
    if (lock) {
        // On Android the lock button is hidden and gets no listener.
        if (AppFuncs::os() == "android") {
            lock->setVisible(false);
        } else {
            lock->setVisible(true);
            if (lockMc) lockMc->setVisible(host_->rotateLock());
            press(lock, &SampleScreens::lockHandler);
        }
    }
    AppFuncs::keepAppAwake(false);
}

void SampleScreens::lockHandler(Event&) {
    LibrarySound::play("Beep");
    MovieClip* lock = clipChild(host_->mainIndex(), "lock_btn");
    DisplayObject* lockMc = lock ? lock->getChildByName("lock_mc") : nullptr;
    // The visible mark counts as the current state, with the host's setting as the stand-by when
    // there is no mark. Both are then set to the opposite, which keeps them in step.
    const bool wasOn = lockMc ? lockMc->visible() : host_->rotateLock();
    if (lockMc) lockMc->setVisible(!wasOn);
    host_->setRotateLock(!wasOn);
}

void SampleScreens::setDemoBtns() {
    MovieClip* idx = host_->mainIndex();
    for (const char* name : {"btn_VC", "btn_math2", "btn_math"})
        press(clipChild(idx, name), &SampleScreens::demoBtnHandler);
}

void SampleScreens::demoBtnHandler(Event& e) {
    ScreenSlots& slots = host_->slots();
    auto* btn = dynamic_cast<DisplayObject*>(e.currentTarget());
    MovieClip* idx = host_->mainIndex();
    if (!btn || !idx) return;
    // The name is copied before the listeners and the index controller are torn down, so nothing
    // below depends on the button.
    const std::string name = btn->name();
    // The last case stands for "btn_math", the only other name setDemoBtns wires.
    const int frame = name == "btn_math2" ? 2 : name == "btn_VC" ? 3 : 4;
    EventHandler::removeAllEvents();
    if (auto as = GlobalVars::obj[RegKey::app_system].objectAs<AppSystem>()) as->destroy();
    host_->removeIndexController();
    LibrarySound::play("Beep");
    // Ending the activity host cancels every load, which takes the start movies off the screen.
    host_->showMainIndex();
    idx->gotoAndStop(frame);
    // Clips placed on the new frame could start playing by themselves, so they are stopped after
    // the jump.
    MovieClip::stopAll(*idx);

    // Made anew for each visit and kept in the slots, from where mainBtnHandler takes it down
    // again.
    slots.main_btn = ClassSpace::get().createClip("MainIndexBtn");
    if (slots.main_btn) {
        slots.main_btn->setName("MainIndexBtn");
        slots.main_btn->setX(21);
        slots.main_btn->setY(18);
        idx->addChild(slots.main_btn);
        AppFuncs::shiftObjX(*slots.main_btn, "left");
    } else {
        trace("Zabrel: no MainIndexBtn in the library");
    }
    slots.icon_get_app = ClassSpace::get().createClip("IconGetApp");
    if (slots.icon_get_app) {
        slots.icon_get_app->setX(860);
        slots.icon_get_app->setY(705);
        StoreLinks::showBadge(*slots.icon_get_app, GlobalVars::obj[RegKey::deviceInfo].text());
        idx->addChild(slots.icon_get_app);
    } else {
        trace("Zabrel: no IconGetApp in the library");
    }
    setSampleBtns();
}

// Wires whatever the current frame holds. It is also the repair step after a sample that failed to
// start, because sampleBtnHandler has by then removed every listener.
void SampleScreens::setSampleBtns() {
    MovieClip* idx = host_->mainIndex();
    if (!idx) return;
    AppFuncs::moreURL = AppFuncs::siteBase;
    if (MovieClip* mainBtn = host_->slots().main_btn.get()) press(mainBtn, &SampleScreens::mainBtnHandler);
    if (MovieClip* support = clipChild(idx, "support_sample_btn")) {
        press(support, &SampleScreens::gateHandler);
        // Raised to the top, above the home button and the store badge that demoBtnHandler has
        // just added.
        idx->setChildIndex(support, idx->numChildren() - 1);
    }
    press(clipChild(idx, "btn_sample1"), &SampleScreens::sampleBtnHandler);
    press(clipChild(idx, "btn_sample2"), &SampleScreens::sampleBtnHandler);
    // Only frame 2 has a third sample.
    if (idx->currentFrame() == 2) press(clipChild(idx, "btn_sample3"), &SampleScreens::sampleBtnHandler);
}

void SampleScreens::mainBtnHandler(Event&) {
    ScreenSlots& slots = host_->slots();
    // Also drops the listeners of the two clips taken down next.
    EventHandler::removeAllEvents();
    ScreenSlots::takeDown(slots.main_btn);
    ScreenSlots::takeDown(slots.icon_get_app);
    LibrarySound::play("Beep");
    host_->setIndex();
}

void SampleScreens::gateHandler(Event& e) { host_->pgBtnHandler(e); }

void SampleScreens::sampleBtnHandler(Event& e) {
    auto* btn = dynamic_cast<DisplayObject*>(e.currentTarget());
    const int s = screen();
    // The name must not be empty, because its last character picks the sample below: "btn_sample2"
    // gives '2'.
    if (!btn || btn->name().empty() || !s) return;
    // Checked before any listener is removed, so the sample screen stays usable under the offline
    // window.
    if (!host_->preLoadComplete()) {
        addOffline();
        return;
    }
    EventHandler::removeAllEvents();
    host_->mainIndex()->setVisible(false);
    LibrarySound::play("Beep");
    // Records what was on display before the sample adds anything. removeSampleLeftovers later
    // removes whatever is not in this list.
    shellChildren_.clear();
    for (const auto& c : host_->display().children()) shellChildren_.emplace_back(c.get());
    sampleRunning_ = true;
    startSample(s, btn->name().back());
}

void SampleScreens::startSample(int s, char n) {
    // Screen 2 has three samples and the others two; on each screen the last return takes any
    // number not tested before it. Screen 4 is what remains after 2 and 3.
    if (s == 2) {
        if (n == '1') return startViewer("math.selected_2nd.monkeymash.MonkeyMashViewer", true);
        if (n == '2') return startViewer("viewer.math.multiply_divide.DividePizza", false);
        return startViewer("viewer.math.selected_2nd.RobotViewer", false);
    }
    if (s == 3) {
        if (n == '1') return startTalkingBook("/mi/vocarium/books/pintrow_v", "/xml/vocarium/pintrow_v.xml");
        return startTalkingBook("/mi/vocarium/books/dinosaurs_v", "/xml/vocarium/dinosaurs_v.xml");
    }
    if (n == '1') return startCoin();
    // Set before the viewer is created, so its constructor can already read it. startViewer clears
    // it again if no viewer comes.
    GlobalVars::obj.set(RegKey::viewer, true);
    startViewer("math.measure.MatchClocksViewer", false);
}

void SampleScreens::startViewer(const std::string& cls, bool noArgs) {
    SampleHost* host = &host_->sampleHost();
    ClassArgs args;
    if (!noArgs) args = {host, host};
    Ref<DisplayObject> viewer = refCast<DisplayObject>(ClassRegistry::instance().create(cls, args));
    if (!viewer) {
        trace("Zabrel: no sample class " + cls + "; the sample screen stays");
        // Undoes what sampleBtnHandler did before the start: the index is shown again and its
        // buttons get their listeners back.
        GlobalVars::obj.set(RegKey::viewer, false);
        host_->mainIndex()->setVisible(true);
        setSampleBtns();
        return;
    }
    host_->slots().geometry_mc = viewer;
    host_->display().addChild(viewer);
}

void SampleScreens::startTalkingBook(const std::string& movie, const std::string& text) {
    ScreenSlots& slots = host_->slots();
    DisplayObjectContainer& display = host_->display();
    static constexpr const char* CLS = "viewer.reading.VCBook";
    // Asked before the bar and the loading animation are put up, so there is nothing to take down
    // on this way out.
    if (!ClassRegistry::instance().has(CLS)) {
        trace(std::string("Zabrel: no sample class ") + CLS + "; the sample screen stays");
        host_->mainIndex()->setVisible(true);
        setSampleBtns();
        return;
    }
    slots.nav_mc = AppClassSpace::createClip("NavVC");
    if (slots.nav_mc) {
        // Hidden for now, yet still shifted to the screen edges below, so they stand in the right
        // place if they are shown later.
        for (const char* hidden : {"back_btn", "next_btn"})
            if (DisplayObject* b = slots.nav_mc->getChildByName(hidden)) b->setVisible(false);
        display.addChild(slots.nav_mc);
        if (DisplayObject* close = slots.nav_mc->getChildByName("close_btn")) {
            close->setUseHandCursor(false);
            AppFuncs::shiftObjX(*close, "right");
        }
        if (DisplayObject* next = slots.nav_mc->getChildByName("next_btn")) AppFuncs::shiftObjX(*next, "right");
        if (DisplayObject* back = slots.nav_mc->getChildByName("back_btn")) AppFuncs::shiftObjX(*back, "left");
    }
    display.addChild(Basic::addGlimLoader(LOADER_COLOUR));
    SampleHost* host = &host_->sampleHost();
    Ref<DisplayObject> book =
        refCast<DisplayObject>(ClassRegistry::instance().create(CLS, {host, movie, text, std::string()}));
    // The class exists but gave no object. By now the bar and the loader are on display, so they
    // have to go as well.
    if (!book) {
        trace(std::string("Zabrel: the sample ") + CLS + " could not be made; the sample screen stays");
        Basic::rmvGlimLoader();
        ScreenSlots::takeDown(slots.nav_mc);
        host_->mainIndex()->setVisible(true);
        setSampleBtns();
        return;
    }
    slots.act_mc = book;
    // The book goes to the bottom, with only the background below it.
    display.addChildAt(book, 0);
    // Moving the background to 0 pushes the book up to 1, with the bar and the loader above both.
    if (MovieClip* bg = host_->mainBg(); bg && bg->parent() == &display) display.setChildIndex(bg, 0);
    AppFuncs::keepAppAwake(true);
}

// Puts up the bar and the loader, then loads the movie. The activity itself is made only in
// coinArrived, once the whole movie is there.
void SampleScreens::startCoin() {
    ScreenSlots& slots = host_->slots();
    DisplayObjectContainer& display = host_->display();
    slots.nav_mc = AppClassSpace::createClip("NavGloss");
    if (slots.nav_mc) {
        if (DisplayObject* back = slots.nav_mc->getChildByName("back_btn")) {
            back->setX(59);
            back->setY(538);
        }
        if (DisplayObject* ear = slots.nav_mc->getChildByName("ear_btn")) centreAt(*ear, 55, 665);
        if (MovieClip* close = clipChild(slots.nav_mc.get(), "close_btn")) {
            close->setUseHandCursor(false);
            close->setMouseChildren(false);
            EventHandler::addEvent(close, MouseEvent::MOUSE_DOWN, bind(this, &SampleScreens::coinCloseHandler));
            AppFuncs::shiftObjX(*close, "right");
        }
        if (DisplayObject* next = slots.nav_mc->getChildByName("next_btn")) AppFuncs::shiftObjX(*next, "right");
        if (DisplayObject* back = slots.nav_mc->getChildByName("back_btn")) AppFuncs::shiftObjX(*back, "left");
        display.addChild(slots.nav_mc);
    }
    display.addChild(Basic::addGlimLoader(LOADER_COLOUR));
    LoadRequest req;
    req.writeFile = true;
    WeakRef<SampleScreens> self(this);
    // Marks this start. Closing raises the counter too, so if this start got 5 and was closed, the
    // counter is 6 and the callbacks carrying 5 do nothing.
    const unsigned serial = ++coinSerial_;
    req.onInit = [self, serial](LoadEvent& e) {
        if (SampleScreens* s = self.get(); s && s->coinSerial_ == serial) s->coinInit(e);
    };
    req.onComplete = [self, serial](LoadEvent* e, const LoadRequest::Bytes&, const std::string&) {
        if (SampleScreens* s = self.get(); s && e && s->coinSerial_ == serial) s->coinArrived(*e);
    };
    // The bar stays after a failed load, and its close button then takes the branch of
    // coinCloseHandler for a movie that never arrived.
    req.onError = [](const IOErrorEvent&) { trace("Zabrel: the coin sample movie could not be loaded"); };
    LoadFile::load("/mi/math/money/coin-monkey_v", req);
}

void SampleScreens::coinInit(LoadEvent& e) {
    // Halts the movie at init, before its loading is complete, so it does not run ahead of the
    // activity that is to drive it.
    if (MovieClip* root = e.content()) MovieClip::stopAll(*root);
}

void SampleScreens::coinArrived(LoadEvent& e) {
    ScreenSlots& slots = host_->slots();
    DisplayObjectContainer& display = host_->display();
    MovieClip* root = e.content();
    if (!root) return;
    Ref<MovieClip> movie(root);
    slots.act_mc = movie;
    display.addChild(movie);
    // The movie was added on top, so the bar is raised again to keep its buttons within reach.
    if (slots.nav_mc && slots.nav_mc->parent() == &display)
        display.setChildIndex(slots.nav_mc.get(), display.numChildren() - 1);
    static constexpr const char* CLS = "math.money.CoinMonkeyAct";
    // Stays empty when there is no bar or no next button, and the activity is created with that
    // empty reference.
    Ref<MovieClip> next = slots.nav_mc ? Ref<MovieClip>(clipChild(slots.nav_mc.get(), "next_btn")) : Ref<MovieClip>();
    SampleHost* host = &host_->sampleHost();
    slots.numbers_core = ClassRegistry::instance().create(CLS, {host, movie, next, CalDate::getHolidaySet()});
    if (!slots.numbers_core) trace(std::string("Zabrel: no sample class ") + CLS + "; only the bar's close works");
    Basic::rmvGlimLoader();
}

void SampleScreens::coinCloseHandler(Event&) {
    ScreenSlots& slots = host_->slots();
    // Raised before LoadFile::killAll, so a callback that comes during the cancelling is already
    // out of date.
    ++coinSerial_;  // a movie still on its way is not shown
    LoadFile::killAll();
    EventHandler::removeAllEvents();
    SoundMixer::stopAll();
    if (slots.act_mc)
        if (auto* root = dynamic_cast<MovieClip*>(slots.act_mc.get())) MovieClip::stopAll(*root);
    if (slots.nav_mc) {
        if (MovieClip* close = clipChild(slots.nav_mc.get(), "close_btn")) close->gotoAndStop(2);
        if (DisplayObject* next = slots.nav_mc->getChildByName("next_btn")) next->setVisible(false);
        slots.nav_mc->setVisible(false);
    }
    LibrarySound::play("switchToggle");
    Basic::rmvGlimLoader();
    // Without a movie the reader stays on the sample screen: the display is cleared and the
    // buttons are wired again. With one, the host's setIndex does the return.
    if (!slots.act_mc) {
        // Nothing arrived yet: only the bar is to go.
        ScreenSlots::takeDown(slots.nav_mc);
        GlobalVars::obj.set(RegKey::infoBtnPress, true);
        GlobalVars::obj.set(RegKey::viewer, false);
        removeSampleLeftovers();
        setSampleBtns();
        host_->showMainIndex();
        return;
    }
    host_->setIndex();
}

void SampleScreens::removeSampleLeftovers() {
    // The flag is lowered at once, so a second call, or one with no sample started, removes
    // nothing.
    if (!sampleRunning_) return;
    sampleRunning_ = false;
    DisplayObjectContainer& display = host_->display();
    auto wasThere = [&](const DisplayObject* o) {
        // The record is weak: a shell object that has died since gives null and matches no child,
        // even if a newer object sits at its old address.
        for (const auto& w : shellChildren_)
            if (w.get() == o) return true;
        return false;
    };
    // Walks a copy, because removeChild changes the display's own list during the loop.
    for (const auto& c : std::vector<Ref<DisplayObject>>(display.children()))
        if (!wasThere(c.get())) display.removeChild(c.get());
    shellChildren_.clear();
}

void SampleScreens::addOffline() {
    ScreenSlots& slots = host_->slots();
    if (slots.offline_mc) return;  // one window is enough
    slots.offline_mc = ClassSpace::get().createClip("mc_window_offline");
    if (!slots.offline_mc) {
        trace("Zabrel: no mc_window_offline in the library");
        return;
    }
    host_->display().addChild(slots.offline_mc);
    // The retry button is the only one wired here, and its handler takes the window down.
    press(clipChild(slots.offline_mc.get(), "btn_retry"), &SampleScreens::retryHandler);
}

// Closes the window and restarts the online check, but starts no sample; the reader has to press
// the sample button again.
void SampleScreens::retryHandler(Event& e) {
    if (auto* btn = dynamic_cast<EventDispatcher*>(e.currentTarget()))
        EventHandler::removeEvent(btn, MouseEvent::MOUSE_DOWN, bind(this, &SampleScreens::retryHandler));
    LibrarySound::play("Beep");
    ScreenSlots::takeDown(host_->slots().offline_mc);
    host_->restartOnlineMonitor();
}

}  // namespace app
