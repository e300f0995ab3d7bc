#pragma once
// A runtime with the file loader pointed at scratch folders: the cache under scratch/cache,
// the app package under scratch/package, and an exclusive in-memory site at http://site.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/core/AppFuncs.h"
#include "app/core/FileCache.h"
#include "app/core/GlobalVars.h"
#include "app/core/LoadFile.h"
#include "app/support/TestFiles.h"
#include "platform/movie/ClassSpace.h"
#include "platform/net/MemoryTransport.h"
#include "platform/net/NetSettings.h"
#include "platform/storage/SharedObject.h"
#include "platform/storage/StorageLocations.h"
#include "support/RunUntil.h"
#include "support/TestRuntime.h"

namespace testing_support {

class LoadFixture : public TestRuntime {
protected:
    static constexpr const char* SITE = "http://site";

    void SetUp() override {
        TestRuntime::SetUp();
        app::GlobalVars::obj.clear();
        app::LoadFile::resetForTests();
        app::AppFuncs::reset();
        platform::ClassSpace::get().clear();
        platform::NetSettings::reset();
        platform::StorageLocations::setCacheDirectory(scratch() / "cache");
        platform::StorageLocations::setStorageDirectory(scratch() / "data");
        platform::StorageLocations::setApplicationDirectory(scratch() / "package");
        platform::NetSettings::get().packageFolder = scratch() / "package";
        memory = std::make_shared<platform::MemoryTransport>();
        memory->setExclusive(true);
        platform::NetSettings::get().memory = memory;
    }

    void TearDown() override {
        app::LoadFile::resetForTests();
        app::GlobalVars::obj.clear();
        app::AppFuncs::reset();
        platform::SharedObject::closeAll();
        platform::ClassSpace::get().clear();
        platform::NetSettings::reset();
        platform::StorageLocations::reset();
        TestRuntime::TearDown();
    }

    // The cache as the document class starts it: emptied, then created.
    void initCache() {
        app::GlobalVars::obj.set(app::RegKey::hybridApp, true);
        app::GlobalVars::obj.set(app::RegKey::clearStorageDir, true);
        app::FileCache::init();
    }

    std::filesystem::path cachePath(const std::string& key) const {
        return scratch() / "cache" / app::FileCache::CACHE_FOLDER / key;
    }

    static void writeFile(const std::filesystem::path& p, const std::string& text) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }

    static std::string readFile(const std::filesystem::path& p) { return app_test::readFile(p.string()); }

    // A small valid movie: `frames` frames, a class-named clip symbol when a name is given.
    static std::string movieText(int frames = 3, const std::string& className = "") {
        std::string symbols = "[]";
        if (!className.empty()) symbols = R"([{"id":"c","kind":"clip","class":")" + className + R"(","frames":1}])";
        return R"({"format":"zmovie","version":1,"width":100,"height":80,"symbols":)" + symbols +
               R"(,"root":{"frames":)" + std::to_string(frames) + "}}";
    }

    // Runs frames until the condition holds (at most n).
    bool runUntil(const std::function<bool()>& done, int frames = 20) {
        return testing_support::runUntil(rt(), done, frames);
    }

    std::shared_ptr<platform::MemoryTransport> memory;
};

}  // namespace testing_support
