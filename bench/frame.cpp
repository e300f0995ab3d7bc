// One frame of a busy scene: 10,000 playing clips in a tree, 1,000 per-frame tick
// listeners and 500 running tweens. A frame at 24 fps has 41.7 ms; this should cost
// well under 1 ms.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tween.h"

using namespace platform;

namespace {

struct Watcher : Object {
    long ticks = 0;
    void onTick(Event&) { ++ticks; }
};

struct Scene {
    Runtime rt;
    std::vector<Ref<Watcher>> watchers;
    explicit Scene(int clips, int listeners, int tweens) {
        // Clips of 12 frames with a label and a child placed over part of the timeline,
        // like the content's animations; 100 groups of 100.
        auto leaf = std::make_shared<Timeline>();
        leaf->frames(12).label("anim", 4).label("end", 12);
        leaf->place(0, {.startFrame = 1, .endFrame = 12, .name = "art", .factory = [] {
                            return Ref<DisplayObject>(make<Shape>());
                        }});
        auto group = std::make_shared<Timeline>();
        group->frames(24);
        int groups = clips / 100;
        std::vector<MovieClip*> all;
        for (int g = 0; g < groups; ++g) {
            auto gc = make<MovieClip>(group);
            rt.stage().addChild(gc);
            all.push_back(gc.get());
            for (int i = 0; i < 99; ++i) {
                auto c = make<MovieClip>(leaf);
                gc->addChild(c);
                all.push_back(c.get());
            }
        }
        for (int i = 0; i < listeners; ++i) {
            auto w = make<Watcher>();
            all[i % all.size()]->addEventListener(Event::ENTER_FRAME, w.get(), &Watcher::onTick);
            watchers.push_back(w);
        }
        for (int i = 0; i < tweens; ++i)
            Tween::to(all[(i * 7) % all.size()], 1 + (i % 5),
                      {.x = 100.0 + i, .alpha = 0.5, .repeat = -1, .yoyo = true});
        rt.runFrames(2);  // past the first frame of every clip
    }
};

void BM_Frame(benchmark::State& state) {
    TraceSink::setKeep(false);
    Scene scene(10000, 1000, 500);
    for (auto _ : state) scene.rt.runFrames(1);
    state.counters["clips"] = 10000;
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
