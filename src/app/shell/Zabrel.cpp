/*
 * Takes the app from launch to the main index and back to it from wherever the user goes. The
 * constructor reads the stored flags and puts up the background and splash; init(), once on the
 * stage, fills the shared registry GlobalVars::obj and requests the two start movies. The index
 * movie's arrival leads through the splash to addMainIndex() and setIndex(), where the closing
 * handlers also end. What setIndex() does depends on slots_: an open viewer or activity is taken
 * down to show the sample screen, otherwise the main index is built afresh.
 */
#include "app/shell/Zabrel.h"

#include <exception>
#include <functional>
#include <memory>

#include "app/core/AppFuncs.h"
#include "app/core/Basic.h"
#include "app/core/Destroyable.h"
#include "app/core/EventHandler.h"
#include "app/core/FileCache.h"
#include "app/core/GlobalVars.h"
#include "app/core/LibrarySound.h"
#include "app/core/LoadEvent.h"
#include "app/core/LoadFile.h"
#include "app/core/LoadFileService.h"
#include "app/shell/AppSystem.h"
#include "app/shell/FocusLossAware.h"
#include "app/shell/InfoScreen.h"
#include "app/shell/OnlineMonitor.h"
#include "app/shell/ParentalGate.h"
#include "app/shell/PrivacyPolicy.h"
#include "app/shell/SampleScreens.h"
#include "app/shell/StoreLinks.h"
#include "app/shell/TermsOfService.h"
#include "app/shell/ZBIndexApp.h"
#include "app/shell/ZBLPreLoader.h"
#include "app/shell/ZabrelManifest.h"
#include "platform/core/Trace.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundMixer.h"
#include "platform/movie/ClassSpace.h"
#include "platform/net/URLRequestDefaults.h"
#include "platform/system/AppDescriptor.h"
#include "platform/system/NativeApplication.h"
#include "platform/tween/Tween.h"

using namespace platform;

namespace app {
namespace {

// Optional calls into other objects never stop the caller.
template <class F>
void guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        trace(std::string(what) + ": " + e.what());
    } catch (...) {
        trace(std::string(what) + ": unknown error");
    }
}

}  // namespace

Zabrel::Zabrel() {
    ZabrelManifest::exportAll();
    infoScreen_ = make<InfoScreen>(*this);
    screens_ = make<SampleScreens>(*this, *infoScreen_);

    version_ = AppDescriptor::load().versionNumber();
    trace("app version: " + version_);

    openStore();
    // The watch is needed only until the sample content has been cached. openStore() must come
    // first, as it fills preLoadComplete_.
    if (!preLoadComplete_) online_monitor = make<OnlineMonitor>(*this);

    // A missing background is only logged, so later uses of main_bg test it for null.
    main_bg = ClassSpace::get().createClip("mc_window_bg");
    if (main_bg) {
        tint(*main_bg, MAIN_COLOUR);
        addChild(main_bg);
    } else {
        trace("Zabrel: no mc_window_bg in the built-in library");
    }
    splash_mc = ClassSpace::get().createClip("PellowaySplash");
    if (splash_mc) {
        // Held on frame 1 until indexArrived() lets it play.
        splash_mc->gotoAndStop(1);
        addChild(splash_mc);
    } else {
        trace("Zabrel: no PellowaySplash in the built-in library");
    }

    if (stage())
        init();
    else
        addEventListener(Event::ADDED_TO_STAGE, this, &Zabrel::onAddedToStage);

    // Directly, not through the ledger: no clearing may remove them.
    NativeApplication& app = NativeApplication::nativeApplication();
    // The bound handlers are kept as members so that the destructor removes the very ones added
    // here.
    onActivate_ = bind(this, &Zabrel::activateHandler);
    onDeactivate_ = bind(this, &Zabrel::deactivateHandler);
    app.addEventListener(Event::ACTIVATE, onActivate_);
    app.addEventListener(Event::DEACTIVATE, onDeactivate_);
}

Zabrel::~Zabrel() {
    NativeApplication& app = NativeApplication::nativeApplication();
    app.removeEventListener(Event::ACTIVATE, onActivate_);
    app.removeEventListener(Event::DEACTIVATE, onDeactivate_);
    if (online_monitor) online_monitor->destroy();
    // The pre-loader holds a plain pointer to this object as its host; destroy() clears it before
    // this object goes.
    if (pre_loader) pre_loader->destroy();
    // The web view, not a reference: Object::release() here would free the window it still shows.
    if (WebLicenseWindow* w = webWindow()) w->releaseWebView();
}

