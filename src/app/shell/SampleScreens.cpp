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
#include "app/shell/OnlineMonitor.h"
#include "app/shell/StoreLinks.h"
#include "app/shell/Zabrel.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Trace.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/SoundMixer.h"
#include "platform/movie/ClassSpace.h"

using namespace platform;

namespace app {
namespace {

MovieClip* clipChild(DisplayObjectContainer* c, const char* name) { return c ? c->getChild<MovieClip>(name) : nullptr; }

}  // namespace

SampleScreens::SampleScreens(Zabrel& host) : host_(&host) {}

void SampleScreens::press(DisplayObject* btn, void (SampleScreens::*handler)(Event&)) {
    if (!btn) return;
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(btn)) c->setMouseChildren(false);
    btn->setButtonMode(true);
    EventHandler::addEvent(btn, MouseEvent::MOUSE_DOWN, bind(this, handler));
}

int SampleScreens::screen() const {
    MovieClip* idx = host_->main_index.get();
    int f = idx ? idx->currentFrame() : 0;
    return f >= 2 && f <= 4 ? f : 0;
}

void SampleScreens::checkRotation() {
    MovieClip* idx = host_->main_index.get();
    if (!idx) return;
    MovieClip* info = clipChild(idx, "info_btn");
    if (info)
        EventHandler::addEvent(info, MouseEvent::MOUSE_DOWN,
                               bind(host_->infoScreen_.get(), &InfoScreen::infoPressHandler));
    if (info) info->setMouseChildren(false);
    MovieClip* lock = clipChild(idx, "lock_btn");
    DisplayObject* lockMc = lock ? lock->getChildByName("lock_mc") : nullptr;
    if (lockMc) lockMc->setVisible(false);
    if (DisplayObject* alert = info ? info->getChildByName("alert_mc") : nullptr) alert->setVisible(false);
    if (lock) {
        if (AppFuncs::os() == "android") {
            lock->setVisible(false);
        } else {
            lock->setVisible(true);
            if (lockMc) lockMc->setVisible(host_->rotateLock_);
            press(lock, &SampleScreens::lockHandler);
        }
    }
    AppFuncs::keepAppAwake(false);
}

void SampleScreens::lockHandler(Event&) {
    Zabrel& z = *host_;
    LibrarySound::play("Beep");
    MovieClip* lock = clipChild(z.main_index.get(), "lock_btn");
    DisplayObject* lockMc = lock ? lock->getChildByName("lock_mc") : nullptr;
    const bool wasOn = lockMc ? lockMc->visible() : z.rotateLock_;
    if (lockMc) lockMc->setVisible(!wasOn);
    // Unlocked: the screen follows the device; locked: it stays as it is now.
    z.setStageOrientation(wasOn);
    z.rotateLock_ = !wasOn;
    if (SharedObject* store = z.store()) {
        store->set("rotateLock", z.rotateLock_);
        if (!store->flush()) trace("Zabrel: the rotation lock could not be stored");
    }
}

void SampleScreens::setDemoBtns() {
    MovieClip* idx = host_->main_index.get();
    for (const char* name : {"btn_VC", "btn_math2", "btn_math"})
        press(clipChild(idx, name), &SampleScreens::demoBtnHandler);
}

