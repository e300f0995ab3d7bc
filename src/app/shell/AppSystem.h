#pragma once
// The one activity host, made once by the document class and kept under the registry key
// "app_system". It is a clip that is never shown.
//
// Index side (the reading index): the background tint, the loading animation while a section
// index loads, and the MainIndexBtn that leads back to the main index.
//
// Content side (a content-list activity such as the monkey-mash sample): reads the activity's
// entry of the content list "/xml/content/<skillType>.xml", builds its nav bar, sends its
// opening report, holds the loading animation until the activity says its content is in, and
// runs the close road back to the host:
//   1. the activity listens for "startActivity" on this object, then sets the registry key
//      contentLoaded to true;
//   2. a per-frame check shows the bar, and once contentLoaded is true clears it, removes the
//      loading animation and dispatches "startActivity" (always a later frame);
//   3. the bar's close button (listened to directly, so a clearing of the listener ledger
//      never takes it away) runs the close road once; the return happens when the close sound
//      ends, at once when there is no sound to play.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/core/ContentListHost.h"
#include "app/core/Destroyable.h"
#include "platform/core/Object.h"
#include "platform/timeline/MovieClip.h"

namespace platform {
class Event;
class Timer;
class SoundChannel;
}  // namespace platform

namespace app {

class AppHost;
class ContentViewer;
class LoadEvent;

class AppSystem : public platform::MovieClip, public Destroyable, public ContentListHost {
public:
    using ContentListHost::START_ACTIVITY;
    static constexpr std::uint32_t BOX_LOADER_COLOUR = 0xFFFFE5;

    AppSystem(AppHost* host, platform::Ref<platform::MovieClip> bg);
    ~AppSystem() override;

    // Public fields, as the indexes and activities reach them.
    platform::Ref<platform::MovieClip> main_bg;
    platform::Ref<platform::MovieClip> main_btn;
    platform::Ref<platform::MovieClip> nav_mc;
    bool defaultCloseSnd = true;
    bool uiLoader = false;
    bool subIndex = false;

    // Index side.
    void initIndex(platform::DisplayObjectContainer* index, std::uint32_t bgColor, std::uint32_t loaderColor);
    void updateIndex(platform::DisplayObjectContainer* mc = nullptr);
    void resetIndex(std::uint32_t bgColor, platform::DisplayObjectContainer* mc = nullptr, bool clearGlobals = true);
    void hideCommon();
    void toggleMainBtn(bool show, platform::DisplayObjectContainer* mc = nullptr);
    void destroy() override;
    void mainBtnHandler(platform::Event& e);
    platform::DisplayObjectContainer* index() const { return index_mc_.get(); }

    // Content side.
    void initContent(platform::DisplayObjectContainer* viewer, std::uint32_t bgColor, const std::string& skillType,
                     const std::string& name) override;
    platform::MovieClip* navBar() const override { return nav_mc.get(); }
    void setIndex() override;
    void sendInsideFlash();
    void sendNRate(const std::string& suffix = "") override;
    void resizeObject(platform::DisplayObject& obj, double w, double h);
    void shiftObjX(platform::DisplayObject& obj, const std::string& side = "right", double offset = 0);
    void resetCloseBtn() {}

    // What the last content list gave (tests and activities).
    const std::map<std::string, std::string>& record() const { return record_; }
    const std::string& listText() const { return listText_; }
    const std::string& contentName() const { return contentName_; }
    const std::string& ratePrefix() const { return ratePrefix_; }
    platform::DisplayObjectContainer* viewer() const { return content_mc_.get(); }
    bool closing() const { return closing_; }

private:
    void listArrived(LoadEvent* event, const std::vector<std::uint8_t>& bytes, const std::string& url);
    void listFailed(const std::string& text);
    void readList();
    bool buildStage();
    void handshakeCheck(platform::Event& e);
    void closeHandler(platform::Event& e);
    void closeSoundDone(platform::Event& e);
    void closeReturn();
    void dropList();
    void wireMainBtn(bool on);
    bool rateNull() const;
    std::string rateCode() const;

    AppHost* host() const;

    AppHost* main_obj_;
    platform::WeakRef<platform::Object> hostAlive_;  // the host, when it is an Object
    bool hostIsObject_ = false;
    platform::WeakRef<platform::DisplayObjectContainer> index_mc_;
    platform::WeakRef<platform::DisplayObjectContainer> content_mc_;
    platform::Ref<platform::MovieClip> closeBtn_;
    platform::Ref<platform::SoundChannel> closeChannel_;
    platform::Ref<platform::Timer> closeFallback_;
    std::string contentName_;
    std::string ratePrefix_ = "m_";
    std::string listText_;
    std::map<std::string, std::string> record_;
    bool closing_ = false;
    unsigned listSerial_ = 0;
};

}  // namespace app