// The presence of "rotateLock" tells whether the store has been written before. On a first run the
// three defaults are stored and the members keep their initial false; later runs read the flags
// back. autoRead goes to the registry in both cases.
void Zabrel::openStore() {
    store_ = SharedObject::getLocal(STORE_NAME);
    if (!store_->has("rotateLock")) {
        store_->set("rotateLock", false);
        store_->set("preLoadComplete", false);
        store_->set("autoRead", true);
    } else {
        rotateLock_ = store_->getBool("rotateLock", false);
        preLoadComplete_ = store_->getBool("preLoadComplete", false);
    }
    GlobalVars::obj.set(RegKey::auto_read, store_->getBool("autoRead", true));
    store_->flush();
}

void Zabrel::onAddedToStage(Event&) {
    removeEventListener(Event::ADDED_TO_STAGE, this, &Zabrel::onAddedToStage);
    init();
}

// The order matters: moreURL is emptied before writeRegistry() builds ms_folder from it, which
// gives "ms/", and setRequestDefaults() reads the deviceInfo entry that writeRegistry() sets.
// started_ keeps a second call from repeating any of it.
void Zabrel::init() {
    if (started_) return;
    started_ = true;
    AppFuncs::stage = stage();
    AppFuncs::moreURL.clear();
    writeRegistry();
    setRequestDefaults();
    GlobalVars::obj.set(RegKey::clearStorageDir, true);
    FileCache::init();
    loadStartMovies();
}

void Zabrel::writeRegistry() {
    GlobalTable& reg = GlobalVars::obj;
    // The registry's functions hold only a weak reference, so they neither keep this object alive
    // nor reach it once it is gone; loadCompressedSnd then gives an empty sound reference.
    WeakRef<Zabrel> self(this);
    reg.set(RegKey::zblApp, true);
    reg.set(RegKey::hybridApp, true);
    reg.set(RegKey::viewer, false);
    reg.set(RegKey::ms_folder, AppFuncs::moreURL + "ms/");
    reg.set(RegKey::smallScreen, AppFuncs::checkSmallScreen());
    reg.set(RegKey::iPadScreen, AppFuncs::iPadCheck());
    reg.set(RegKey::viewerVersion, VIEWER_VERSION);
    reg.set(RegKey::deviceInfo, DEVICE_LETTER);
    reg.set(RegKey::loadFile, GlobalValue::service(std::make_shared<LoadFileService>()));
    reg.set(RegKey::loadCompressedSnd,
            std::function<Ref<Sound>(const std::vector<std::uint8_t>&)>([self](const std::vector<std::uint8_t>& b) {
                Zabrel* z = self.get();
                return z ? z->loadCompressedSnd(b) : Ref<Sound>();
            }));
    reg.set(RegKey::app_system, make<AppSystem>(this, main_bg));
    reg.set(RegKey::showError, std::function<void(bool)>([self](bool show) {
                if (Zabrel* z = self.get()) z->showError(show);
            }));
    reg.set(RegKey::hybridAppURL, AppFuncs::siteBase);
}

void Zabrel::setRequestDefaults() {
    URLRequestDefaults::setManageCookies(false);
    // With version 1.2 and the device letter G the text ends in "1.2-G".
    std::string agent = URLRequestDefaults::platformUserAgent() + " PELLOWAY ZBL " + version_ + "-" +
                        GlobalVars::obj[RegKey::deviceInfo].text();
    URLRequestDefaults::setUserAgent(agent);
    trace(agent);
}

void Zabrel::loadStartMovies() {
    LoadRequest common;
    common.localPath = true;
    common.writeFile = false;
    // Requested without callbacks: nothing here waits for this movie.
    LoadFile::load(COMMON_MOVIE, common, LoadFile::CANCEL_FILE_CHECK);

    LoadRequest index;
    index.localPath = true;
    index.writeFile = false;
    WeakRef<Zabrel> self(this);
    index.onComplete = [self](LoadEvent* e, const LoadRequest::Bytes&, const std::string&) {
        if (Zabrel* z = self.get(); z && e) z->indexArrived(*e);
    };
    // A broken package: the splash stays where it is, but the reason is in the log.
    index.onError = [](const IOErrorEvent& e) {
        trace(std::string("Zabrel: the main index movie ") + INDEX_MOVIE + " could not be loaded: " + e.text());
    };
    LoadFile::load(INDEX_MOVIE, index, LoadFile::CANCEL_FILE_CHECK);
}

