#pragma once
// A page shown over a rectangle of the stage. On the desktop it fetches the page and keeps
// its title and visible text; it runs no scripts and follows no links. While it has a
// stage it shows them there: a white panel over the view port (named "webView", on top
// of the stage when given one) with the title and text in a wrapping field, cut at the
// panel's edges. The title and the headings h1 to h3 show bold and larger, with a blank line
// below the title and above each heading. Events: "complete" when the page has loaded, "error"
// (ErrorEvent) when it could not.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/display/Sprite.h"
#include "platform/events/EventDispatcher.h"
#include "platform/net/HtmlText.h"
#include "platform/text/TextField.h"

namespace platform {

class Stage;
class Transfer;

class WebView : public EventDispatcher {
public:
    WebView();
    ~WebView() override;

    void loadURL(const std::string& url);
    void stop();
    void dispose();  // cancels, clears the page, leaves the stage

    Stage* stage() const { return stage_; }
    // Puts the panel on top of s (nullptr takes it off).
    void setStage(Stage* s);
    const Rectangle& viewPort() const { return viewPort_; }
    void setViewPort(const Rectangle& r);

    // What it shows (on the stage only while it has one).
    Sprite* panel() const { return panel_.get(); }
    TextField* pageField() const { return field_.get(); }

    const std::string& location() const { return location_; }
    const std::string& title() const { return title_; }
    const std::string& text() const { return text_; }
    bool loaded() const { return loaded_; }

private:
    void layout();
    void showPage();

    Ref<Sprite> panel_;
    Ref<TextField> field_;
    std::shared_ptr<Transfer> transfer_;
    std::string body_;
    Stage* stage_ = nullptr;
    Rectangle viewPort_;
    std::string location_;
    std::string title_;
    std::string text_;
    std::vector<HtmlText::Line> lines_;
    bool loaded_ = false;
};

}  // namespace platform
