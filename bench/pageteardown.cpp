// Tearing down a book page of thousands of paragraphs: the word and read buttons with their
// listeners leave the page and the listener ledger. The time per paragraph must stay flat as
// the page grows (linear teardown); the aim for 4000 paragraphs is well under a second.
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "app/core/EventHandler.h"
#include "app/text/BookText.h"
#include "app/text/BuildPage.h"
#include "app/text/TextPage.h"
#include "app/text/TextUtils.h"
#include "platform/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/movie/ClassSpace.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/movie/MovieParser.h"

namespace {

// The demo library's font classes, which book settings name (comment lines dropped).
bool addFontClasses() {
    std::ifstream in(std::string(ZB_SOURCE_DIR) + "/content/package/src/common/fonts.zms");
    std::string line, text;
    while (std::getline(in, line))
        if (!line.starts_with("//")) text += line + "\n";
    auto r = platform::MovieParser::parse(text, "fonts");
    if (!r) return false;
    platform::ClassSpace::get().add(platform::MovieLibrary::create(r.movie));
    return true;
}

// One page of `paragraphs` narrated paragraphs.
std::string onePageBook(int paragraphs) {
    std::string xml = "<name><pages rateVal=\"FNbench\" fontFace=\"Georgia\" fontSize=\"30\"><page>";
    for (int k = 0; k < paragraphs; ++k)
        xml += "<paragraph xPos=\"120\" yPos=\"" + std::to_string(100 + 40 * (k % 16)) +
               "\" txtBoxWidth=\"1000\" sndFile=\"/ms/bench/p" + std::to_string(k) +
               ".mp3\" sndTime=\"0,1,2\">The hen found some wheat.</paragraph>";
    return xml + "</page></pages></name>";
}

void BM_TearDownPage(benchmark::State& state) {
    platform::Runtime rt;
    auto quiet = platform::TraceSink::setWriter([](std::string_view) {});
    platform::TraceSink::setKeep(false);
    const int paragraphs = static_cast<int>(state.range(0));
    auto book = app::BookText::parse(onePageBook(paragraphs));
    if (!addFontClasses() || !book || book->pages.empty() || !app::TextUtils::setGlobal(book->settings, std::nullopt)) {
        state.SkipWithError("book does not load");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto built = std::make_unique<app::BuildPage>(book->pages.front());
        rt.stage().addChild(built->getPageMC());
        state.ResumeTiming();
        rt.stage().removeChild(built->getPageMC().get());
        built.reset();
        app::EventHandler::removeAllEvents();
    }
    state.SetComplexityN(paragraphs);
    platform::TraceSink::setWriter(quiet);
}

BENCHMARK(BM_TearDownPage)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
