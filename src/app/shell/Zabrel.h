#pragma once
// The document class: the root display container of the app. It starts the app (local store,
// registry, request defaults, file loader, the two start movies, the splash), owns the one
// return point setIndex(), clears the registry on the way back from the activity host, reacts
// to the app losing and regaining focus, and is the host (SampleHost) of the sample activities.
//
// Start-up: constructed off the stage, it runs init() once it is added to the stage. Only the
// main index movie's arrival drives what follows: the splash plays to its last frame, then
// the main index shows.
#include <cstdint>
#include <string>
#include <vector>

#include "app/core/AppHost.h"
#include "app/core/GateHost.h"
#include "app/core/PreLoadHost.h"
#include "app/core/SampleHost.h"
#include "app/core/WebWindowHost.h"
#include "platform/media/SoundChannel.h"
#include "platform/storage/SharedObject.h"
#include "platform/timeline/MovieClip.h"

namespace platform {
class Event;
class Sound;
}  // namespace platform

namespace app {

class InfoScreen;
class LoadEvent;
class OnlineMonitor;
class ParentalGate;
class SampleScreens;
class WebLicenseWindow;
class ZBLPreLoader;

class Zabrel : public platform::MovieClip,
               public SampleHost,
               public AppHost,
               public PreLoadHost,
               public WebWindowHost,
               public GateHost {
public:
    static constexpr const char* STORE_NAME = "pelloway_common";
    static constexpr const char* COMMON_MOVIE = "mi/common/app-common";
    static constexpr const char* INDEX_MOVIE = "mi/common/ZBL-index";
    static constexpr const char* VIEWER_VERSION = "1.34.05";
    static constexpr const char* DEVICE_LETTER = "G";
    static constexpr std::uint32_t MAIN_COLOUR = 0x0066FF;

    Zabrel();
    ~Zabrel() override;
    const char* kind() const override { return "Zabrel"; }

    // SampleHost.
    void setIndex() override;
    void closeBtnHandler() override;
    void closeDownHandler() override;
    void sendInsideFlash(const std::string&) override {}
    void sendNRate(const std::string&) override {}
    void resizeObject(platform::DisplayObject& obj, double width, double height) override;
    void shiftObjX(platform::DisplayObject& obj, const std::string& side = "right", double offset = 0) override;
    platform::MovieClip* mainBg() const override { return main_bg.get(); }
    platform::MovieClip* navMc() const override { return nav_mc.get(); }

    // For the activity host.
    void addMainIndex();
    void resetMainIndex() override;
    void clearGlobalVars() override;

    // Decodes all of the MP3 bytes into a new sound (registry "loadCompressedSnd").
    platform::Ref<platform::Sound> loadCompressedSnd(const std::vector<std::uint8_t>& bytes);
    // The file loader's error hook (registry "showError"): a trace line only.
    void showError(bool show);
    void setStageOrientation(bool autoOrients);

    // The main index's info and lock buttons, its three ways to the sample screens, and the
    // buttons of the sample screen main_index shows.
    void checkRotation();
    void setDemoBtns();
    void setSampleBtns();
    // The parental gate before a store link, asked from a sample screen or the info screen.
    void pgBtnHandler(platform::Event& e);
    // Opens the info screen (pressed: from the main index's info_btn).
    void openInfo(bool pressed);
    void removeGate() override;
    void gotoStore() override;
    // Ends the running online watch and starts a new one (the offline window's retry).
    void restartOnlineMonitor();

    // The sample-content pre-loader, started and stopped by the online watch.
    void initPreLoader() override;
    void destroyPreLoader() override;
    void clearPreLoader() override;
    ZBLPreLoader* preLoader() const { return pre_loader.get(); }

    // The privacy and terms windows, opened from the info screen ("privacy" or "terms").
    void privacyBtnHandler(platform::Event* press = nullptr);
    void termsBtnHandler(platform::Event* press = nullptr);
    void openWebWindow(const std::string& type);
    // Takes the open privacy or terms window off the screen; false when none was open.
    bool closeWebWindow();
    WebLicenseWindow* webWindow() const;
    // A window's page could not be loaded: a trace line; the window stays usable.
    void privacyLoadError() override;
    // A web window's way back: the info screen reopens (no press).
    void infoBtnHandler() override;

    const std::string& version() const { return version_; }
    bool rotateLock() const { return rotateLock_; }
    bool preLoadComplete() const { return preLoadComplete_; }
    platform::MovieClip* mainIndex() const { return main_index.get(); }
    platform::MovieClip* splash() const { return splash_mc.get(); }
    OnlineMonitor* onlineMonitor() const { return online_monitor.get(); }
    platform::SharedObject* store() const { return store_.get(); }
    platform::DisplayObject* infoMc() const { return info_mc.get(); }
    ParentalGate* gateMc() const { return gate_mc.get(); }
    platform::MovieClip* iconGetApp() const { return icon_get_app.get(); }
    platform::MovieClip* offlineMc() const { return offline_mc.get(); }

    // The full-screen background that screens and viewers tint.
    platform::Ref<platform::MovieClip> main_bg;
    // The bar the host built for the running sample (NavVC or NavGloss).
    platform::Ref<platform::MovieClip> nav_mc;
    // The MainIndexBtn of a sample or info screen.
    platform::Ref<platform::MovieClip> main_btn;
    // The tail of the referral code: where the grown-up came from.
    std::string infoType;

protected:
    // The running sample viewer, and the running talking book or coin sample.
    platform::Ref<platform::DisplayObject> geometry_mc;
    platform::Ref<platform::DisplayObject> act_mc;
    platform::Ref<platform::Object> numbers_core;
    // The index controller while the main index is built.
    platform::Ref<platform::DisplayObject> content_mc;
    // The info screen while it shows, and the open privacy or terms window.
    platform::Ref<platform::DisplayObject> info_mc;
    platform::Ref<platform::DisplayObject> privacy_mc;
    // The open parental gate, the sample screen's store badge and the offline window.
    platform::Ref<ParentalGate> gate_mc;
    platform::Ref<platform::MovieClip> icon_get_app;
    platform::Ref<platform::MovieClip> offline_mc;

private:
    friend class InfoScreen;
    friend class SampleScreens;

    void openStore();
    void openStoreLink();
    void onAddedToStage(platform::Event& e);
    void init();
    void writeRegistry();
    void setRequestDefaults();
    void loadStartMovies();
    void indexArrived(LoadEvent& e);
    void splashCheck(platform::Event& e);
    void activateHandler(platform::Event& e);
    void deactivateHandler(platform::Event& e);
    void buildMainIndex();
    void showMainIndex();
    void tint(platform::MovieClip& clip, std::uint32_t colour);
    // Removes the child from its parent if it has one; `what` names it at the call.
    void removeIfChild(platform::DisplayObject* child, const char* what);

    platform::Ref<platform::MovieClip> main_index;
    platform::Ref<platform::MovieClip> splash_mc;
    platform::Ref<OnlineMonitor> online_monitor;
    platform::Ref<SampleScreens> screens_;
    platform::Ref<InfoScreen> infoScreen_;
    platform::Ref<ZBLPreLoader> pre_loader;
    platform::Ref<platform::SharedObject> store_;
    platform::BoundMethod onActivate_, onDeactivate_;
    std::string version_;
    bool rotateLock_ = false;
    bool preLoadComplete_ = false;
    bool started_ = false;
};

}  // namespace app
