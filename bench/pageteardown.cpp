// Tearing down a book page of thousands of paragraphs: the word and read buttons with their
// listeners leave the page and the listener ledger. The time per paragraph must stay flat as
// the page grows (linear teardown); the aim for 4000 paragraphs is well under a second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/core/EventHandler.h"
#include "app/text/BookText.h"
#include "app/text/BuildPage.h"
#include "app/text/TextPage.h"
#include "app/text/TextUtils.h"
#include "platform/Runtime.h"
#include "platform/core/Trace.h"

namespace {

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
    if (!book || book->pages.empty() || !app::TextUtils::setGlobal(book->settings, std::nullopt)) {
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

BENCHMARK(BM_TearDownPage)->RangeMultiplier(2)->Range(500, 4000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

BENCHMARK_MAIN();
