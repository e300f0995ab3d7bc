#pragma once
// The document class: the root display container of the app. It starts the app (local store,
// registry, request defaults, file loader, the two start movies, the splash), owns the one
// return point setIndex(), clears the registry on the way back from the activity host, reacts
// to the app losing and regaining focus, and is the host (SampleHost) of the sample activities
// and (ScreensHost) of its sample and info screens.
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
#include "app/shell/ScreenSlots.h"
#include "app/shell/ScreensHost.h"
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
               public GateHost,
               public ScreensHost {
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
    platform::MovieClip* navMc() const override { return slots_.nav_mc.get(); }

    // ScreensHost.
    platform::DisplayObjectContainer& display() override { return *this; }
    ScreenSlots& slots() override { return slots_; }
    SampleHost& sampleHost() override { return *this; }
    platform::MovieClip* mainIndex() const override { return main_index.get(); }
    void showMainIndex() override;
    bool indexControllerShown() const override { return content_mc != nullptr; }
    void removeIndexController() override;
    bool preLoadComplete() const override { return preLoadComplete_; }
    bool rotateLock() const override { return rotateLock_; }
    void setRotateLock(bool locked) override;
    platform::SharedObject* store() const override { return store_.get(); }
    const std::string& version() const override { return version_; }
    // The parental gate before a store link, asked from a sample screen or the info screen.
    void pgBtnHandler(platform::Event& e) override;
    // The privacy and terms windows, opened from the info screen ("privacy" or "terms").
    void openWebWindow(const std::string& type) override;
    // Takes the open privacy or terms window off the screen; false when none was open.
    bool closeWebWindow() override;
    void restartOnlineMonitor() override;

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
    // Opens the info screen (pressed: from the main index's info_btn).
    void openInfo(bool pressed);
    void removeGate() override;
    void gotoStore() override;

    // The sample-content pre-loader, started and stopped by the online watch.
    void initPreLoader() override;
    void destroyPreLoader() override;
    void clearPreLoader() override;
    ZBLPreLoader* preLoader() const { return pre_loader.get(); }

    WebLicenseWindow* webWindow() const;
    // A window's page could not be loaded: a trace line; the window stays usable.
    void privacyLoadError() override;
    // A web window's way back: the info screen reopens (no press).
    void infoBtnHandler() override;

    platform::MovieClip* splash() const { return splash_mc.get(); }
    OnlineMonitor* onlineMonitor() const { return online_monitor.get(); }
    platform::DisplayObject* infoMc() const { return slots_.info_mc.get(); }
    ParentalGate* gateMc() const { return gate_mc.get(); }
    platform::MovieClip* mainBtn() const { return slots_.main_btn.get(); }
    platform::MovieClip* iconGetApp() const { return slots_.icon_get_app.get(); }
    platform::MovieClip* offlineMc() const { return slots_.offline_mc.get(); }
    const std::string& infoType() const { return slots_.infoType; }

protected:
    // The index controller while the main index is built.
    platform::Ref<platform::DisplayObject> content_mc;

private:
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
    void tint(platform::MovieClip& clip, std::uint32_t colour);

    // The full-screen background that screens and viewers tint.
    platform::Ref<platform::MovieClip> main_bg;
    platform::Ref<platform::MovieClip> main_index;
    platform::Ref<platform::MovieClip> splash_mc;
    platform::Ref<OnlineMonitor> online_monitor;
    platform::Ref<SampleScreens> screens_;
    platform::Ref<InfoScreen> infoScreen_;
    platform::Ref<ZBLPreLoader> pre_loader;
    platform::Ref<platform::SharedObject> store_;
    // The open privacy or terms window, and the open parental gate.
    platform::Ref<platform::DisplayObject> privacy_mc;
    platform::Ref<ParentalGate> gate_mc;
    ScreenSlots slots_;
    platform::BoundMethod onActivate_, onDeactivate_;
    std::string version_;
    bool rotateLock_ = false;
    bool preLoadComplete_ = false;
    bool started_ = false;
};

}  // namespace app
