// Building book pages, as a reader does when a book opens: every page of the largest demo book,
// and of a synthetic 15-page, 60-paragraph book, laid out in real fonts into word and read
// buttons. Reports ms per page (the aim: a whole book well under one frame, 41.7 ms).
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

#include <benchmark/benchmark.h>

#include "app/text/BookText.h"
#include "app/text/BuildPage.h"
#include "app/text/TextPage.h"
#include "app/text/TextUtils.h"
#include "platform/Runtime.h"
#include "platform/core/Trace.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The demo book with the most words.
std::string largestDemoBook() {
    std::string best;
    for (const char* name :
         {"fiction-nonfiction/icandoit_v.xml", "folk-tales/little-red-hen_v.xml", "comics/super-frog_v.xml"}) {
        std::string s = readFile(std::string(ZB_SOURCE_DIR) + "/content/site/xml/" + name);
        if (s.size() > best.size()) best = s;
    }
    return best;
}

// 15 pages of 4 narrated paragraphs each, with the markup a storybook uses.
std::string syntheticBook() {
    const char* sentences[] = {
        "Once upon a time there was a little red hen who lived on a farm.",
        "\"Who will help me plant the wheat?\" she asked.  _i Not I, /_i said the cat.",
        "The sun came up _br and the day began with a song. /_n It was a good day.",
        "_hl She found some wheat. She planted it. /_hl Then she waited for the rain to come.",
    };
    std::string xml = "<name><pages rateVal=\"FNbench\" fontFace=\"Georgia\" fontSize=\"30\" lineSpc=\"1.4\">";
    for (int p = 0; p < 15; ++p) {
        xml += "<page>";
        for (int k = 0; k < 4; ++k)
            xml += "<paragraph xPos=\"120\" yPos=\"" + std::to_string(100 + 150 * k) +
                   "\" txtBoxWidth=\"1000,960\" indent=\"45\" sndFile=\"/ms/bench/b-rd" +
                   std::to_string(4 * p + k + 1) + ".mp3\" sndTime=\"0,2,4\">" + sentences[(p + k) % 4] +
                   "</paragraph>";
        xml += "</page>";
    }
    return xml + "</pages></name>";
}

void buildBook(benchmark::State& state, const std::string& xml) {
    platform::Runtime rt;
    auto quiet = platform::TraceSink::setWriter([](std::string_view) {});
    platform::TraceSink::setKeep(false);
    // The faces come from the common library in the app; here every face counts as there.
    app::TextUtils::setFontClassCheck([](const std::string&) { return true; });
    auto book = app::BookText::parse(xml);
    if (!book || !app::TextUtils::setGlobal(book->settings, std::nullopt)) {
        state.SkipWithError("book does not load");
        return;
    }
    // One untimed pass first: the first layout loads fonts and shaping caches, a one-time cost
    // that would otherwise land on the largest page's single timed run.
    for (const app::BookPage& page : book->pages) benchmark::DoNotOptimize(app::BuildPage(page).getPageMC().get());
    std::size_t words = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (const app::BookPage& page : book->pages) {
            app::BuildPage built(page);
            words += built.getPageMC()->word_arr.size();
            benchmark::DoNotOptimize(built.getPageMC().get());
        }
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double pages = static_cast<double>(book->pages.size());
    state.counters["pages"] = pages;
    state.counters["ms_per_page"] = ms / pages / static_cast<double>(state.iterations());
    state.counters["words_per_page"] = static_cast<double>(words) / pages / static_cast<double>(state.iterations());
    platform::TraceSink::setWriter(quiet);
}

std::string onePage(const std::string& text) {
    return "<name><pages rateVal=\"FNbench\" fontFace=\"Georgia\" fontSize=\"30\"><page><paragraph xPos=\"20\" "
           "yPos=\"20\" txtBoxWidth=\"980\">" +
           text + "</paragraph></page></pages></name>";
}

// One page of n tokens, a word or a punctuation mark in turn: layout must stay linear in the
// tokens whatever the mix ("us_per_token" flat from 500 to 32,000).
std::string onePageOf(int tokens) {
    std::string text;
    for (int i = 0; i < tokens / 2; ++i) text += i % 3 ? "word, " : "word! ";
    return onePage(text);
}

// The same with the markup a storybook mixes in: line breaks, highlighted spans and italics
// around words and punctuation (each tag drops the spaces next to it). Ten tokens a round.
std::string onePageWithMarkup(int tokens) {
    std::string text;
    for (int i = 0; i < tokens / 10; ++i) text += "_i word, /_i word! _br _hl word \"word.\" /_hl ";
    return onePage(text);
}

void BM_TokensOnOnePage(benchmark::State& state) {
    buildBook(state, onePageOf(int(state.range(0))));
    state.counters["us_per_token"] = state.counters["ms_per_page"] * 1000.0 / double(state.range(0));
}
BENCHMARK(BM_TokensOnOnePage)->Arg(500)->Arg(4000)->Arg(32000)->Unit(benchmark::kMillisecond);

void BM_MarkupTokensOnOnePage(benchmark::State& state) {
    buildBook(state, onePageWithMarkup(int(state.range(0))));
    state.counters["us_per_token"] = state.counters["ms_per_page"] * 1000.0 / double(state.range(0));
}
BENCHMARK(BM_MarkupTokensOnOnePage)->Arg(500)->Arg(4000)->Arg(32000)->Unit(benchmark::kMillisecond);

void BM_LargestDemoBook(benchmark::State& state) { buildBook(state, largestDemoBook()); }
void BM_Synthetic15Pages60Paragraphs(benchmark::State& state) { buildBook(state, syntheticBook()); }

BENCHMARK(BM_LargestDemoBook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Synthetic15Pages60Paragraphs)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
