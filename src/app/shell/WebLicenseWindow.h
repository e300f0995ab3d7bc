#pragma once
// A page of the maker's teacher site in a web view over the mc_window_web_license frame, with
// an "Information" button back to the info screen. Once on the stage the web view loads the
// page under a loading animation; when the page has loaded the animation goes and the view
// port opens. A page error is a trace line, releases the view and tells the host; the frame
// and its button stay usable. PrivacyPolicy and TermsOfService choose the page and the port.
#include <string>

#include "app/core/Destroyable.h"
#include "platform/core/Geometry.h"
#include "platform/timeline/MovieClip.h"
#include "platform/ui/WebView.h"

namespace platform {
class ErrorEvent;
class Event;
class MouseEvent;
}  // namespace platform

namespace app {

class WebWindowHost;

class WebLicenseWindow : public platform::MovieClip, public Destroyable {
public:
    static constexpr std::uint32_t LOADER_COLOUR = 0xFFCCCC;
    // The teacher site; empty: the site base.
    static std::string teacherBase;

    ~WebLicenseWindow() override;

    // Makes a new web view if there is none.
    void rebuild();
    // Listeners off, view port cleared, web view disposed.
    void releaseWebView();
    void destroy() override { releaseWebView(); }

    platform::MovieClip* frame() const { return window_.get(); }
    platform::WebView* webView() const { return web_.get(); }
    // The port the view opens to once the page has loaded.
    virtual platform::Rectangle viewPortRect() const = 0;
    // The page's path on the teacher site.
    virtual const char* pagePath() const = 0;
    std::string pageURL() const;

protected:
    WebLicenseWindow(WebWindowHost& host, bool privacy);

private:
    void onAddedToStage(platform::Event& e);
    void settingsHandler(platform::MouseEvent& e);
    void pageLoaded(platform::Event& e);
    void pageError(platform::ErrorEvent& e);
    void removeLoader();

    WebWindowHost* host_;  // the host outlives its windows
    platform::Ref<platform::MovieClip> window_;
    platform::Ref<platform::MovieClip> settings_btn;
    platform::Ref<platform::WebView> web_;
    platform::Ref<platform::DisplayObject> loader_;
};

}  // namespace app
