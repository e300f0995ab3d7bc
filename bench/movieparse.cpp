// Reading a 1 MB movie as the loader does from the cache: parsing, every field check and the
// whole-movie checks, in MB/s (the aim: a 1 MB movie in well under one frame, 41.7 ms).
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "platform/movie/MovieParser.h"

namespace {

using ordered_json = nlohmann::ordered_json;

// A mix of what movies hold: shapes of paths and rectangles, texts, clips of labelled,
// scripted keyframes whose placements carry colour transforms and filters; grown to 1 MB.
std::string oneMegabyteMovie() {
    ordered_json m = {{"format", "zmovie"}, {"version", 1}, {"width", 1024}, {"height", 768}, {"frameRate", 24}};
    ordered_json syms = ordered_json::array();
    ordered_json rootPlaces = ordered_json::array();
    // A running estimate of the final length, starting with the header fields. Each pass adds only
    // the text of its own new entries, since dumping the whole movie every time would make the
    // work grow with the square of its size.
    std::size_t bytes = m.dump().size();
    for (int i = 0; bytes < (1u << 20); ++i) {
        const std::string n = std::to_string(i);
        ordered_json path = ordered_json::array({ordered_json::array({"M", 0, 0})});
        // Every third command is a curve and the rest are lines, eight lines to three curves: k =
        // 1 gives L 4.5, -2.25 and k = 3 gives Q 9, 3, 16.5, 6.
        for (int k = 1; k < 12; ++k)
            path.push_back(k % 3 ? ordered_json::array({"L", k * 4.5, k * -2.25})
                                 : ordered_json::array({"Q", k * 3, k, k * 5.5, k * 2}));
        // array() is spelled out because a list of one element in plain braces can be taken for
        // the element itself.
        path.push_back(ordered_json::array({"Z"}));
        syms.push_back({{"id", "shape" + n},
                        {"kind", "shape"},
                        {"figures",
                         {{{"type", "path"}, {"commands", path}, {"fill", {{"color", "#3366CC"}, {"alpha", 0.8}}}},
                          {{"type", "roundRect"},
                           {"x", -10},
                           {"y", -10},
                           {"width", 20 + i % 7},
                           {"height", 12},
                           {"ellipseWidth", 4},
                           {"line", {{"thickness", 2}, {"color", "#000000"}}}}}}});
        syms.push_back({{"id", "text" + n},
                        {"kind", "text"},
                        {"text", "Word number " + n},
                        {"size", 24},
                        {"color", "#202020"},
                        {"align", "center"},
                        {"bounds", {{"x", 0}, {"y", 0}, {"width", 200}, {"height", 40}}}});
        ordered_json first = ordered_json::array(), second = ordered_json::array();
        // Even parts show this pass's shape and odd ones its text, so a clip refers only to
        // symbols that are already in the list.
        for (int k = 0; k < 4; ++k) {
            ordered_json p = {{"symbol", (k % 2 ? "text" : "shape") + n},
                              {"name", "part" + std::to_string(k)},
                              {"x", k * 12.5},
                              {"y", k * -3},
                              {"scaleX", 1.25},
                              {"rotation", k * 15}};
            // push_back stores a copy, so the fields added to p from here on reach only the second
            // keyframe. The first keeps plain placements.
            first.push_back(p);
            p["alpha"] = 0.5;
            p["colorTransform"] = {{"redMultiplier", 0.5}, {"greenOffset", 40}};
            if (k == 0) p["filters"] = {{{"type", "glow"}, {"color", "#FFCC00"}, {"blurX", 8}, {"blurY", 8}}};
            second.push_back(p);
        }
        // The second keyframe and the label "turn" both fall on frame 6, and the jump on frame 5
        // names a label of the same clip.
        syms.push_back(
            {{"id", "clip" + n},
             {"kind", "clip"},
             {"frames", 10},
             {"labels", {{{"frame", 1}, {"name", "start"}}, {{"frame", 6}, {"name", "turn"}}}},
             {"actions", {{{"frame", 5}, {"do", "gotoAndPlay"}, {"to", "start"}}, {{"frame", 10}, {"do", "stop"}}}},
             {"layers",
              {{{"name", "art"},
                {"keyframes", {{{"frame", 1}, {"place", first}}, {{"frame", 6}, {"place", second}}}}}}}});
        // The division is between integers, so a row holds 1,000 clips: clip 1234 would go to x
        // 234, y 50.
        rootPlaces.push_back({{"symbol", "clip" + n}, {"name", "c" + n}, {"x", i % 1000}, {"y", i / 1000 * 50}});
        // The last three symbols are the shape, text and clip of this pass; the 3 has to change if
        // a pass adds more or fewer. The extra 1 is the comma after each entry.
        for (std::size_t k = syms.size() - 3; k < syms.size(); ++k) bytes += syms[k].dump().size() + 1;
        bytes += rootPlaces.back().dump().size() + 1;
    }
    // Moved rather than copied, so syms must not be read after this.
    m["symbols"] = std::move(syms);
    m["root"] = {{"layers", {{{"keyframes", {{{"frame", 1}, {"place", rootPlaces}}}}}}}};
    return m.dump();
}

void BM_ParseOneMegabyteMovie(benchmark::State& state) {
    // The library may call this function several times with different iteration counts. The static
    // text is built once, before the loop, and so stays out of the timing.
    static const std::string movie = oneMegabyteMovie();
    for (auto _ : state) {
        auto r = platform::MovieParser::parse(movie, "big.zmv");
        if (!r) {
            state.SkipWithError(r.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(r.movie);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(movie.size()));
    // The real length, which is a little over the loop's limit because the estimate leaves out the
    // keys that wrap the two lists.
    state.counters["bytes"] = double(movie.size());
}
BENCHMARK(BM_ParseOneMegabyteMovie)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
