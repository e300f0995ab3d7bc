/*
 * Serves indexes and activities from one clip. On the index side it tints the background, shows a
 * loading animation and moves a single home button from index to index. On the content side,
 * initContent fetches or reuses a list, readList copies the activity's settings into record_,
 * buildStage makes the nav bar, and handshakeCheck polls by frame until the activity may start.
 * Closing, a failed load and a bad list all end in setIndex, which undoes the content side and
 * gives control to the index or else the host. Index and viewer are held weakly and may be gone at
 * any later step.
 */
#include "app/shell/AppSystem.h"

#include <exception>

#include <pugixml.hpp>

#include "app/core/AppClassSpace.h"
#include "app/core/AppFuncs.h"
#include "app/core/AppHost.h"
#include "app/core/Basic.h"
#include "app/core/Common.h"
#include "app/core/ContentViewer.h"
#include "app/core/Conversions.h"
#include "app/core/Destroyable.h"
#include "app/core/DisplayInfo.h"
#include "app/core/EventHandler.h"
#include "app/core/GlobalVars.h"
#include "app/core/LibrarySound.h"
#include "app/core/LoadEvent.h"
#include "app/core/LoadFile.h"
#include "app/core/Tracking.h"
#include "app/shell/HostedIndex.h"
#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/Sound.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/SoundMixer.h"
#include "platform/movie/ClassSpace.h"
#include "platform/timer/Timer.h"
#include "platform/timer/TimerEvent.h"

