// Start-up of the app, headless, from the document class's construction to the main index
// shown, on the demo package as the build writes it. The splash's authored length (about 2 s
// of frames) is left out: once the main index movie has arrived the splash is sent to its
// last frame, so what is measured is the work (store, registry, cache, both start movies).
// Aim: under 100 ms. Also: a cache hit for a 1 MB movie, from load() to onComplete.
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/core/AppFuncs.h"
#include "app/core/EventHandler.h"
#include "app/core/FileCache.h"
#include "app/core/GlobalVars.h"
#include "app/core/LoadEvent.h"
#include "app/core/LoadFile.h"
#include "app/shell/AppMain.h"
#include "app/shell/BuiltInSymbols.h"
#include "platform/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/movie/ClassSpace.h"
#include "platform/net/NetSettings.h"
#include "platform/storage/SharedObject.h"
#include "platform/storage/StorageLocations.h"
#include "platform/timeline/MovieClip.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

fs::path scratch() {
    static fs::path p = fs::temp_directory_path() / ("zabrel-bench-" + std::to_string(::getpid()));
    return p;
}

void quiet() {
    TraceSink::setWriter([](std::string_view) {});
    TraceSink::setKeep(false);
}

// Runs frames (and waits for file reads on worker threads) until done() holds.
bool pump(Runtime& rt, const std::function<bool()>& done) {
    for (int i = 0; i < 100000; ++i) {
        if (done()) return true;
        rt.runFrames(1);
        if (rt.hasPendingCompletions()) rt.drainCompletions();
    }
    return done();
}

void fresh() {
    app::LoadFile::resetForTests();
    app::GlobalVars::obj.clear();
    app::AppFuncs::reset();
    SharedObject::closeAll();
    ClassSpace::get().clear();
}

void BM_StartupToMainIndex(benchmark::State& state) {
    quiet();
    const std::string package = app::AppMain::defaultPackageDir();
    if (!fs::exists(fs::path(package) / "mi/common/ZBL-index.zmv")) {
        state.SkipWithError("the demo package is not built (target demo_content)");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fresh();
        fs::remove_all(scratch());
        auto rt = std::make_unique<Runtime>();
        app::AppMain::Settings s;
        s.packageDir = package;
        s.cacheDir = (scratch() / ("cache" + std::to_string(n))).string();
        s.dataDir = (scratch() / ("data" + std::to_string(n++))).string();
        state.ResumeTiming();

        Ref<app::Zabrel> z = app::AppMain::startApp(*rt, s);
        bool arrived = pump(*rt, [&] { return z->mainIndex() != nullptr; });
        if (MovieClip* splash = z->splash()) splash->gotoAndPlay(splash->totalFrames() - 1);
        bool shown = pump(*rt, [&] { return !z->splash() && z->mainIndex() && z->mainIndex()->parent() == z.get(); });
        if (!arrived || !shown) state.SkipWithError("the main index never showed");

        state.PauseTiming();
        rt->stage().removeChild(z.get());
        z.reset();
        app::EventHandler::removeAllEvents();
        fresh();
        rt.reset();
        state.ResumeTiming();
    }
    fs::remove_all(scratch());
}
BENCHMARK(BM_StartupToMainIndex)->Unit(benchmark::kMillisecond);

// About 1 MB of movie: many small shape symbols and one clip placing some of them.
std::string bigMovie() {
    std::string symbols;
    int i = 0;
    while (symbols.size() < (1u << 20) - 2000) {
        if (i) symbols += ",";
        symbols += R"({"id":"s)" + std::to_string(i) + R"(","kind":"shape","figures":[{"type":"roundRect","x":)" +
                   std::to_string(i % 900) + R"(,"y":)" + std::to_string(i % 700) +
                   R"(,"width":40,"height":30,"ellipseWidth":8,"fill":{"color":"#3366CC","alpha":0.8}}]})";
        ++i;
    }
    std::string places;
    for (int k = 0; k < 200; ++k) places += std::string(k ? "," : "") + R"({"symbol":"s)" + std::to_string(k) + R"("})";
    return R"({"format":"zmovie","version":1,"width":1024,"height":768,"symbols":[)" + symbols +
           R"(],"root":{"frames":2,"layers":[{"keyframes":[{"frame":1,"place":[)" + places + "]}]}]}}";
}

void BM_CacheHitOneMegabyteMovie(benchmark::State& state) {
    quiet();
    fresh();
    fs::remove_all(scratch());
    auto rt = std::make_unique<Runtime>();
    StorageLocations::setCacheDirectory(scratch() / "cache");
    NetSettings::get().packageFolder = scratch() / "package";
    app::GlobalVars::obj.set(app::RegKey::hybridApp, true);
    app::GlobalVars::obj.set(app::RegKey::clearStorageDir, true);
    app::FileCache::init();
    const std::string movie = bigMovie();
    fs::create_directories(scratch() / "cache/pelloway_v/mi/big");
    std::ofstream(scratch() / "cache/pelloway_v/mi/big/big_v.zmv", std::ios::binary) << movie;
    for (auto _ : state) {
        bool done = false;
        app::LoadRequest r;
        r.writeFile = true;
        r.onComplete = [&](app::LoadEvent*, const app::LoadRequest::Bytes&, const std::string&) { done = true; };
        app::LoadFile::load("/mi/big/big_v", r);
        if (!pump(*rt, [&] { return done; })) state.SkipWithError("the cached movie never completed");
        state.PauseTiming();
        app::LoadFile::killAll();
        ClassSpace::get().clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * movie.size()));
    state.counters["movie_bytes"] = static_cast<double>(movie.size());
    app::LoadFile::resetForTests();
    rt.reset();
    fs::remove_all(scratch());
}
BENCHMARK(BM_CacheHitOneMegabyteMovie)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
