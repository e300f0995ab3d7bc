#pragma once
// The document class started on a scratch app package: a descriptor, the two start movies
// (small stand-ins unless a test writes its own) and the built-in symbols.
#include <string>

#include "app/core/LoadFixture.h"
#include "app/shell/BuiltInSymbols.h"
#include "app/shell/Zabrel.h"
#include "platform/media/SoundMixer.h"
#include "platform/net/URLRequestDefaults.h"
#include "platform/system/NativeApplication.h"
#include "platform/system/SystemIdleMode.h"

namespace testing_support {

class ZabrelFixture : public LoadFixture {
protected:
    void SetUp() override {
        LoadFixture::SetUp();
        memory->setExclusive(false);  // the package is read from disk
        platform::URLRequestDefaults::reset();
        platform::NativeApplication::nativeApplication().setSystemIdleMode(platform::SystemIdleMode::NORMAL);
        ASSERT_TRUE(app::BuiltInSymbols::install());
        writeFile(scratch() / "package/application.xml",
                  "<application><versionNumber>1.34.05</versionNumber></application>");
        writeFile(scratch() / "package/mi/common/app-common.zmv", movieText(1, "CommonThing"));
        writeFile(scratch() / "package/mi/common/ZBL-index.zmv", indexMovie());
    }

    void TearDown() override {
        if (app && app->parent()) app->parent()->removeChild(app.get());
        app.reset();
        platform::URLRequestDefaults::reset();
        LoadFixture::TearDown();
    }

    // Four frames; frame 1 holds title_btn (three frames) and a playing clip, spinner_mc.
    static std::string indexMovie() {
        return R"({"format":"zmovie","version":1,"width":1024,"height":768,
          "symbols":[{"id":"s","kind":"shape","figures":[{"type":"rect","x":0,"y":0,"width":10,"height":10,"fill":{"color":"#FF0000"}}]},
                     {"id":"t","kind":"clip","frames":3,"layers":[{"keyframes":[{"frame":1,"place":[{"symbol":"s"}]}]}]}],
          "root":{"frames":4,"layers":[{"keyframes":[
            {"frame":1,"place":[{"symbol":"t","name":"title_btn"},{"symbol":"t","name":"spinner_mc"}]},
            {"frame":2,"place":[{"symbol":"t","name":"btn_sample1"}]}]}]}})";
    }

    app::Zabrel& start() {
        app = platform::make<app::Zabrel>();
        stage().addChild(app);
        return *app;
    }

    // Runs frames until the main index shows (the splash plays about 2 s).
    bool untilMainIndex(int frames = 200) {
        return runUntil(
            [&] {
                return app->mainIndex() && app->mainIndex()->parent() == app.get() && app->mainIndex()->visible() &&
                       !app->splash();
            },
            frames);
    }

    std::filesystem::path storeFile() const { return scratch() / "data/stores/pelloway_common.json"; }

    platform::Ref<app::Zabrel> app;
};

}  // namespace testing_support
