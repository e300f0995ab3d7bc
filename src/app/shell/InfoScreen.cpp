#include "app/shell/InfoScreen.h"

#include "app/core/AppFuncs.h"
#include "app/core/EventHandler.h"
#include "app/core/GlobalVars.h"
#include "app/core/LibrarySound.h"
#include "app/shell/AppSystem.h"
#include "app/shell/StoreLinks.h"
#include "app/shell/Zabrel.h"
#include "platform/core/Today.h"
#include "platform/core/Trace.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/SoundMixer.h"
#include "platform/movie/ClassSpace.h"
#include "platform/text/TextField.h"

using namespace platform;

namespace app {
namespace {

MovieClip* clipChild(DisplayObjectContainer* c, const char* name) { return c ? c->getChild<MovieClip>(name) : nullptr; }

void setText(DisplayObjectContainer& c, const char* name, const std::string& text) {
    if (auto* tf = c.getChild<TextField>(name))
        tf->setText(text);
    else
        trace(std::string("info screen: no text field ") + name);
}

}  // namespace

int InfoScreen::firstYear = 2014;

InfoScreen::InfoScreen(Zabrel& host) : host_(&host) {}

std::string InfoScreen::yearSpan() { return std::to_string(firstYear) + "-" + std::to_string(Today::now().year); }

void InfoScreen::open(bool pressed) {
    Zabrel& z = *host_;
    if (!GlobalVars::obj["infoBtnPress"].truthy()) return;
    AppFuncs::moreURL.clear();
    if (z.content_mc) {
        if (auto as = GlobalVars::obj["app_system"].objectAs<AppSystem>()) as->destroy();
        Ref<DisplayObject> c = std::move(z.content_mc);
        z.removeIfChild(c.get(), "index controller");
        if (z.main_index) z.main_index->setVisible(false);
    }
    SoundMixer::stopAll();
    EventHandler::removeAllEvents();
    LibrarySound::play(z.closeWebWindow() ? "switchToggle" : "Beep");
    if (pressed) {
        z.infoType = "viai";
        if (auto* alert = z.main_index ? z.main_index->getChildByName("info_btn") : nullptr)
            if (auto* c = dynamic_cast<DisplayObjectContainer*>(alert))
                if (DisplayObject* a = c->getChildByName("alert_mc")) a->setVisible(false);
    }
    if (z.info_mc) {
        Ref<DisplayObject> old = std::move(z.info_mc);
        z.removeIfChild(old.get(), "info screen");
    }
    Ref<MovieClip> screen = ClassSpace::get().createClip("ZBL_info");
    if (!screen) {
        // Nothing to show: the main index comes back instead of an empty screen.
        trace("info screen: no ZBL_info in the library");
        z.setIndex();
        return;
    }
    screen->gotoAndStop(2);
    if (z.main_index) z.main_index->setVisible(false);
    z.info_mc = screen;
    wire(*screen);
    z.addChild(screen);
}

void InfoScreen::wire(MovieClip& screen) {
    Zabrel& z = *host_;
    setText(screen, "date_txt", yearSpan());

    z.main_btn = ClassSpace::get().createClip("MainIndexBtn");
    if (z.main_btn) {
        z.main_btn->setName("MainIndexBtn");
        z.main_btn->setX(21);
        z.main_btn->setY(18);
        screen.addChild(z.main_btn);
        AppFuncs::shiftObjX(*z.main_btn, "left");
        z.main_btn->setMouseChildren(false);
        z.main_btn->setButtonMode(true);
        EventHandler::addEvent(z.main_btn.get(), MouseEvent::MOUSE_DOWN, bind(this, &InfoScreen::leaveHandler));
    } else {
        trace("info screen: no MainIndexBtn in the library");
    }
    if (MovieClip* bg = clipChild(&screen, "bg_mc"))
        EventHandler::addEvent(bg, MouseEvent::MOUSE_DOWN, bind(this, &InfoScreen::leaveHandler));

    setText(screen, "version_txt", "version " + z.version());

    if (MovieClip* links = clipChild(&screen, "app_pp_info")) {
        links->gotoAndStop(1);
        for (const char* name : {"terms_btn", "privacy_btn"})
            if (MovieClip* b = clipChild(links, name)) {
                b->setMouseChildren(false);
                b->setButtonMode(true);
                EventHandler::addEvent(b, MouseEvent::MOUSE_DOWN, bind(this, &InfoScreen::webBtnHandler));
            }
        if (MovieClip* member = clipChild(links, "info_member_btn")) {
            member->setMouseChildren(false);
            member->setButtonMode(true);
            EventHandler::addEvent(member, MouseEvent::MOUSE_DOWN, bind(&z, &Zabrel::pgBtnHandler));
        }
        if (auto* icon = links->getChild<DisplayObjectContainer>("icon_get_app"))
            StoreLinks::showBadge(*icon, GlobalVars::obj["deviceInfo"].text());
    }
    if (DisplayObject* txt = screen.getChildByName("info_txt")) txt->setVisible(false);

    for (const char* name : {"autoRead_on", "autoRead_off"}) {
        MovieClip* sw = clipChild(&screen, name);
        if (!sw) {
            trace(std::string("info screen: no ") + name);
            continue;
        }
        sw->setUseHandCursor(false);
        sw->setMouseChildren(false);
        EventHandler::addEvent(sw, MouseEvent::MOUSE_DOWN, bind(this, &InfoScreen::switchHandler));
    }
    setSwitchFaces(screen, GlobalVars::obj["auto_read"].truthy());
}

void InfoScreen::setSwitchFaces(MovieClip& screen, bool on) {
    if (MovieClip* sw = clipChild(&screen, "autoRead_on")) sw->gotoAndStop(on ? 2 : 1);
    if (MovieClip* sw = clipChild(&screen, "autoRead_off")) sw->gotoAndStop(on ? 1 : 2);
}

void InfoScreen::switchHandler(Event& e) {
    Zabrel& z = *host_;
    auto* sw = dynamic_cast<DisplayObject*>(e.currentTarget());
    if (!sw || !z.info_mc) return;
    LibrarySound::play("Beep");
    const bool on = sw->name() == "autoRead_on";
    GlobalVars::obj.set("auto_read", on);
    if (auto* screen = dynamic_cast<MovieClip*>(z.info_mc.get())) setSwitchFaces(*screen, on);
    if (SharedObject* store = z.store()) {
        store->set("autoRead", on);
        if (!store->flush()) trace("info screen: the auto-read choice could not be stored");
    }
}

void InfoScreen::infoPressHandler(Event&) { open(true); }

void InfoScreen::webBtnHandler(Event& e) {
    auto* btn = dynamic_cast<DisplayObject*>(e.currentTarget());
    if (!btn) return;
    if (btn->name() == "terms_btn")
        host_->termsBtnHandler(&e);
    else
        host_->privacyBtnHandler(&e);
}

void InfoScreen::leaveHandler(Event& e) {
    Zabrel& z = *host_;
    if (auto* pressed = dynamic_cast<EventDispatcher*>(e.currentTarget()))
        EventHandler::removeEvent(pressed, MouseEvent::MOUSE_DOWN, bind(this, &InfoScreen::leaveHandler));
    LibrarySound::play("switchToggle");
    if (z.main_btn) {
        Ref<MovieClip> btn = std::move(z.main_btn);
        z.removeIfChild(btn.get(), "MainIndexBtn");
    }
    if (z.info_mc) {
        Ref<DisplayObject> screen = std::move(z.info_mc);
        z.removeIfChild(screen.get(), "info screen");
    }
    z.setIndex();
}

}  // namespace app
