// The program: the design stage in a window, or headless with a scripted run.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iostream>
#include <memory>
#include <regex>

#include <CLI/CLI.hpp>
#include <malloc.h>

#include "ProgramSettings.h"
#include "WindowScriptHost.h"
#include "app/shell/AppMain.h"
#include "platform/Runtime.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/media/SoundMixer.h"
#include "platform/net/NetSettings.h"
#include "platform/net/URLRequestDefaults.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/script/HeadlessHost.h"
#include "platform/script/ScriptParser.h"
#include "platform/script/ScriptRunner.h"
#include "platform/storage/SharedObject.h"
#include "platform/storage/StorageLocations.h"
#include "platform/system/Capabilities.h"
#include "platform/text/FontTable.h"

using namespace platform;

namespace {

constexpr const char* kAppId = "zabrel";
constexpr const char* kWindowTitle = "zabrel";
constexpr const char* kRuntimeTag = "ZabrelRuntime/1.0";

std::string bundled(const char* sub) {
    // The demo content: beside the program when installed, else in the source tree.
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && std::filesystem::is_directory(exe.parent_path() / "content" / sub))
        return (exe.parent_path() / "content" / sub).string();
    return (std::filesystem::path(ZB_SOURCE_DIR) / "content" / sub).string();
}

// Hands the settings to the areas that keep them.
// The site base stays in the settings for the app, which sets its content base from it.
void applySettings(const ProgramSettings& s) {
    // The platform does not know the app: its folders, window title and runtime tag come from here.
    StorageLocations::setAppId(kAppId);
    URLRequestDefaults::setRuntimeTag(kRuntimeTag);
    if (!s.packageDir.empty()) {
        StorageLocations::setApplicationDirectory(s.packageDir);
        NetSettings::get().packageFolder = s.packageDir;
    }
    if (!s.cacheDir.empty()) StorageLocations::setCacheDirectory(s.cacheDir);
    if (!s.dataDir.empty()) StorageLocations::setStorageDirectory(s.dataDir);
    // A scripted run opens no browser; the request is only recorded.
    NetSettings::get().recordBrowser = s.headless;
    // A scripted run draws the same numbers every time, so a script can answer what it is asked.
    if (s.headless) Random::seed(1);
}

// The screen size the app sees: the stage takes the window's (or the posed screen's) size,
// while the design stage stays 1024 x 768, shown centred and scaled.
void publishScreen(Runtime& rt, int w, int h, bool headless) {
    if (headless) Capabilities::pose(w, h);
    rt.stage().setStageSize(w, h);
}

// What the program shows: the app's document class on the package, cache and data folders given.
void startContent(Runtime& rt, const ProgramSettings& s) {
    app::AppMain::startApp(rt, {s.packageDir, s.siteUrl, s.cacheDir, s.dataDir});
}

