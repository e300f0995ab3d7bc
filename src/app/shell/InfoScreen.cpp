/*
 * Builds the info screen in place of the main index and serves its buttons until the user leaves.
 * open() clears the running index, sounds and listeners, creates the clip and passes it to wire(),
 * which fills the texts and registers the press handlers. The screen and its index button live in
 * the host's ScreenSlots, where the handlers find them again. leaveHandler() empties both slots
 * and asks the host for the index. The auto-read choice is kept in the registry for the running
 * app and in the host's store for later.
 */
#include "app/shell/InfoScreen.h"

#include "app/core/AppFuncs.h"
#include "app/core/EventHandler.h"
#include "app/core/GlobalVars.h"
#include "app/core/LibrarySound.h"
#include "app/shell/AppSystem.h"
#include "app/shell/ScreenSlots.h"
#include "app/shell/ScreensHost.h"
#include "app/shell/StoreLinks.h"
#include "platform/core/Today.h"
#include "platform/core/Trace.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/SoundMixer.h"
#include "platform/movie/ClassSpace.h"
#include "platform/storage/SharedObject.h"
#include "platform/text/TextField.h"

using namespace platform;

namespace app {
namespace {

MovieClip* clipChild(DisplayObjectContainer* c, const char* name) { return c ? c->getChild<MovieClip>(name) : nullptr; }

// A field missing from the library clip costs only its text: the miss is traced and the rest of
// the screen is still set up.
void setText(DisplayObjectContainer& c, const char* name, const std::string& text) {
    if (auto* tf = c.getChild<TextField>(name))
        tf->setText(text);
    else
        trace(std::string("info screen: no text field ") + name);
}

}  // namespace

int InfoScreen::firstYear = 2014;

InfoScreen::InfoScreen(ScreensHost& host) : host_(&host) {}

// With firstYear 2014 and a clock in 2020 this gives "2014-2020". The second year follows the
// device's clock at each call.
std::string InfoScreen::yearSpan() { return std::to_string(firstYear) + "-" + std::to_string(Today::now().year); }

void InfoScreen::open(bool pressed) {
    ScreenSlots& slots = host_->slots();
    MovieClip* idx = host_->mainIndex();
    // Checked before anything is touched, so a refused call leaves sounds, listeners and the index
    // as they were.
    if (!GlobalVars::obj[RegKey::infoBtnPress].truthy()) return;
    AppFuncs::moreURL.clear();
    if (host_->indexControllerShown()) {
        // The app system is destroyed while its controller is still in place; only then is the
        // controller removed.
        if (auto as = GlobalVars::obj[RegKey::app_system].objectAs<AppSystem>()) as->destroy();
        host_->removeIndexController();
        if (idx) idx->setVisible(false);
    }
    SoundMixer::stopAll();
    // This must come before wire(), which registers the screen's own listeners in the same
    // EventHandler; clearing afterwards would leave the screen's buttons dead.
    EventHandler::removeAllEvents();
    // Played after stopAll(), which would otherwise cut it off. The call also closes an open web
    // window, and its result picks the sound.
    LibrarySound::play(host_->closeWebWindow() ? "switchToggle" : "Beep");
    if (pressed) {
        slots.infoType = "viai";
        if (auto* alert = idx ? idx->getChildByName("info_btn") : nullptr)
            if (auto* c = dynamic_cast<DisplayObjectContainer*>(alert))
                if (DisplayObject* a = c->getChildByName("alert_mc")) a->setVisible(false);
    }
    // An info screen still in the slot is removed first, so opening twice does not stack two
    // screens.
    ScreenSlots::takeDown(slots.info_mc);
    Ref<MovieClip> screen = ClassSpace::get().createClip("ZBL_info");
    if (!screen) {
        // Nothing to show: the main index comes back instead of an empty screen.
        trace("info screen: no ZBL_info in the library");
        host_->setIndex();
        return;
    }
    // The frame is set before wire() looks up children by name, since a clip's children depend on
    // the frame it shows.
    screen->gotoAndStop(2);
    if (idx) idx->setVisible(false);
    slots.info_mc = screen;
    wire(*screen);
    host_->display().addChild(screen);
}

void InfoScreen::wire(MovieClip& screen) {
    // A reference to the slot itself, not a copy: the button created below is stored there, which
    // lets leaveHandler() take it down.
    Ref<MovieClip>& mainBtn = host_->slots().main_btn;
    setText(screen, "date_txt", yearSpan());

    mainBtn = ClassSpace::get().createClip("MainIndexBtn");
    if (mainBtn) {
        mainBtn->setName("MainIndexBtn");
        mainBtn->setX(21);
        mainBtn->setY(18);
        screen.addChild(mainBtn);
        AppFuncs::shiftObjX(*mainBtn, "left");
        // Presses on the clip's inner parts now count as presses on the button itself.
        mainBtn->setMouseChildren(false);
        mainBtn->setButtonMode(true);
        EventHandler::addEvent(mainBtn.get(), MouseEvent::MOUSE_DOWN, bind(this, &InfoScreen::leaveHandler));
    } else {
        trace("info screen: no MainIndexBtn in the library");
    }
    // The background leads back too, so the screen can still be left when the library has no
    // MainIndexBtn.
    if (MovieClip* bg = clipChild(&screen, "bg_mc"))
        EventHandler::addEvent(bg, MouseEvent::MOUSE_DOWN, bind(this, &InfoScreen::leaveHandler));

    setText(screen, "version_txt", "version " + host_->version());

    if (MovieClip* links = clipChild(&screen, "app_pp_info")) {
        links->gotoAndStop(1);
        // Both buttons share one handler, which tells them apart by these names.
        for (const char* name : {"terms_btn", "privacy_btn"})
            if (MovieClip* b = clipChild(links, name)) {
                b->setMouseChildren(false);
                b->setButtonMode(true);
                EventHandler::addEvent(b, MouseEvent::MOUSE_DOWN, bind(this, &InfoScreen::webBtnHandler));
            }
        if (MovieClip* member = clipChild(links, "info_member_btn")) {
            member->setMouseChildren(false);
            member->setButtonMode(true);
            EventHandler::addEvent(member, MouseEvent::MOUSE_DOWN, bind(this, &InfoScreen::gateHandler));
        }
        if (auto* icon = links->getChild<DisplayObjectContainer>("icon_get_app"))
            StoreLinks::showBadge(*icon, GlobalVars::obj[RegKey::deviceInfo].text());
    }
    if (DisplayObject* txt = screen.getChildByName("info_txt")) txt->setVisible(false);

    for (const char* name : {"autoRead_on", "autoRead_off"}) {
        MovieClip* sw = clipChild(&screen, name);
        if (!sw) {
            trace(std::string("info screen: no ") + name);
            // A missing switch is skipped without giving up the other one.
            continue;
        }
        sw->setUseHandCursor(false);
        sw->setMouseChildren(false);
        EventHandler::addEvent(sw, MouseEvent::MOUSE_DOWN, bind(this, &InfoScreen::switchHandler));
    }
    // The first faces come from the registry, so the screen shows the setting in force when it
    // opens.
    setSwitchFaces(screen, GlobalVars::obj[RegKey::auto_read].truthy());
}

// The two clips act as a pair in which the chosen one stands on frame 2 and the other on frame 1.
// With on true, autoRead_on shows 2 and autoRead_off shows 1.
void InfoScreen::setSwitchFaces(MovieClip& screen, bool on) {
    if (MovieClip* sw = clipChild(&screen, "autoRead_on")) sw->gotoAndStop(on ? 2 : 1);
    if (MovieClip* sw = clipChild(&screen, "autoRead_off")) sw->gotoAndStop(on ? 1 : 2);
}

void InfoScreen::switchHandler(Event& e) {
    DisplayObject* info = host_->slots().info_mc.get();
    auto* sw = dynamic_cast<DisplayObject*>(e.currentTarget());
    // With no info screen in the slot the press is ignored and the setting stays unchanged.
    if (!sw || !info) return;
    LibrarySound::play("Beep");
    // The pressed clip's name sets the value; nothing is toggled, so pressing autoRead_on twice
    // leaves auto-read on.
    const bool on = sw->name() == "autoRead_on";
    GlobalVars::obj.set(RegKey::auto_read, on);
    if (auto* screen = dynamic_cast<MovieClip*>(info)) setSwitchFaces(*screen, on);
    // Without a store, or when flush() fails, the choice still holds in the registry while the app
    // runs.
    if (SharedObject* store = host_->store()) {
        store->set("autoRead", on);
        if (!store->flush()) trace("info screen: the auto-read choice could not be stored");
    }
}

void InfoScreen::infoPressHandler(Event&) { open(true); }

void InfoScreen::webBtnHandler(Event& e) {
    auto* btn = dynamic_cast<DisplayObject*>(e.currentTarget());
    if (!btn) return;
    // Any name but "terms_btn" opens the privacy page; wire() attaches this handler to those two
    // buttons alone.
    host_->openWebWindow(btn->name() == "terms_btn" ? "terms" : "privacy");
}

void InfoScreen::gateHandler(Event& e) { host_->pgBtnHandler(e); }

void InfoScreen::leaveHandler(Event& e) {
    ScreenSlots& slots = host_->slots();
    // The handler serves both the index button and the background, and only the one pressed loses
    // its listener here.
    if (auto* pressed = dynamic_cast<EventDispatcher*>(e.currentTarget()))
        EventHandler::removeEvent(pressed, MouseEvent::MOUSE_DOWN, bind(this, &InfoScreen::leaveHandler));
    LibrarySound::play("switchToggle");
    // The button is a child of the screen, so it is taken down first. Both slots are done with
    // before setIndex() builds the index.
    ScreenSlots::takeDown(slots.main_btn);
    ScreenSlots::takeDown(slots.info_mc);
    host_->setIndex();
}

}  // namespace app