void SampleScreens::demoBtnHandler(Event& e) {
    Zabrel& z = *host_;
    auto* btn = dynamic_cast<DisplayObject*>(e.currentTarget());
    if (!btn || !z.main_index) return;
    const std::string name = btn->name();
    const int frame = name == "btn_math2" ? 2 : name == "btn_VC" ? 3 : 4;
    EventHandler::removeAllEvents();
    if (auto as = GlobalVars::obj["app_system"].objectAs<AppSystem>()) as->destroy();
    if (z.content_mc) {
        Ref<DisplayObject> c = std::move(z.content_mc);
        z.removeIfChild(c.get(), "index controller");
    }
    LibrarySound::play("Beep");
    // Ending the activity host cancels every load, which takes the start movies off the screen.
    z.showMainIndex();
    z.main_index->gotoAndStop(frame);
    MovieClip::stopAll(*z.main_index);

    z.main_btn = ClassSpace::get().createClip("MainIndexBtn");
    if (z.main_btn) {
        z.main_btn->setName("MainIndexBtn");
        z.main_btn->setX(21);
        z.main_btn->setY(18);
        z.main_index->addChild(z.main_btn);
        AppFuncs::shiftObjX(*z.main_btn, "left");
    } else {
        trace("Zabrel: no MainIndexBtn in the library");
    }
    z.icon_get_app = ClassSpace::get().createClip("IconGetApp");
    if (z.icon_get_app) {
        z.icon_get_app->setX(860);
        z.icon_get_app->setY(705);
        StoreLinks::showBadge(*z.icon_get_app, GlobalVars::obj["deviceInfo"].text());
        z.main_index->addChild(z.icon_get_app);
    } else {
        trace("Zabrel: no IconGetApp in the library");
    }
    setSampleBtns();
}

void SampleScreens::setSampleBtns() {
    Zabrel& z = *host_;
    MovieClip* idx = z.main_index.get();
    if (!idx) return;
    AppFuncs::moreURL = AppFuncs::siteBase;
    if (z.main_btn) press(z.main_btn.get(), &SampleScreens::mainBtnHandler);
    if (MovieClip* support = clipChild(idx, "support_sample_btn")) {
        support->setMouseChildren(false);
        support->setButtonMode(true);
        EventHandler::addEvent(support, MouseEvent::MOUSE_DOWN, bind(host_, &Zabrel::pgBtnHandler));
        idx->setChildIndex(support, idx->numChildren() - 1);
    }
    press(clipChild(idx, "btn_sample1"), &SampleScreens::sampleBtnHandler);
    press(clipChild(idx, "btn_sample2"), &SampleScreens::sampleBtnHandler);
    if (idx->currentFrame() == 2) press(clipChild(idx, "btn_sample3"), &SampleScreens::sampleBtnHandler);
}

void SampleScreens::mainBtnHandler(Event&) {
    Zabrel& z = *host_;
    EventHandler::removeAllEvents();
    if (z.main_btn) {
        Ref<MovieClip> b = std::move(z.main_btn);
        z.removeIfChild(b.get(), "MainIndexBtn");
    }
    if (z.icon_get_app) {
        Ref<MovieClip> i = std::move(z.icon_get_app);
        z.removeIfChild(i.get(), "IconGetApp");
    }
    LibrarySound::play("Beep");
    z.setIndex();
}

void SampleScreens::sampleBtnHandler(Event& e) {
    Zabrel& z = *host_;
    auto* btn = dynamic_cast<DisplayObject*>(e.currentTarget());
    const int s = screen();
    if (!btn || btn->name().empty() || !s) return;
    if (!z.preLoadComplete_) {
        addOffline();
        return;
    }
    EventHandler::removeAllEvents();
    z.main_index->setVisible(false);
    LibrarySound::play("Beep");
    shellChildren_.clear();
    for (const auto& c : z.children()) shellChildren_.emplace_back(c.get());
    sampleRunning_ = true;
    startSample(s, btn->name().back());
}

void SampleScreens::startSample(int s, char n) {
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
    GlobalVars::obj.set("viewer", true);
    startViewer("math.measure.MatchClocksViewer", false);
}

void SampleScreens::startViewer(const std::string& cls, bool noArgs) {
    Zabrel& z = *host_;
    SampleHost* host = host_;
    ClassArgs args;
    if (!noArgs) args = {host, host};
    Ref<DisplayObject> viewer = refCast<DisplayObject>(ClassRegistry::instance().create(cls, args));
    if (!viewer) {
        trace("Zabrel: no sample class " + cls + "; the sample screen stays");
        GlobalVars::obj.set("viewer", false);
        z.main_index->setVisible(true);
        setSampleBtns();
        return;
    }
    z.geometry_mc = viewer;
    z.addChild(viewer);
}

