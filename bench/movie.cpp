// Parsing, checking and building a movie of 500 symbols and 5,000 placements.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "platform/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/movie/MovieParser.h"

namespace {

// 100 shapes; 400 clips of 10 shapes each (4,000 placements, over two keyframes);
// a root of 1,000 clips (1,000 placements).
std::string bigMovie() {
    nlohmann::ordered_json m = {{"format", "zmovie"}, {"version", 1}, {"width", 1024}, {"height", 768}};
    // A reference into m. ordered_json keeps its members in a vector, so adding another key to m
    // can move them; syms must not be used once "root" has been added below.
    auto& syms = m["symbols"] = nlohmann::ordered_json::array();
    for (int i = 0; i < 100; ++i)
        syms.push_back({{"id", "s" + std::to_string(i)},
                        {"kind", "shape"},
                        {"figures",
                         {{{"type", "rect"},
                           {"x", 0},
                           {"y", 0},
                           {"width", 10 + i},
                           {"height", 10},
                           {"fill", {{"color", "#336699"}}}}}}});
    // Clip i places five shapes in a row from shape i, wrapping at 100: clip 98 uses s98, s99, s0,
    // s1 and s2.
    for (int i = 0; i < 400; ++i) {
        auto first = nlohmann::ordered_json::array(), second = nlohmann::ordered_json::array();
        for (int k = 0; k < 5; ++k) {
            first.push_back(
                {{"symbol", "s" + std::to_string((i + k) % 100)}, {"name", "p" + std::to_string(k)}, {"x", k * 3}});
            // Frame 2 repeats the symbols and names of frame 1 and differs only in x: p4 goes from
            // 12 to 16.
            second.push_back(
                {{"symbol", "s" + std::to_string((i + k) % 100)}, {"name", "p" + std::to_string(k)}, {"x", k * 4}});
        }
        syms.push_back(
            {{"id", "c" + std::to_string(i)},
             {"kind", "clip"},
             {"class", "Clip" + std::to_string(i)},
             {"frames", 2},
             {"labels", {{{"frame", 2}, {"name", "two"}}}},
             {"layers", {{{"keyframes", {{{"frame", 1}, {"place", first}}, {{"frame", 2}, {"place", second}}}}}}}});
    }
    auto places = nlohmann::ordered_json::array();
    // There are 400 clips for 1,000 placements, so c0 to c199 are placed three times and the
    // others twice, each under a name of its own.
    for (int i = 0; i < 1000; ++i)
        places.push_back({{"symbol", "c" + std::to_string(i % 400)}, {"name", "m" + std::to_string(i)}, {"x", i}});
    m["root"] = {{"layers", {{{"keyframes", {{{"frame", 1}, {"place", places}}}}}}}};
    return m.dump();
}

// Only the first call builds the text; both benchmarks then share the same string.
const std::string& movie() {
    static const std::string m = bigMovie();
    return m;
}

void BM_ParseAndCheck(benchmark::State& state) {
    for (auto _ : state) {
        auto r = platform::MovieParser::parse(movie(), "big.zmv");
        if (!r) state.SkipWithError(r.error.c_str());
        benchmark::DoNotOptimize(r.movie);
    }
    // Iterations times the size of the text lets the library report bytes per second.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(movie().size()));
}
BENCHMARK(BM_ParseAndCheck)->Unit(benchmark::kMillisecond);

// The runtime is made once, outside the loop. The root is not put on the stage and no frame runs,
// so a pass covers parsing, making the library and building the root, plus letting go of all three
// results at the end of the pass.
void BM_ParseAndBuild(benchmark::State& state) {
    platform::TraceSink::setWriter([](std::string_view) {});
    platform::Runtime rt;
    for (auto _ : state) {
        auto r = platform::MovieParser::parse(movie(), "big.zmv");
        if (!r) {
            state.SkipWithError(r.error.c_str());
            break;
        }
        auto lib = platform::MovieLibrary::create(r.movie);
        auto root = lib->createRoot();
        benchmark::DoNotOptimize(root.get());
    }
}
BENCHMARK(BM_ParseAndBuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