std::vector<ScriptStep> readScript(const std::string& file, bool& ok) {
    ok = true;
    if (file.empty() || file == "-") return ScriptParser::parse(std::cin);
    // A folder opens as a stream that reads nothing; only a readable file is a script.
    std::error_code ec;
    std::ifstream in(file);
    if (!std::filesystem::is_regular_file(file, ec) || !in) {
        ok = false;
        return {};
    }
    return ScriptParser::parse(in);
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Freed memory goes back to the system sooner: a movie briefly holds its text, its parse and
    // its symbols at once, and the allocator's defaults keep that high-water mark resident.
    mallopt(M_TRIM_THRESHOLD, 64 * 1024);
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    ProgramSettings s;
    s.packageDir = bundled("package");
    std::string screen;
    CLI::App cli{"zabrel: the reading app, in a window or headless with a script of steps"};
    cli.add_flag("--headless", s.headless,
                 "No window: the manual clock, frames as fast as they run, a script of steps");
    cli.add_option("--script", s.scriptFile, "Script of steps (headless: default standard input)");
    cli.add_option("--package", s.packageDir, "The app package folder")->capture_default_str();
    cli.add_option("--site", s.siteUrl, "The content base of the site (default: the bundled demo site)");
    cli.add_option("--cache", s.cacheDir, "The cache folder");
    cli.add_option("--data", s.dataDir, "The folder of the local stores");
    cli.add_option("--screen", screen, "The screen size the app sees, WxH (default 1024x768)");
    cli.add_option("--fps", s.fps, "Frame rate (default: the movie's own)")->check(CLI::Range(1.0, 240.0));
    cli.add_option("--log", s.logFile, "Also append every trace line to this file");
    bool verifyRedraw = false;
    cli.add_flag(
        "--verify-redraw", verifyRedraw,
        "Headless: draw every frame with partial redraw and fail a screenshot that differs from a whole redraw");
    CLI11_PARSE(cli, argc, argv);

    if (!screen.empty()) {
        std::smatch m;
        if (!std::regex_match(screen, m, std::regex(R"((\d{1,4})[xX](\d{1,4}))")) || std::stoi(m[1]) < 1 ||
            std::stoi(m[2]) < 1) {
            std::cerr << "--screen: expected WxH, such as 1280x800, got " << screen << "\n";
            return 2;
        }
        s.screenWidth = std::stoi(m[1]);
        s.screenHeight = std::stoi(m[2]);
    }
    if (s.siteUrl.empty()) s.siteUrl = "file://" + bundled("site");

    std::ofstream log;
    if (!s.logFile.empty()) {
        log.open(s.logFile, std::ios::app);
        if (!log) std::cerr << "cannot open the log file " << s.logFile << "; tracing to standard output only\n";
    }
    TraceSink::setWriter([&log](std::string_view line) {
        std::cout << line << '\n' << std::flush;
        if (log) log << line << '\n' << std::flush;
    });
    auto out = [](std::string_view line) { std::cout << line << '\n' << std::flush; };

    applySettings(s);
    Renderer::installBitmapDrawer();

    if (s.headless) {
        // An unknown family falls back silently; say at start which mapped face does not resolve.
        FontTable::instance().checkFaces();
        Runtime rt(nullptr, s.fps > 0 ? s.fps : 24);
        HeadlessHost host(rt, [&rt](int w, int h) { publishScreen(rt, w, h, true); });
        host.screen(s.screenWidth, s.screenHeight);
        if (verifyRedraw) host.verifyRedraw();
        startContent(rt, s);
        bool ok = true;
        auto steps = readScript(s.scriptFile, ok);
        if (!ok) {
            out("script: cannot read " + s.scriptFile);
            out("script: 0 steps, 1 failed");
            return 1;
        }
        ScriptRunner runner(host, out);
        int failed = runner.run(steps);
        SharedObject::closeAll();
        return failed == 0 ? 0 : 1;
    }

    // The same check, on a thread of its own while the window opens and the first frame is drawn;
    // its lines are written once it is done.
    auto faces = FontTable::instance().checkFacesAside();
    Runtime rt(std::make_unique<SystemClock>(), s.fps > 0 ? s.fps : 24);
    Window window(rt);
    window.setScreenHandler([&rt](int w, int h) { publishScreen(rt, w, h, false); });
    Window::Options wo;
    wo.width = s.screenWidth;
    wo.height = s.screenHeight;
    wo.title = kWindowTitle;
    if (!window.open(wo)) {
        std::cerr << "zabrel: " << window.error() << "\n";
        return 1;
    }
    // Sound out through the device while there is a window; headless runs keep the null sink.
    // Opening the device can take a tenth of a second, so it waits until the first frame shows
    // (the window's own draw hook runs before this one).
    rt.afterFrame([] { SoundMixer::setOutput(SoundMixer::Output::Device); });
    // Looked at after each frame until the check is done.
    std::function<void()> facesDone = [&rt, &faces, &facesDone] {
        if (faces.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            rt.afterFrame(facesDone);
            return;
        }
        FontTable::traceMissing(faces.get());
    };
    rt.afterFrame(facesDone);
    startContent(rt, s);
    // The splash shows now: what finished loading meanwhile is taken up in the first frame.
    window.presentNow();
    int failed = 0;
    if (!s.scriptFile.empty()) {
        bool ok = true;
        auto steps = readScript(s.scriptFile, ok);
        if (!ok) {
            out("script: cannot read " + s.scriptFile);
            failed = 1;
        } else {
            WindowScriptHost host(rt, window);
            ScriptRunner runner(host, out);
            failed = runner.run(steps);
        }
    }
    // A scripted run ends with its summary; otherwise the window stays until it is closed, and
    // keeps no trace lines in memory (the log file is the record).
    if (s.scriptFile.empty()) {
        TraceSink::setKeep(false);
        window.run();
    }
    SharedObject::closeAll();
    return failed == 0 ? 0 : 1;
}
