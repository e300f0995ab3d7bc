// One frame of a busy scene at 1024 x 768: 200 shapes, 50 text fields, 5 filtered objects.
// The frame budget at 24 fps is 41.7 ms; the "budget_used" counter is the share of it spent.
#include <chrono>
#include <string>

#include <benchmark/benchmark.h>

#include "BusyScene.h"
#include "platform/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/display/Sprite.h"
#include "platform/render/FrameImage.h"
#include "platform/text/TextField.h"

using namespace platform;

namespace {

void BM_BusyFrame(benchmark::State& state) {
    TraceSink::setWriter(nullptr);
    Runtime rt;
    bench_scene::buildScene(rt.stage());
    StageView view(1024, 768);
    FrameImage().render(rt.stage(), view);  // text layout is made once, as on a real first frame
    double total = 0;
    long n = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        // A frame of its own each time, so no picture (a filtered object's blur) is kept from the last.
        FrameImage img;
        img.render(rt.stage(), view);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ++n;
    }
    state.counters["frame_ms"] = n ? total / n : 0;
    state.counters["budget_ms"] = 1000.0 / 24;
    state.counters["budget_used"] = n ? (total / n) / (1000.0 / 24) : 0;
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
