#pragma once
// A page shown over a rectangle of the stage. On the desktop it fetches the page and keeps
// its title and visible text for the renderer; it runs no scripts and follows no links.
// Events: "complete" when the page has loaded, "error" (ErrorEvent) when it could not.
#include <memory>
#include <string>

#include "platform/core/Geometry.h"
#include "platform/events/EventDispatcher.h"

namespace platform {

class Stage;
class Transfer;

class WebView : public EventDispatcher {
public:
    WebView() = default;
    ~WebView() override;

    void loadURL(const std::string& url);
    void stop();
    void dispose();  // cancels, clears the page, leaves the stage

    Stage* stage() const { return stage_; }
    void setStage(Stage* s) { stage_ = s; }
    const Rectangle& viewPort() const { return viewPort_; }
    void setViewPort(const Rectangle& r) { viewPort_ = r; }

    const std::string& location() const { return location_; }
    const std::string& title() const { return title_; }
    const std::string& text() const { return text_; }
    bool loaded() const { return loaded_; }

private:
    std::shared_ptr<Transfer> transfer_;
    std::string body_;
    Stage* stage_ = nullptr;
    Rectangle viewPort_;
    std::string location_;
    std::string title_;
    std::string text_;
    bool loaded_ = false;
};

}  // namespace platform
