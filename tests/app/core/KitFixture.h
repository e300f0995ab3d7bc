#pragma once
// A runtime with the UI kit's library symbols loaded from the demo content sources (the nav
// bars and button faces, the help hints), a clean registry, ledger and screen.
#include <memory>
#include <string>

#include "app/core/AppFuncs.h"
#include "app/core/Basic.h"
#include "app/core/EventHandler.h"
#include "app/core/GlobalVars.h"
#include "app/support/TestFiles.h"
#include "platform/core/Random.h"
#include "platform/movie/ClassSpace.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/movie/MovieParser.h"
#include "platform/system/Capabilities.h"
#include "support/TestLibrary.h"
#include "support/TestRuntime.h"

namespace testing_support {

class KitFixture : public TestRuntime {
protected:
    void SetUp() override {
        TestRuntime::SetUp();
        reset();
    }
    void TearDown() override {
        app::EventHandler::removeAllEvents();
        reset();
        TestRuntime::TearDown();
    }
    void reset() {
        app::GlobalVars::obj.clear();
        app::AppFuncs::reset();
        app::Basic::killAll();
        platform::ClassSpace::get().clear();
        platform::Capabilities::reset();
        platform::Random::setSource({});
        platform::Random::seed(7);
    }

    // A movie source of the demo content (comment lines dropped), parsed; null with a failure.
    static std::shared_ptr<platform::MovieLibrary> contentLibrary(const std::string& name) {
        return libraryFrom(app_test::commonLibrarySource(name), name);
    }
    void loadKit() {
        for (const char* n : {"navbars", "hints"})
            if (auto lib = contentLibrary(n)) platform::ClassSpace::get().add(lib);
    }
};

}  // namespace testing_support
