/*
 * Runs one web page over a frame clip, from the first time the window is on the stage until the
 * page fails, the button is pressed or the window is destroyed. The constructor only dresses the
 * frame; being added to the stage creates the web view, puts up the loading animation and starts
 * the load. Completion opens the view port, while an error drops the web view and leaves the frame
 * standing. Each ending goes through releaseWebView(), which can be called repeatedly because it
 * does nothing once the view is gone.
 */
#include "app/shell/WebLicenseWindow.h"

#include "app/core/AppFuncs.h"
#include "app/core/Basic.h"
#include "app/core/WebWindowHost.h"
#include "platform/core/Trace.h"
#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "platform/events/MouseEvent.h"
#include "platform/movie/ClassSpace.h"
#include "platform/net/ErrorEvent.h"

using namespace platform;

namespace app {

std::string WebLicenseWindow::teacherBase;

WebLicenseWindow::WebLicenseWindow(WebWindowHost& host, bool privacy) : host_(&host) {
    window_ = ClassSpace::get().createClip("mc_window_web_license");
    if (!window_) {
        // Without the frame clip there is no button either, but the stage listener below is still
        // added, so the page loads all the same.
        trace("WebLicenseWindow: no mc_window_web_license in the class space");
    } else {
        window_->gotoAndStop(1);
        addChild(window_);
        if (auto* s = window_->getChild<MovieClip>("settings_btn")) {
            settings_btn = Ref<MovieClip>(s);
            // Directly, not through the ledger: the way back must survive any clearing.
            settings_btn->addEventListener(MouseEvent::MOUSE_DOWN, this, &WebLicenseWindow::settingsHandler);
            settings_btn->setButtonMode(true);
            settings_btn->setMouseChildren(false);
            AppFuncs::shiftObjX(*settings_btn, "left");
        }
        if (DisplayObject* logo = window_->getChildByName("logo_btn")) {
            logo->setVisible(false);
            AppFuncs::shiftObjX(*logo, "right");
        }
        if (privacy) {
            if (auto* bg = window_->getChild<MovieClip>("bg_mc")) bg->gotoAndStop(3);
            if (DisplayObject* r = window_->getChildByName("rectR")) AppFuncs::shiftObjX(*r, "right");
            if (DisplayObject* l = window_->getChildByName("rectL")) AppFuncs::shiftObjX(*l, "left");
        }
    }
    addEventListener(Event::ADDED_TO_STAGE, this, &WebLicenseWindow::onAddedToStage);
}

WebLicenseWindow::~WebLicenseWindow() {
    if (settings_btn)
        settings_btn->removeEventListener(MouseEvent::MOUSE_DOWN, this, &WebLicenseWindow::settingsHandler);
    releaseWebView();
}

std::string WebLicenseWindow::pageURL() const {
    return (teacherBase.empty() ? AppFuncs::siteBase : teacherBase) + pagePath();
}

void WebLicenseWindow::onAddedToStage(Event&) {
    // One shot: taking the window off the stage and adding it again does not start a second load.
    removeEventListener(Event::ADDED_TO_STAGE, this, &WebLicenseWindow::onAddedToStage);
    // Must come before loadURL(), as it makes the view and attaches the listeners that report how
    // the load ended.
    rebuild();
    LoaderProps at;
    at.x = 512;
    at.y = 384;
    loader_ = Basic::addGlimLoader(LOADER_COLOUR, at);
    if (loader_) addChild(loader_);
    web_->loadURL(pageURL());
}

void WebLicenseWindow::rebuild() {
    if (web_) return;
    web_ = make<WebView>();
    web_->addEventListener(Event::COMPLETE, this, &WebLicenseWindow::pageLoaded);
    web_->addEventListener(ErrorEvent::ERROR, this, &WebLicenseWindow::pageError);
}

void WebLicenseWindow::releaseWebView() {
    if (!web_) return;
    // Moving the reference out empties web_ first, so a nested call returns at once, while the
    // local reference keeps the view alive until dispose() has returned.
    Ref<WebView> web = std::move(web_);
    web->removeEventListener(Event::COMPLETE, this, &WebLicenseWindow::pageLoaded);
    web->removeEventListener(ErrorEvent::ERROR, this, &WebLicenseWindow::pageError);
    web->setViewPort(Rectangle());
    web->dispose();
}

void WebLicenseWindow::removeLoader() {
    if (!loader_) return;
    Ref<DisplayObject> l = std::move(loader_);
    // Basic keeps one current loader, which may by now belong to another screen; it is cleared
    // only if it is this window's own. The parent check then covers a clip that is still on
    // display.
    if (Basic::currentLoader() == l.get()) Basic::rmvGlimLoader();
    if (l->parent()) l->parent()->removeChild(l.get());
}

void WebLicenseWindow::pageLoaded(Event&) {
    removeLoader();
    if (!web_) return;
    // The port is set only here, so the loading animation is not covered by the view while the
    // page is still on its way.
    web_->setStage(AppFuncs::stage ? AppFuncs::stage : stage());
    web_->setViewPort(viewPortRect());
}

void WebLicenseWindow::pageError(ErrorEvent& e) {
    // The host may let go of this window during the call below; the extra reference keeps it alive
    // until the handler ends.
    Ref<WebLicenseWindow> hold(this);
    trace("ErrorHandler: " + e.text());
    // The animation would otherwise spin over the frame for good.
    removeLoader();
    releaseWebView();
    if (host_) host_->privacyLoadError();
}

void WebLicenseWindow::settingsHandler(MouseEvent&) {
    // releaseWebView() still runs on this object after the host has been called, so the window
    // must outlast that call.
    Ref<WebLicenseWindow> hold(this);
    if (settings_btn)
        settings_btn->removeEventListener(MouseEvent::MOUSE_DOWN, this, &WebLicenseWindow::settingsHandler);
    removeLoader();
    if (host_) host_->infoBtnHandler();
    releaseWebView();
}

}  // namespace app