// The index is kept hidden and stopped while the splash plays out. Without a splash there is
// nothing to wait for and it goes up at once; without content the splash simply stays.
void Zabrel::indexArrived(LoadEvent& e) {
    MovieClip* root = e.content();
    if (!root) return;
    main_index = Ref<MovieClip>(root);
    main_index->setVisible(false);
    MovieClip::stopAll(*main_index);
    if (!splash_mc) {
        addMainIndex();
        return;
    }
    splash_mc->play();
    EventHandler::addEvent(splash_mc.get(), Event::ENTER_FRAME, bind(this, &Zabrel::splashCheck));
}

// Runs on each frame of the splash and acts only on the last one. The listener is removed while
// splash_mc still refers to the clip it was added to.
void Zabrel::splashCheck(Event&) {
    if (!splash_mc || splash_mc->currentFrame() != splash_mc->totalFrames()) return;
    EventHandler::removeEvent(splash_mc.get(), Event::ENTER_FRAME, bind(this, &Zabrel::splashCheck));
    splash_mc->stop();
    ScreenSlots::takeDown(splash_mc);
    addMainIndex();
}

void Zabrel::addMainIndex() {
    if (!main_index) return;
    // Directly above the background, so a background at index 0 puts the main index at 1; without
    // a background on this container it goes to the bottom.
    addChildAt(main_index, main_bg && main_bg->parent() == this ? getChildIndex(main_bg.get()) + 1 : 0);
    setIndex();
}

void Zabrel::showMainIndex() {
    if (!main_index) return;
    // Cancelling every load unloads the movies of finished loaders too, the start movies among
    // them: the main index is put back above the background if that took it away.
    if (main_index->parent() != this)
        addChildAt(main_index, main_bg && main_bg->parent() == this ? getChildIndex(main_bg.get()) + 1 : 0);
    main_index->setVisible(true);
}

// The one way back, one level at a time. An open viewer is handled first, then an open activity,
// and both return to the sample screen main_index is on; only with neither open is the main index
// itself built.
void Zabrel::setIndex() {
    GlobalTable& reg = GlobalVars::obj;
    reg.set(RegKey::infoBtnPress, true);
    reg.set(RegKey::viewer, false);

    if (slots_.geometry_mc) {
        // Moved out of the slot before destroy(), so a call that came back here from it would find
        // no viewer and not take it down twice.
        Ref<DisplayObject> viewer = std::move(slots_.geometry_mc);
        if (auto* d = dynamic_cast<Destroyable*>(viewer.get())) guarded("destroy", [d] { d->destroy(); });
        ScreenSlots::takeDown(viewer);
        screens_->removeSampleLeftovers();
        setSampleBtns();
        showMainIndex();
        return;
    }
    if (slots_.act_mc) {
        ScreenSlots::takeDown(slots_.act_mc);
        // The activity's number core and navigation bar live in slots of their own and have to be
        // cleared along with it.
        slots_.numbers_core.reset();
        ScreenSlots::takeDown(slots_.nav_mc);
        screens_->removeSampleLeftovers();
        setSampleBtns();
        showMainIndex();
        return;
    }
    buildMainIndex();
}

// Drops the site address from moreURL and ms_folder so that paths are relative again, and sends
// main_index back to frame 1, the main index. A new controller is made on each call, so
// resetMainIndex() removes the old one beforehand.
void Zabrel::buildMainIndex() {
    AppFuncs::moreURL.clear();
    GlobalVars::obj.set(RegKey::viewer, false);
    GlobalVars::obj.set(RegKey::ms_folder, "ms/");
    if (!main_index) return;
    main_index->gotoAndStop(1);
    MovieClip::stopAll(*main_index);
    if (main_bg) tint(*main_bg, MAIN_COLOUR);
    showMainIndex();
    // The reading index controller, above the main index.
    content_mc = make<ZBIndexApp>(this, main_index.get());
    // showMainIndex() has made sure that main_index is a child here, which getChildIndex() relies
    // on.
    addChildAt(content_mc, getChildIndex(main_index.get()) + 1);
    if (auto* title = main_index->getChild<MovieClip>("title_btn")) title->gotoAndStop(1);
    checkRotation();
    setDemoBtns();
}

