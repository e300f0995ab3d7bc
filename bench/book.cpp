// The book viewer on the demo package as the build writes it (target demo_content):
//   - from the book button's press (the viewer's construction) to the cover shown, with the
//     book movie and its text file in the file cache; aim: under 100 ms;
//   - one frame while auto-read reads page 1 with highlighting; aim: under 2 ms.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/core/AppFuncs.h"
#include "app/core/ContentHost.h"
#include "app/core/EventHandler.h"
#include "app/core/FileCache.h"
#include "app/core/GlobalVars.h"
#include "app/core/LoadFile.h"
#include "app/core/LoadFileService.h"
#include "app/reading/AnimationControl.h"
#include "app/reading/ZBBook.h"
#include "app/shell/AppMain.h"
#include "app/text/TextPage.h"
#include "app/text/TextUtils.h"
#include "app/text/XmlParse.h"
#include "platform/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/SoundChannel.h"
#include "platform/media/SoundMixer.h"
#include "platform/movie/ClassSpace.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/movie/MovieParser.h"
#include "platform/net/NetSettings.h"
#include "platform/storage/StorageLocations.h"
#include "platform/timeline/MovieClip.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr const char* SECTION = "fiction-nonfiction";
constexpr const char* NAME = "icandoit";

// The process id in the name keeps two runs at the same time out of each other's files. The path
// is worked out once, so Setup clears, fills and at last removes the same folder.
fs::path scratch() {
    static fs::path p = fs::temp_directory_path() / ("zabrel-bench-book-" + std::to_string(::getpid()));
    return p;
}

// Reads in binary so that no byte is translated. A file that can't be opened gives an empty
// string, not an error.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The condition is tested before each frame, so one that already holds costs no frame. After the
// given number of frames a last test decides, and false tells the caller that the wait ran out.
bool pump(Runtime& rt, const std::function<bool()>& done, int frames = 100000) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        rt.runFrames(1);
        if (rt.hasPendingCompletions()) rt.drainCompletions();
    }
    return done();
}

// Takes the place of the app's shell: it offers an empty clip as the background and ignores a
// reset of the main index. The clip belongs to the host, so the raw pointer is good only while the
// host keeps it.
struct Host : app::ContentHost {
    Ref<MovieClip> bg = make<MovieClip>();
    MovieClip* main_bg() const override { return bg.get(); }
    void resetMainIndex() override {}
};

// A runtime on the demo package with the common library loaded and the book's movie and text
// already in the file cache.
struct Setup {
    std::unique_ptr<Runtime> rt = std::make_unique<Runtime>();
    Host host;
    // Stays false when the constructor returns early; both benchmarks test it before they call
    // open().
    bool ok = false;

