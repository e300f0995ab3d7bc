#pragma once
// The document class started on the demo package that the build writes (skipped when it has not
// been built), with a site at http://site answered from memory and the browser recorded: the
// main index, the sample screens, the info screen and the gate as a child meets them.
#include <string>

#include "ZabrelFixture.h"
#include "app/core/AppFuncs.h"
#include "app/shell/ParentalGate.h"
#include "platform/core/Random.h"
#include "platform/events/MouseEvent.h"
#include "platform/net/BrowserLauncher.h"
#include "platform/net/NetSettings.h"
#include "platform/text/TextField.h"
#include "support/Pointer.h"

using testing_support::press;

namespace testing_support {

class ScreensFixture : public ZabrelFixture {
protected:
    void SetUp() override {
        ZabrelFixture::SetUp();
        const auto package = std::filesystem::path(ZB_BINARY_DIR) / "content/package";
        if (!std::filesystem::exists(package / "mi/common/app-common.zmv") ||
            !std::filesystem::exists(package / "mi/common/ZBL-index.zmv"))
            GTEST_SKIP() << "the demo package is not built (target demo_content)";
        platform::NetSettings::get().packageFolder = package;
        platform::NetSettings::get().recordBrowser = true;
        platform::BrowserLauncher::clearRecord();
        app::AppFuncs::siteBase = "http://site";
    }

    void TearDown() override {
        platform::Random::setSource({});
        platform::BrowserLauncher::clearRecord();
        ZabrelFixture::TearDown();
    }

    // Starts the app and runs until the main index shows; preLoaded: as if the sample content
    // had been pre-loaded on an earlier run.
    void startToIndex(bool preLoaded = false) {
        if (preLoaded) writeFile(storeFile(), R"({"rotateLock":false,"preLoadComplete":true,"autoRead":true})");
        start();
        ASSERT_TRUE(untilMainIndex());
    }

    // A display object by its path of instance names below the given container.
    static platform::DisplayObject* find(platform::DisplayObjectContainer* in, const std::string& path) {
        platform::DisplayObject* at = in;
        std::size_t from = 0;
        while (at) {
            std::size_t slash = path.find('/', from);
            auto* c = dynamic_cast<platform::DisplayObjectContainer*>(at);
            at = c ? c->getChildByName(path.substr(from, slash == std::string::npos ? slash : slash - from)) : nullptr;
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        return at;
    }
    platform::DisplayObject* idx(const std::string& path) const { return find(app->mainIndex(), path); }
    platform::MovieClip* clip(platform::DisplayObjectContainer* in, const std::string& path) const {
        return dynamic_cast<platform::MovieClip*>(find(in, path));
    }
    static std::string textOf(platform::DisplayObjectContainer* in, const std::string& path) {
        auto* tf = dynamic_cast<platform::TextField*>(find(in, path));
        return tf ? tf->text() : "<no text field " + path + ">";
    }
    static bool listens(platform::DisplayObject* o) {
        return o && o->hasEventListener(platform::MouseEvent::MOUSE_DOWN);
    }

    app::ParentalGate* gate() const { return app->gateMc(); }
    platform::DisplayObjectContainer* gateWindow() const { return gate() ? gate()->window() : nullptr; }
    void typeOnGate(const std::string& keys) {
        for (char k : keys) press(find(gateWindow(), std::string("keyboard_mc/btn") + k));
    }
};

}  // namespace testing_support
