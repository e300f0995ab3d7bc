#pragma once
// A runtime for the activity host and the reading index: a clean registry, ledger, loader and
// class space; a small common library (MainIndexBtn, GlimLoader, the sounds Beep and
// switchToggle) plus the demo nav bars; a site at http://site answered from memory; the host
// (document class) faked; the activity host made and kept under "app_system".
#include <filesystem>
#include <memory>
#include <string>

#include "app/core/AppFuncs.h"
#include "app/core/AppHost.h"
#include "app/core/Basic.h"
#include "app/core/EventHandler.h"
#include "app/core/FileCache.h"
#include "app/core/GlobalVars.h"
#include "app/core/LoadFile.h"
#include "app/core/Tracking.h"
#include "app/shell/AppSystem.h"
#include "app/support/TestFiles.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Random.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/SoundMixer.h"
#include "platform/movie/ClassSpace.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/movie/MovieParser.h"
#include "platform/net/MemoryTransport.h"
#include "platform/net/NetSettings.h"
#include "platform/storage/SharedObject.h"
#include "platform/storage/StorageLocations.h"
#include "platform/system/Capabilities.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tween.h"
#include "support/MovieText.h"
#include "support/Pointer.h"
#include "support/RunUntil.h"
#include "support/TestLibrary.h"
#include "support/TestRuntime.h"

using testing_support::press;

namespace testing_support {

// The document class as the activity host sees it.
class FakeHost : public platform::Sprite, public app::AppHost {
public:
    void resetMainIndex() override {
        ++resets;
        if (onReset) onReset();
    }
    void clearGlobalVars() override { ++clears; }
    int resets = 0;
    int clears = 0;
    std::function<void()> onReset;
};

class IndexFixture : public TestRuntime {
protected:
    static constexpr const char* SITE = "http://site";

    void SetUp() override {
        TestRuntime::SetUp();
        reset();
        platform::StorageLocations::setCacheDirectory(scratch() / "cache");
        platform::StorageLocations::setStorageDirectory(scratch() / "data");
        memory = std::make_shared<platform::MemoryTransport>();
        memory->setExclusive(true);
        platform::NetSettings::get().memory = memory;
        app::AppFuncs::moreURL = SITE;
        app::GlobalVars::obj.set(app::RegKey::hybridApp, true);
        app::GlobalVars::obj.set(app::RegKey::clearStorageDir, true);
        app::FileCache::init();
        loadLibrary(true);
        host = platform::make<FakeHost>();
        stage().addChild(host);
        bg = platform::make<platform::MovieClip>();
        host->addChild(bg);
        as = platform::make<app::AppSystem>(host.get(), bg);
        app::GlobalVars::obj.set(app::RegKey::app_system, as);
    }

    void TearDown() override {
        // The loading animation may sit in a viewer that dies with the host.
        app::Basic::rmvGlimLoader();
        app::EventHandler::removeAllEvents();
        platform::Tween::killAll();
        platform::SoundMixer::stopAll();
        as = nullptr;
        if (host) stage().removeChild(host.get());
        host = nullptr;
        bg = nullptr;
        reset();
        platform::StorageLocations::reset();
        TestRuntime::TearDown();
    }

    void reset() {
        app::LoadFile::resetForTests();
        app::GlobalVars::obj.clear();
        app::AppFuncs::reset();
        app::Basic::killAll();
        app::Tracking::__rateCode.clear();
        platform::SharedObject::closeAll();
        platform::ClassSpace::get().clear();
        platform::NetSettings::reset();
        platform::Capabilities::reset();
        platform::Random::setSource({});
        platform::Random::seed(7);
    }

    static std::string readFile(const std::filesystem::path& p) { return app_test::readFile(p.string()); }

    // The symbols the host and the index take from the common library; the close sound only
    // when asked.
    void loadLibrary(bool withCloseSound) {
        std::string mp3 = readFile(std::string(ZB_SOURCE_DIR) + "/tests/app/shell/fixtures/tick.mp3");
        movie_text::MovieText m(1024, 768);
        m.rect("box", 60, 60, "#FFFFFF");
        auto& home = m.clip("home", 1, {movie_text::place("box")});
        home["class"] = "MainIndexBtn";
        home["button"] = true;
        m.clip("glim", 4, {movie_text::place("box")})["class"] = "GlimLoader";
        m.sound("beep", "Beep", mp3);
        if (withCloseSound) m.sound("tog", "switchToggle", mp3);
        addLibrary(m.text(), "common");
        app_test::addCommonGroup("navbars");
    }

    // A movie's root clip, made straight from its text.
    platform::Ref<platform::MovieClip> movie(const std::string& json) {
        auto lib = libraryFrom(json, "movie");
        return lib ? lib->createRoot() : nullptr;
    }

    // Serves a movie at a content path (written without the movie extension).
    void serveMovie(const std::string& path, const std::string& json) {
        memory->serve(std::string(SITE) + path + ".zmv", json);
    }
    bool runUntil(const std::function<bool()>& done, int frames = 40) {
        return testing_support::runUntil(rt(), done, frames);
    }

    static std::uint32_t tintOf(const platform::DisplayObject& o) {
        const auto& c = o.colorTransform();
        auto ch = [](double v) { return static_cast<std::uint32_t>(v + 0.5) & 0xFF; };
        return ch(c.redOffset) << 16 | ch(c.greenOffset) << 8 | ch(c.blueOffset);
    }

    int countTraces(const std::string& needle) const {
        int n = 0;
        for (const auto& l : traces())
            if (l.find(needle) != std::string::npos) ++n;
        return n;
    }

    std::size_t requestsFor(const std::string& part) const {
        std::size_t n = 0;
        for (const auto& r : memory->requests())
            if (r.url().find(part) != std::string::npos) ++n;
        return n;
    }

    std::shared_ptr<platform::MemoryTransport> memory;
    platform::Ref<FakeHost> host;
    platform::Ref<platform::MovieClip> bg;
    platform::Ref<app::AppSystem> as;
};

}  // namespace testing_support