namespace app {
using namespace platform;

namespace {
// How long past the close sound's own length the return waits before it goes ahead anyway
// (a stop of all sounds drops the sound's completion).
constexpr double CLOSE_FALLBACK_MARGIN_MS = 500;

MovieClip* clipChild(DisplayObjectContainer& c, const std::string& name) { return c.getChild<MovieClip>(name); }

void detach(DisplayObject* o) {
    if (o && o->parent()) o->parent()->removeChild(o);
}

// A stand-in home button when the common library has none, so the child always has a way back.
Ref<MovieClip> standInHomeButton() {
    // The circle spans 2 to 58 on both axes, so it lies right of and below the clip's origin and
    // can be placed by its top left corner.
    auto mc = make<MovieClip>();
    mc->graphics().beginFill(0xFFFFFF, 1);
    mc->graphics().drawCircle(30, 30, 28);
    mc->graphics().endFill();
    return mc;
}
}  // namespace

AppSystem::AppSystem(AppHost* host, Ref<MovieClip> bg)
    : main_bg(std::move(bg)), main_obj_(host), hostAlive_(dynamic_cast<Object*>(host)) {
    // Tells two cases of an empty weak reference apart: a host that is no Object was never
    // tracked, while one that was tracked and is now empty has died.
    hostIsObject_ = hostAlive_.get() != nullptr;
    stop();
}

AppHost* AppSystem::host() const {
    // The registry may keep this object a little longer than the document class lives.
    if (hostIsObject_ && !hostAlive_.get()) return nullptr;
    return main_obj_;
}

AppSystem::~AppSystem() = default;

// ---- index side ----

void AppSystem::wireMainBtn(bool on) {
    // The listener goes through the EventHandler ledger, so removeAllEvents drops it too and the
    // button stays dead until it is wired again. Removal passes a freshly made bind, so it relies
    // on a match by object and method.
    if (!main_btn) return;
    auto h = bind(this, &AppSystem::mainBtnHandler);
    if (on)
        EventHandler::addEvent(main_btn.get(), MouseEvent::MOUSE_DOWN, h);
    else
        EventHandler::removeEvent(main_btn.get(), MouseEvent::MOUSE_DOWN, h);
}

void AppSystem::initIndex(DisplayObjectContainer* index, std::uint32_t bgColor, std::uint32_t loaderColor) {
    index_mc_ = WeakRef<DisplayObjectContainer>(index);
    if (main_bg) Conversions::setRGB(*main_bg, bgColor);
    if (index) {
        if (uiLoader)
            index->addChild(Basic::addUIGlimLoader(BOX_LOADER_COLOUR));
        else
            index->addChild(Basic::addGlimLoader(loaderColor));
    }
    // The button is made once and kept until destroy() lets it go. A later call only renews the
    // index, the tint and the loading animation; updateIndex, resetIndex or toggleMainBtn then
    // moves the button over.
    if (main_btn) return;
    main_btn = ClassSpace::get().createClip("MainIndexBtn");
    if (!main_btn) {
        trace("app system: no MainIndexBtn in the library; a plain button stands in");
        main_btn = standInHomeButton();
    }
    // The name holds no lower-case "btn", so the index never takes it for one of its own buttons.
    main_btn->setName("MainIndexBtn");
    main_btn->setX(21);
    main_btn->setY(18);
    if (index) index->addChild(main_btn);
    AppFuncs::shiftObjX(*main_btn, "left");
    // Presses on the button's inner parts count as presses on the button itself.
    main_btn->setMouseChildren(false);
    main_btn->setButtonMode(true);
    wireMainBtn(true);
}

void AppSystem::updateIndex(DisplayObjectContainer* mc) {
    Basic::rmvGlimLoader();
    if (mc && main_btn) mc->addChild(main_btn);
}

// Brings the index side back after another screen. Without mc the remembered index and the
// button's parent stay as they were; the tint, the globals and the button's state are still
// renewed.
void AppSystem::resetIndex(std::uint32_t bgColor, DisplayObjectContainer* mc, bool clearGlobals) {
    if (main_bg) Conversions::setRGB(*main_bg, bgColor);
    if (mc) {
        index_mc_ = WeakRef<DisplayObjectContainer>(mc);
        if (main_btn) mc->addChild(main_btn);
    }
    if (clearGlobals && host()) host()->clearGlobalVars();
    if (!main_btn) return;
    main_btn->setVisible(true);
    // Off and then on leaves exactly one listener, whether the button was still wired or a
    // removeAllEvents had dropped it.
    wireMainBtn(false);
    wireMainBtn(true);
}

void AppSystem::hideCommon() {
    if (main_btn) main_btn->setVisible(false);
}

// With show true the button is parked on this undisplayed clip and stops listening. With show
// false it moves to mc, when one is given, and listens again.
void AppSystem::toggleMainBtn(bool show, DisplayObjectContainer* mc) {
    if (!main_btn) return;
    if (show) {
        addChild(main_btn);  // off screen until the caller places it
        wireMainBtn(false);
        return;
    }
    if (mc) {
        index_mc_ = WeakRef<DisplayObjectContainer>(mc);
        mc->addChild(main_btn);
    }
    wireMainBtn(true);
}

// Full teardown of the index side. It stops every sound, load and ledger listener, not just those
// of the index, and releases the button so that the next initIndex builds a new one. The nav bar
// and the viewer reference are left to setIndex.
void AppSystem::destroy() {
    SoundMixer::stopAll();
    EventHandler::removeAllEvents();
    LoadFile::killAll();
    uiLoader = false;
    subIndex = false;
    Basic::rmvGlimLoader();
    if (main_btn) {
        detach(main_btn.get());
        main_btn = nullptr;
    }
    index_mc_ = {};
}

void AppSystem::mainBtnHandler(Event&) {
    // Holds the index through this handler, since its own destroy or the return to the main index
    // may drop the last other reference.
    Ref<DisplayObjectContainer> keep(index_mc_.get());
    auto* index = dynamic_cast<HostedIndex*>(keep.get());
    auto* destroyable = dynamic_cast<Destroyable*>(keep.get());
    // Inside a sub-index the button goes up one level only: the index object stays and redraws its
    // main page. The clearing takes the button's own listener as well, so it needs resetIndex or
    // toggleMainBtn to work again.
    if (subIndex) {
        subIndex = false;
        SoundMixer::stopAll();
        EventHandler::removeAllEvents();
        LoadFile::killAll();
        if (index) index->resetMainIndex();
        return;
    }
    if (destroyable) {
        // A throwing index must not stop the way home, so the failure is traced and the teardown
        // goes on.
        try {
            destroyable->destroy();
        } catch (const std::exception& ex) {
            trace(std::string("app system: index destroy failed: ") + ex.what());
        }
    }
    destroy();
    // Played after destroy(), which stops all sounds and would cut it off.
    LibrarySound::play("Beep");
    if (AppHost* h = host()) h->resetMainIndex();
    trace("app system: clear content list data");
    dropList();
    contentName_.clear();
}

// ---- content side ----

void AppSystem::dropList() {
    // Text and settings go together, which makes the next initContent load the list again.
    listText_.clear();
    record_.clear();
}

// A rate counts as missing when the entry has none or when it holds the literal text "null".
bool AppSystem::rateNull() const {
    auto it = record_.find("rateVal");
    return it == record_.end() || it->second == "null";
}

// The entry's own rate wins and the registry's value fills in when there is none. A listed rate of
// "5" with the default prefix gives "m_5".
std::string AppSystem::rateCode() const {
    std::string code = rateNull() ? GlobalVars::obj[RegKey::rateVal].text() : record_.at("rateVal");
    return ratePrefix_ + code;
}

// Starts an activity. With a kept list everything up to the activity's initActivity runs inside
// this call; otherwise it runs when the list arrives. A failure may also come back through
// setIndex before this call ends.
void AppSystem::initContent(DisplayObjectContainer* viewer, std::uint32_t bgColor, const std::string& skillType,
                            const std::string& name) {
    content_mc_ = WeakRef<DisplayObjectContainer>(viewer);
    closing_ = false;
    if (main_bg) Conversions::setRGB(*main_bg, bgColor);
    contentName_ = name;
    Tracking::resetRndID();

    auto kept = record_.find("skillType");
    // Reuse needs the same type and a text that has arrived. A second start while the first
    // request is still under way finds the type but no text, so it asks again.
    if (kept != record_.end() && kept->second == skillType && !listText_.empty()) {
        readList();
    } else {
        dropList();
        record_["skillType"] = skillType;
        // Only the answer to the latest request counts: an earlier start's list arriving late
        // must not run the activity started since.
        const unsigned serial = ++listSerial_;
        LoadRequest req;
        req.onComplete = [self = WeakRef<AppSystem>(this), serial](LoadEvent* ev, const LoadRequest::Bytes& b,
                                                                   const std::string& url) {
            auto* s = self.get();
            if (s && s->listSerial_ == serial) s->listArrived(ev, b, url);
        };
        req.onError = [self = WeakRef<AppSystem>(this), serial](const IOErrorEvent& e) {
            auto* s = self.get();
            if (s && s->listSerial_ == serial) s->listFailed(e.text());
        };
        LoadFile::load("/xml/content/" + skillType + ".xml", req);
    }

    // The list may have failed or been read already; only a viewer still being started waits.
    if (content_mc_.get() != viewer || !viewer) return;
    viewer->addChild(Basic::addUIGlimLoader(BOX_LOADER_COLOUR));
    // Added through the ledger; handshakeCheck removes it on success and setIndex on every way
    // back.
    EventHandler::addEvent(this, Event::ENTER_FRAME, bind(this, &AppSystem::handshakeCheck));
}

void AppSystem::listArrived(LoadEvent* event, const std::vector<std::uint8_t>& bytes, const std::string&) {
    listText_ = event ? event->data() : std::string(bytes.begin(), bytes.end());
    readList();
}

void AppSystem::listFailed(const std::string& text) {
    // setIndex calls out to the index or host, which may release this object, so it is held until
    // the trace is done.
    Ref<AppSystem> keep(this);
    record_.erase("skillType");
    setIndex();
    trace("ioErrorHandler: " + text);
}

// Turns the list text into a running activity. Both the arrival of a list and the reuse of a kept
// one come through here, so the text is parsed anew for each start.
void AppSystem::readList() {
    trace("app system " + contentName_);
    pugi::xml_document doc;
    pugi::xml_parse_result ok = doc.load_buffer(listText_.data(), listText_.size());
    pugi::xml_node root = doc.document_element();
    std::string bad;
    if (!ok)
        bad = std::string("the content list does not parse: ") + ok.description();
    else if (!root.child(contentName_.c_str()))
        bad = "no entry " + contentName_ + " in the content list";
    if (!bad.empty()) {
        // A list that does not parse or has no entry for the activity leads back to where it was
        // started, and is read afresh next time.
        trace("app system: " + bad);
        record_.erase("skillType");
        listText_.clear();
        setIndex();
        return;
    }
    // Each child element becomes one setting, its name as the key and its text as the value. When
    // a name comes twice, the later one wins.
    for (pugi::xml_node entry : root.children(contentName_.c_str()))
        for (pugi::xml_node setting : entry.children())
            if (setting.type() == pugi::node_element) record_[setting.name()] = setting.text().get();

    auto rmv = record_.find("rateRmvM");
    // Only the exact text "true" drops the prefix; any other value, or none, keeps "m_".
    ratePrefix_ = (rmv != record_.end() && rmv->second == "true") ? "" : "m_";
    if (!rateNull()) Tracking::__rateCode = ratePrefix_ + record_["rateVal"];
    // On false, buildStage has already gone back through setIndex, so the viewer must not be
    // started.
    if (!buildStage()) return;
    if (auto* v = dynamic_cast<ContentViewer*>(content_mc_.get())) v->initActivity();
}

// Picks the bar by navType: "Star" asks for NavStar, and a missing or empty value for NavGloss. A
// bar without a close_btn is swapped for NavGloss, and if that fails too the activity is given up.
bool AppSystem::buildStage() {
    auto* viewer = content_mc_.get();
    auto nt = record_.find("navType");
    std::string kind = (nt == record_.end() || nt->second.empty()) ? "Gloss" : nt->second;
    Ref<MovieClip> bar = AppClassSpace::createClip("Nav" + kind);
    MovieClip* close = bar ? clipChild(*bar, "close_btn") : nullptr;
    if (!close && kind != "Gloss") {
        trace("app system: nav bar Nav" + kind + " has no close_btn; NavGloss stands in");
        bar = AppClassSpace::createClip("NavGloss");
        close = bar ? clipChild(*bar, "close_btn") : nullptr;
    }
    if (!close) {
        // Without a close button the child would have no way back.
        trace("app system: no nav bar with a close_btn");
        setIndex();
        return false;
    }
    nav_mc = bar;
    closeBtn_ = Ref<MovieClip>(close);
    // Stays hidden until the first run of handshakeCheck.
    nav_mc->setVisible(false);
    AppFuncs::shiftObjX(*close, "right");
    close->setMouseChildren(false);
    close->addEventListener(MouseEvent::MOUSE_DOWN, bind(this, &AppSystem::closeHandler));
    if (auto* next = nav_mc->getChildByName("next_btn")) {
        AppFuncs::shiftObjX(*next, "right");
        next->setVisible(false);
    }
    if (auto* back = nav_mc->getChildByName("back_btn")) AppFuncs::shiftObjX(*back, "left");
    if (auto* ctrl = nav_mc->getChildByName("ctrl_mc")) ctrl->setVisible(false);
    if (viewer) viewer->addChild(nav_mc);
    // Sent only when the entry gives a rate; the registry value that rateCode could fall back on
    // is not enough here.
    if (!rateNull()) sendInsideFlash();
    return true;
}

void AppSystem::handshakeCheck(Event&) {
    if (nav_mc) nav_mc->setVisible(true);
    if (!content_mc_.get()) return;
    if (!GlobalVars::obj[RegKey::contentLoaded].truthy()) return;
    // The flag and the listener go before the dispatch, so the event comes once per start, and a
    // listener that starts another activity does not have its new frame check removed afterwards.
    GlobalVars::obj.set(RegKey::contentLoaded, false);
    EventHandler::removeEvent(this, Event::ENTER_FRAME, bind(this, &AppSystem::handshakeCheck));
    Basic::rmvGlimLoader();
    Event start(START_ACTIVITY);
    dispatchEvent(start);
}

// Takes the activity down and then waits for the close sound before leaving. The order matters:
// loads and listeners stop first so nothing reaches a viewer being destroyed, and sounds stop
// before the close sound starts.
void AppSystem::closeHandler(Event&) {
    if (closing_) return;
    closing_ = true;
    trace("app closer");
    LoadFile::killAll();
    EventHandler::removeAllEvents();
    // This listener was added directly to the button, so removeAllEvents does not cover it.
    if (closeBtn_) closeBtn_->removeEventListener(MouseEvent::MOUSE_DOWN, bind(this, &AppSystem::closeHandler));

    if (auto* viewer = content_mc_.get()) {
        Ref<DisplayObjectContainer> keep(viewer);
        DisplayInfo::stopAll(*viewer);
        if (auto* v = dynamic_cast<Destroyable*>(viewer)) {
            try {
                v->destroy();
            } catch (const std::exception& ex) {
                trace(std::string("app system: viewer destroy failed: ") + ex.what());
            }
        }
    }
    SoundMixer::stopAll();

    if (closeBtn_) closeBtn_->gotoAndStop(2);
    if (nav_mc)
        if (auto* next = nav_mc->getChildByName("next_btn")) next->setVisible(false);
    Basic::rmvGlimLoader();

    std::string snd = defaultCloseSnd ? "switchToggle" : (Random::next() < 0.5 ? "goodbye" : "byebye");
    closeChannel_ = LibrarySound::play(snd);
    if (!closeChannel_) {
        closeReturn();
        return;
    }
    closeChannel_->addEventListener(Event::SOUND_COMPLETE, bind(this, &AppSystem::closeSoundDone));
    Ref<Sound> s = ClassSpace::get().createSound(snd);
    // A sound of 1200 ms sets the timer to 1700 ms; with no sound object the margin of 500 ms
    // stands alone.
    double ms = (s ? s->length() : 0) + CLOSE_FALLBACK_MARGIN_MS;
    closeFallback_ = Common::delay(ms, bind(this, &AppSystem::closeSoundDone));
}

void AppSystem::closeSoundDone(Event&) { closeReturn(); }

// The sound's end and the timer both lead here. The first to come clears closing_, which turns the
// other away, and both are unhooked before control leaves.
void AppSystem::closeReturn() {
    if (!closing_) return;
    closing_ = false;
    if (closeChannel_)
        closeChannel_->removeEventListener(Event::SOUND_COMPLETE, bind(this, &AppSystem::closeSoundDone));
    closeChannel_ = nullptr;
    if (closeFallback_) {
        closeFallback_->stop();
        closeFallback_->removeEventListener(TimerEvent::TIMER, bind(this, &AppSystem::closeSoundDone));
        closeFallback_ = nullptr;
    }
    setIndex();
}

// The one way out of the content side, also used when a start fails before any bar exists, so each
// part is checked before it is undone.
void AppSystem::setIndex() {
    Basic::rmvGlimLoader();
    LoadFile::killAll();
    Tracking::__rateCode.clear();
    ratePrefix_ = "m_";
    EventHandler::removeEvent(this, Event::ENTER_FRAME, bind(this, &AppSystem::handshakeCheck));
    if (nav_mc) {
        if (closeBtn_) closeBtn_->removeEventListener(MouseEvent::MOUSE_DOWN, bind(this, &AppSystem::closeHandler));
        detach(nav_mc.get());
        nav_mc = nullptr;
    }
    closeBtn_ = nullptr;
    // initContent tests this after its list step, so a start that has already failed adds no
    // loading animation or frame check.
    content_mc_ = {};
    // An index that is gone, or is no HostedIndex, leaves the return to the host, if that still
    // lives.
    if (auto* index = dynamic_cast<HostedIndex*>(index_mc_.get())) {
        index->setIndex();
        return;
    }
    if (AppHost* h = host()) h->resetMainIndex();
}

void AppSystem::sendInsideFlash() { Tracking::insideFlash(rateCode()); }

void AppSystem::sendNRate(const std::string& suffix) { Tracking::nRate(rateCode() + suffix); }

void AppSystem::resizeObject(DisplayObject& obj, double w, double h) { AppFuncs::resizeObject(obj, w, h); }

void AppSystem::shiftObjX(DisplayObject& obj, const std::string& side, double offset) {
    AppFuncs::shiftObjX(obj, side, offset);
}

}  // namespace app
