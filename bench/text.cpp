// Measuring single words, as the page builder does for every word of a book: through text fields
// (and the engine's measureWidth) against raw Pango with the same context and font. The ratio
// benchmark reports layer time / raw time for the same 10,000 words.
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <pango/pangocairo.h>

#include "platform/text/TextEngine.h"
#include "platform/text/TextField.h"

using namespace platform;

namespace {

// Bounds the word list and also scales the item counts below, so the reported words per second
// stay right only while both use this constant.
constexpr int kWords = 10000;

// The first call builds the list and later calls return the same strings, so each way of measuring
// gets identical input in identical order.
const std::vector<std::string>& words() {
    static const std::vector<std::string> w = [] {
        const char* a[] = {"b", "c", "d", "fl", "g", "h", "j", "l", "m", "n", "p", "r", "s", "st", "t", "w"};
        const char* v[] = {"a", "e", "i", "o", "u", "ee", "oo", "ai"};
        const char* z[] = {"", "n", "t", "ck", "ll", "ng", "s", "d", "ed", "ing"};
        std::vector<std::string> out;
        // The index works like a mixed-radix number: the start changes every step, the vowel every
        // 16 and the ending every 128. For i = 130 that gives "d" (130 % 16 = 2), "a" (8 % 8 = 0)
        // and "n" (130 / 128 = 1). 130 is not a multiple of 3, so no second syllable follows, but
        // it is a multiple of 5, so the word is "Dan".
        for (int i = 0; static_cast<int>(out.size()) < kWords; ++i) {
            std::string s = std::string(a[i % 16]) + v[(i / 16) % 8] + z[(i / 128) % 10];
            if (i % 3 == 0) s += std::string(v[(i / 7) % 8]) + z[(i / 11) % 10];
            if (i % 5 == 0) s[0] = static_cast<char>(s[0] - 'a' + 'A');
            out.push_back(s);
        }
        return out;
    }();
    return w;
}

// Must name the same face and size as rawLayout(), or the ratio would compare different fonts.
const TextFormat& bookFormat() {
    static const TextFormat f("Georgia", 30);
    return f;
}

// Setting new text drops the old layout, so asking for the extents shapes each word afresh. The
// logical width comes in Pango units and is divided by PANGO_SCALE.
double rawPango(PangoLayout* l) {
    double sum = 0;
    for (const std::string& w : words()) {
        pango_layout_set_text(l, w.data(), static_cast<int>(w.size()));
        PangoRectangle logical;
        pango_layout_get_extents(l, nullptr, &logical);
        sum += static_cast<double>(logical.width) / PANGO_SCALE;
    }
    return sum;
}

// The caller owns the returned layout and must release it with g_object_unref.
PangoLayout* rawLayout() {
    TextEngine& e = TextEngine::instance();
    PangoLayout* l = pango_layout_new(e.context());
    FontFace face = FontTable::instance().resolve("Georgia", false, false);
    pango_layout_set_font_description(l, e.description(face, 30));
    return l;
}

// Makes a new field for each word, so the cost of creating and formatting the field counts as well
// as the measuring.
double throughFields() {
    double sum = 0;
    for (const std::string& w : words()) {
        auto f = make<TextField>();
        f->setAutoSize(TextFieldAutoSize::Left);
        f->setDefaultTextFormat(bookFormat());
        f->setText(w);
        sum += f->width();
    }
    return sum;
}

double throughEngine() {
    double sum = 0;
    for (const std::string& w : words()) sum += TextEngine::instance().measureWidth(w, bookFormat());
    return sum;
}

// The layout is made before the timed loop, so only the measuring of words is counted.
void BM_RawPango(benchmark::State& state) {
    PangoLayout* l = rawLayout();
    for (auto _ : state) benchmark::DoNotOptimize(rawPango(l));
    g_object_unref(l);
    state.SetItemsProcessed(state.iterations() * kWords);
}

void BM_TextFieldWords(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(throughFields());
    state.SetItemsProcessed(state.iterations() * kWords);
}

void BM_MeasureWidthWords(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(throughEngine());
    state.SetItemsProcessed(state.iterations() * kWords);
}

// Both in one loop, so the ratio compares like with like on the same machine state.
void BM_FieldOverRawRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    PangoLayout* l = rawLayout();
    double raw = 0, layer = 0;
    for (auto _ : state) {
        // The middle clock reading ends the raw part and starts the field part, so no time falls
        // between the two.
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(rawPango(l));
        auto t1 = Clock::now();
        benchmark::DoNotOptimize(throughFields());
        auto t2 = Clock::now();
        raw += std::chrono::duration<double>(t1 - t0).count();
        layer += std::chrono::duration<double>(t2 - t1).count();
    }
    g_object_unref(l);
    // With one iteration, raw = 0.02 s and layer = 0.06 s give 500,000 and about 166,667 words per
    // second, and a ratio of 3.
    double n = static_cast<double>(state.iterations()) * kWords;
    state.counters["raw_words_per_s"] = n / raw;
    state.counters["field_words_per_s"] = n / layer;
    state.counters["field_time_over_raw"] = layer / raw;
}

}  // namespace

BENCHMARK(BM_RawPango)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextFieldWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MeasureWidthWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FieldOverRawRatio)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