    Setup() {
        TraceSink::setWriter([](std::string_view) {});
        TraceSink::setKeep(false);
        const fs::path package = app::AppMain::defaultPackageDir();
        const fs::path movie = package / "mi/tovel" / SECTION / (std::string(NAME) + "_v.zmv");
        const fs::path text = package / "xml" / SECTION / (std::string(NAME) + "_v.xml");
        auto lib = MovieParser::parse(readFile(package / "mi/common/app-common.zmv"), "app-common");
        // Leaves before the scratch folder or any loader state is touched. The object still counts
        // as constructed, so the destructor runs in this case too.
        if (!fs::exists(movie) || !fs::exists(text) || !lib) return;
        fs::remove_all(scratch());
        StorageLocations::setCacheDirectory(scratch() / "cache");
        NetSettings::get().packageFolder = package;
        // The registry is emptied before the two keys go in; clearing it later would drop the load
        // service again.
        app::GlobalVars::obj.clear();
        app::GlobalVars::obj.set(app::RegKey::hybridApp, true);
        app::GlobalVars::obj.set(app::RegKey::loadFile,
                                 app::GlobalValue::service(std::make_shared<app::LoadFileService>()));
        app::LoadFile::resetForTests();
        app::FileCache::init();
        // The storage folder is asked for after init(). The copies keep the package's section and
        // file names, so the text lands in xml/fiction-nonfiction/icandoit_v.xml under it.
        const fs::path cache = app::FileCache::storageDir().nativePath();
        for (const auto& [from, to] : {std::pair{movie, cache / "mi/tovel" / SECTION / movie.filename()},
                                       std::pair{text, cache / "xml" / SECTION / text.filename()}}) {
            fs::create_directories(to.parent_path());
            fs::copy_file(from, to, fs::copy_options::overwrite_existing);
        }
        ClassSpace::get().clear();
        ClassSpace::get().add(MovieLibrary::create(lib.movie));
        ok = true;
    }
    // The runtime is dropped by hand, after listeners, loader state and registry are cleared and
    // before the scratch folder goes. Left to the member's own destructor, it would outlive the
    // folder.
    ~Setup() {
        app::EventHandler::removeAllEvents();
        app::AnimationControl::resetAll();
        app::LoadFile::resetForTests();
        app::GlobalVars::obj.clear();
        ClassSpace::get().clear();
        StorageLocations::reset();
        NetSettings::reset();
        rt.reset();
        fs::remove_all(scratch());
    }
    // The auto-read flag is set before the book is built. The book is handed a pointer to this
    // Setup's host, so the Setup has to outlive it. Null means that pump() ran out of frames
    // before the book opened.
    Ref<app::ZBBook> open(bool autoRead) {
        app::GlobalVars::obj.set(app::RegKey::auto_read, autoRead);
        auto book = make<app::ZBBook>(&host, SECTION, NAME);
        rt->stage().addChild(book);
        if (!pump(*rt, [&] { return book->opened(); })) return nullptr;
        return book;
    }
};

void BM_PressToCover(benchmark::State& state) {
    Setup s;
    if (!s.ok) {
        state.SkipWithError("the demo package is not built (target demo_content)");
        return;
    }
    for (auto _ : state) {
        Ref<app::ZBBook> book = s.open(false);
        if (!book) {
            state.SkipWithError("the book never opened");
            break;
        }
        // Closing the book and the one frame after it are kept off the clock, so the timed part is
        // open() alone and the next pass starts with this book off the stage.
        state.PauseTiming();
        book->close();
        s.rt->stage().removeChild(book.get());
        book.reset();
        s.rt->runFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PressToCover)->Unit(benchmark::kMillisecond);

void BM_FrameWhileReading(benchmark::State& state) {
    Setup s;
    if (!s.ok) {
        state.SkipWithError("the demo package is not built (target demo_content)");
        return;
    }
    Ref<app::ZBBook> book = s.open(true);
    if (!book) {
        state.SkipWithError("the book never opened");
        return;
    }
    MouseEvent press(MouseEvent::MOUSE_DOWN);
    book->navBar()->getChildByName("next_btn")->dispatchEvent(press);
    // Until the first paragraph plays.
    pump(
        *s.rt, [&] { return book->currentRead() && !SoundMixer::channels().empty(); }, 24 * 10);
    // Counts the timed frames after which the book was still playing. The frame in which the
    // reading ends is timed but not counted, so compare this with the iteration count to see how
    // much of the run was reading.
    long reading = 0;
    for (auto _ : state) {
        s.rt->runFrames(1);
        if (book->playing()) {
            ++reading;
        } else {
            state.PauseTiming();  // read the page again
            MouseEvent again(MouseEvent::MOUSE_DOWN);
            book->playButton()->dispatchEvent(again);
            pump(
                *s.rt, [&] { return book->currentRead() && !SoundMixer::channels().empty(); }, 24 * 10);
            state.ResumeTiming();
        }
    }
    state.counters["frames_reading"] = static_cast<double>(reading);
    // The book was declared after the Setup, so its reference is released before the Setup's
    // destructor clears the shared state.
    book->close();
}
BENCHMARK(BM_FrameWhileReading)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