void Zabrel::removeIndexController() { ScreenSlots::takeDown(content_mc); }

// Listeners, loads and the old controller go before setIndex(), so the clearing cannot hit what
// the new index sets up. The registry is reset last, after the index has been built.
void Zabrel::resetMainIndex() {
    EventHandler::removeAllEvents();
    LoadFile::killAll();
    removeIndexController();
    setIndex();
    clearGlobalVars();
}

void Zabrel::clearGlobalVars() {
    GlobalVars::reset();
    trace("Zabrel: registry cleared, " + std::to_string(GlobalVars::obj.size()) + " kept keys set");
}

// The lighter way out: loads are cancelled but the event ledger is left alone, unlike in
// closeDownHandler().
void Zabrel::closeBtnHandler() {
    LoadFile::killAll();
    setIndex();
}

// Clears everything an activity may have left running, then returns. setIndex() comes last because
// the buttons it sets up must not fall to removeAllEvents().
void Zabrel::closeDownHandler() {
    LoadFile::killAll();
    EventHandler::removeAllEvents();
    Basic::rmvGlimLoader();
    AppFuncs::keepAppAwake(false);
    setIndex();
}

void Zabrel::resizeObject(DisplayObject& obj, double width, double height) {
    AppFuncs::resizeObject(obj, width, height);
}

void Zabrel::shiftObjX(DisplayObject& obj, const std::string& side, double offset) {
    AppFuncs::shiftObjX(obj, side, offset);
}

Ref<Sound> Zabrel::loadCompressedSnd(const std::vector<std::uint8_t>& bytes) {
    trace("load compressed snd");
    return Sound::fromBytes(std::span<const std::uint8_t>(bytes.data(), bytes.size()));
}

void Zabrel::showError(bool) { trace("error loading file"); }

void Zabrel::setStageOrientation(bool autoOrients) {
    if (!AppFuncs::stage) return;
    // The orientation is noted before the switch and set again after it, so the screen does not
    // turn merely because the setting changed. Before init() there is no stage and nothing
    // happens.
    std::string noted = AppFuncs::stage->orientation();
    AppFuncs::stage->setAutoOrients(autoOrients);
    AppFuncs::stage->setOrientation(noted);
}

void Zabrel::setRotateLock(bool locked) {
    // Unlocked: the screen follows the device; locked: it stays as it is now.
    setStageOrientation(!locked);
    rotateLock_ = locked;
    if (store_) {
        store_->set("rotateLock", rotateLock_);
        // A failed write is only logged; the lock still holds for the running session.
        if (!store_->flush()) trace("Zabrel: the rotation lock could not be stored");
    }
}

void Zabrel::checkRotation() { screens_->checkRotation(); }
void Zabrel::setDemoBtns() { screens_->setDemoBtns(); }
void Zabrel::setSampleBtns() { screens_->setSampleBtns(); }

void Zabrel::openInfo(bool pressed) { infoScreen_->open(pressed); }

void Zabrel::pgBtnHandler(Event&) {
    // One gate at a time: a second press while it shows would stack another.
    if (gate_mc) return;
    // While the info screen is open, 0 is passed in place of the sample screen's number. The type
    // is settled now and read again when the link is opened.
    slots_.infoType = StoreLinks::formInfoType(slots_.infoType, slots_.info_mc ? 0 : screens_->screen());
    Ref<ParentalGate> gate = make<ParentalGate>(this, "the App Store");
    if (!gate->window()) {
        // An empty gate would show nothing and, kept, would refuse every later press.
        trace("Zabrel: no parental gate can be shown; the store link stays closed");
        return;
    }
    gate_mc = gate;
    addChild(gate_mc);
    LibrarySound::play("Beep");
}

// Also called by gotoStore(). The beep sounds even when no gate is open. The member is emptied
// before destroy(), so pgBtnHandler() can put up a new gate afterwards.
void Zabrel::removeGate() {
    LibrarySound::play("Beep");
    if (!gate_mc) return;
    Ref<ParentalGate> gate = std::move(gate_mc);
    gate->destroy();
    ScreenSlots::takeDown(gate);
}

void Zabrel::gotoStore() {
    removeGate();
    // The link opens from a delayed call, after the gate has left the screen; slots_.infoType is
    // read at that moment, not here.
    Tween::delayedCall(0.25, bind(this, &Zabrel::openStoreLink));
}