void SampleScreens::startTalkingBook(const std::string& movie, const std::string& text) {
    Zabrel& z = *host_;
    static constexpr const char* CLS = "viewer.reading.VCBook";
    if (!ClassRegistry::instance().has(CLS)) {
        trace(std::string("Zabrel: no sample class ") + CLS + "; the sample screen stays");
        z.main_index->setVisible(true);
        setSampleBtns();
        return;
    }
    z.nav_mc = AppClassSpace::createClip("NavVC");
    if (z.nav_mc) {
        for (const char* hidden : {"back_btn", "next_btn"})
            if (DisplayObject* b = z.nav_mc->getChildByName(hidden)) b->setVisible(false);
        z.addChild(z.nav_mc);
        if (DisplayObject* close = z.nav_mc->getChildByName("close_btn")) {
            close->setUseHandCursor(false);
            AppFuncs::shiftObjX(*close, "right");
        }
        if (DisplayObject* next = z.nav_mc->getChildByName("next_btn")) AppFuncs::shiftObjX(*next, "right");
        if (DisplayObject* back = z.nav_mc->getChildByName("back_btn")) AppFuncs::shiftObjX(*back, "left");
    }
    z.addChild(Basic::addGlimLoader(LOADER_COLOUR));
    SampleHost* host = host_;
    Ref<DisplayObject> book =
        refCast<DisplayObject>(ClassRegistry::instance().create(CLS, {host, movie, text, std::string()}));
    if (!book) {
        trace(std::string("Zabrel: the sample ") + CLS + " could not be made; the sample screen stays");
        Basic::rmvGlimLoader();
        if (z.nav_mc) {
            Ref<MovieClip> nav = std::move(z.nav_mc);
            z.removeIfChild(nav.get(), "nav bar");
        }
        z.main_index->setVisible(true);
        setSampleBtns();
        return;
    }
    z.act_mc = book;
    // The book goes to the bottom, with only the background below it.
    z.addChildAt(book, 0);
    if (z.main_bg && z.main_bg->parent() == &z) z.setChildIndex(z.main_bg.get(), 0);
    AppFuncs::keepAppAwake(true);
}

void SampleScreens::startCoin() {
    Zabrel& z = *host_;
    z.nav_mc = AppClassSpace::createClip("NavGloss");
    if (z.nav_mc) {
        if (DisplayObject* back = z.nav_mc->getChildByName("back_btn")) {
            back->setX(59);
            back->setY(538);
        }
        if (DisplayObject* ear = z.nav_mc->getChildByName("ear_btn")) {
            ear->setX(55);
            ear->setY(665);
        }
        if (MovieClip* close = clipChild(z.nav_mc.get(), "close_btn")) {
            close->setUseHandCursor(false);
            close->setMouseChildren(false);
            EventHandler::addEvent(close, MouseEvent::MOUSE_DOWN, bind(this, &SampleScreens::coinCloseHandler));
            AppFuncs::shiftObjX(*close, "right");
        }
        if (DisplayObject* next = z.nav_mc->getChildByName("next_btn")) AppFuncs::shiftObjX(*next, "right");
        if (DisplayObject* back = z.nav_mc->getChildByName("back_btn")) AppFuncs::shiftObjX(*back, "left");
        z.addChild(z.nav_mc);
    }
    z.addChild(Basic::addGlimLoader(LOADER_COLOUR));
    LoadRequest req;
    req.writeFile = true;
    WeakRef<SampleScreens> self(this);
    const unsigned serial = ++coinSerial_;
    req.onInit = [self, serial](LoadEvent& e) {
        if (SampleScreens* s = self.get(); s && s->coinSerial_ == serial) s->coinInit(e);
    };
    req.onComplete = [self, serial](LoadEvent* e, const LoadRequest::Bytes&, const std::string&) {
        if (SampleScreens* s = self.get(); s && e && s->coinSerial_ == serial) s->coinArrived(*e);
    };
    req.onError = [](const IOErrorEvent&) { trace("Zabrel: the coin sample movie could not be loaded"); };
    LoadFile::load("/mi/math/money/coin-monkey_v", req);
}