void Zabrel::openStoreLink() {
    StoreLinks::open(AppFuncs::siteBase, GlobalVars::obj[RegKey::deviceInfo].text(), slots_.infoType);
}

void Zabrel::restartOnlineMonitor() {
    if (online_monitor) {
        // The local reference keeps the old watch alive until its destroy() has returned, even
        // when the restart was asked for by the watch itself.
        Ref<OnlineMonitor> old = std::move(online_monitor);
        old->destroy();
    }
    online_monitor = make<OnlineMonitor>(*this);
}

void Zabrel::activateHandler(Event&) {
    // Takes the wanted setting from AppFuncs::idleMode, as deactivateHandler() has switched
    // keeping awake off.
    AppFuncs::keepAppAwake(AppFuncs::idleMode, false);
    SoundMixer::setSoundTransform(SoundTransform(1));
}

// Mutes all sound and lets the device sleep in the background. Only on Android is the index
// controller also told, and only if it implements FocusLossAware; an exception from it is logged
// and goes no further.
void Zabrel::deactivateHandler(Event&) {
    AppFuncs::keepAppAwake(false, false);
    SoundMixer::setSoundTransform(SoundTransform(0));
    if (AppFuncs::os() != "android" || !content_mc) return;
    if (auto* f = dynamic_cast<FocusLossAware*>(content_mc.get())) guarded("appLostFocus", [f] { f->appLostFocus(); });
}

void Zabrel::initPreLoader() {
    // The old run is cancelled before the new one starts, because cancelling covers every
    // pre-cache load and would take the new ones too.
    if (pre_loader) pre_loader->destroy();
    pre_loader = make<ZBLPreLoader>(*this, AppFuncs::siteBase);
    // If every file is already cached, start() runs through to clearPreLoader(), which empties
    // pre_loader; this reference keeps the object alive until start() returns.
    Ref<ZBLPreLoader> p = pre_loader;
    p->start();
}

// The run failed or was broken off. The online watch stays in place, and the stored false makes
// the next launch create one again.
void Zabrel::destroyPreLoader() {
    if (pre_loader) {
        Ref<ZBLPreLoader> p = std::move(pre_loader);
        p->destroy();
    }
    preLoadComplete_ = false;
    if (store_) {
        store_->set("preLoadComplete", false);
        store_->flush();
    }
}

// The whole content has been cached. The watch has no more work, and the stored true keeps later
// launches from making one at start-up. Each object is moved out of its member first, so it
// outlives its own destroy() even when the call came from it.
void Zabrel::clearPreLoader() {
    if (online_monitor) {
        Ref<OnlineMonitor> m = std::move(online_monitor);
        m->destroy();
    }
    if (pre_loader) {
        Ref<ZBLPreLoader> p = std::move(pre_loader);
        p->destroy();
    }
    preLoadComplete_ = true;
    if (store_) {
        store_->set("preLoadComplete", true);
        store_->flush();
    }
}

void Zabrel::infoBtnHandler() { openInfo(false); }

// Null when no window is open, since the cast of a null pointer gives null.
WebLicenseWindow* Zabrel::webWindow() const { return dynamic_cast<WebLicenseWindow*>(privacy_mc.get()); }

// Replaces the info screen, and any web window already open, with the page asked for. Any type
// other than "privacy" opens the terms. moreURL points at the site from here until
// buildMainIndex() empties it.
void Zabrel::openWebWindow(const std::string& type) {
    EventHandler::removeAllEvents();
    LibrarySound::play("Beep");
    ScreenSlots::takeDown(slots_.info_mc);
    closeWebWindow();
    slots_.infoType = type;
    AppFuncs::moreURL = AppFuncs::siteBase;
    if (type == "privacy")
        privacy_mc = make<PrivacyPolicy>(*this);
    else
        privacy_mc = make<TermsOfService>(*this);
    addChild(privacy_mc);
}

bool Zabrel::closeWebWindow() {
    if (!privacy_mc) return false;
    ScreenSlots::takeDown(privacy_mc);
    return true;
}

void Zabrel::privacyLoadError() { trace("Zabrel: the page could not be loaded; the window stays"); }

// Works on the clip's present transform and assigns it back, since changing the copy alone would
// not show. 0x0066FF means red 0, green 102, blue 255.
void Zabrel::tint(MovieClip& clip, std::uint32_t colour) {
    ColorTransform c = clip.colorTransform();
    c.setColor(colour);
    clip.setColorTransform(c);
}

}  // namespace app