void SampleScreens::coinInit(LoadEvent& e) {
    if (MovieClip* root = e.content()) MovieClip::stopAll(*root);
}

void SampleScreens::coinArrived(LoadEvent& e) {
    Zabrel& z = *host_;
    MovieClip* root = e.content();
    if (!root) return;
    Ref<MovieClip> movie(root);
    z.act_mc = movie;
    z.addChild(movie);
    if (z.nav_mc && z.nav_mc->parent() == &z) z.setChildIndex(z.nav_mc.get(), z.numChildren() - 1);
    static constexpr const char* CLS = "math.money.CoinMonkeyAct";
    Ref<MovieClip> next = z.nav_mc ? Ref<MovieClip>(clipChild(z.nav_mc.get(), "next_btn")) : Ref<MovieClip>();
    SampleHost* host = host_;
    z.numbers_core = ClassRegistry::instance().create(CLS, {host, movie, next, CalDate::getHolidaySet()});
    if (!z.numbers_core) trace(std::string("Zabrel: no sample class ") + CLS + "; only the bar's close works");
    Basic::rmvGlimLoader();
}

void SampleScreens::coinCloseHandler(Event&) {
    Zabrel& z = *host_;
    ++coinSerial_;  // a movie still on its way is not shown
    LoadFile::killAll();
    EventHandler::removeAllEvents();
    SoundMixer::stopAll();
    if (z.act_mc)
        if (auto* root = dynamic_cast<MovieClip*>(z.act_mc.get())) MovieClip::stopAll(*root);
    if (z.nav_mc) {
        if (MovieClip* close = clipChild(z.nav_mc.get(), "close_btn")) close->gotoAndStop(2);
        if (DisplayObject* next = z.nav_mc->getChildByName("next_btn")) next->setVisible(false);
        z.nav_mc->setVisible(false);
    }
    LibrarySound::play("switchToggle");
    Basic::rmvGlimLoader();
    if (!z.act_mc) {
        // Nothing arrived yet: only the bar is to go.
        if (z.nav_mc) {
            Ref<MovieClip> nav = std::move(z.nav_mc);
            z.removeIfChild(nav.get(), "nav bar");
        }
        GlobalVars::obj.set("infoBtnPress", true);
        GlobalVars::obj.set("viewer", false);
        removeSampleLeftovers();
        setSampleBtns();
        z.showMainIndex();
        return;
    }
    z.setIndex();
}

void SampleScreens::removeSampleLeftovers() {
    if (!sampleRunning_) return;
    sampleRunning_ = false;
    Zabrel& z = *host_;
    auto wasThere = [&](const DisplayObject* o) {
        for (const auto& w : shellChildren_)
            if (w.get() == o) return true;
        return false;
    };
    for (const auto& c : std::vector<Ref<DisplayObject>>(z.children()))
        if (!wasThere(c.get())) z.removeChild(c.get());
    shellChildren_.clear();
}

void SampleScreens::addOffline() {
    Zabrel& z = *host_;
    if (z.offline_mc) return;  // one window is enough
    z.offline_mc = ClassSpace::get().createClip("mc_window_offline");
    if (!z.offline_mc) {
        trace("Zabrel: no mc_window_offline in the library");
        return;
    }
    z.addChild(z.offline_mc);
    press(clipChild(z.offline_mc.get(), "btn_retry"), &SampleScreens::retryHandler);
}

void SampleScreens::retryHandler(Event& e) {
    Zabrel& z = *host_;
    if (auto* btn = dynamic_cast<EventDispatcher*>(e.currentTarget()))
        EventHandler::removeEvent(btn, MouseEvent::MOUSE_DOWN, bind(this, &SampleScreens::retryHandler));
    LibrarySound::play("Beep");
    if (z.offline_mc) {
        Ref<MovieClip> w = std::move(z.offline_mc);
        z.removeIfChild(w.get(), "offline window");
    }
    z.restartOnlineMonitor();
}

}  // namespace app
