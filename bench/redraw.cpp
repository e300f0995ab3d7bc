// What a frame costs with partial redraw: the walk that finds what changed plus the redraw of
// only that, against the whole redraw of the same busy scene (200 shapes, 50 texts, 5 filtered
// objects at 1024 x 768). Counters are milliseconds of CPU per frame.
#include <string>

#include <benchmark/benchmark.h>

#include "platform/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/display/Sprite.h"
#include "platform/render/DamageTracker.h"
#include "platform/render/FrameImage.h"
#include "platform/text/TextField.h"

using namespace platform;

namespace {

void buildScene(Stage& stage) {
    for (int i = 0; i < 200; ++i) {
        auto s = make<Shape>();
        auto& g = s->graphics();
        g.lineStyle(2, 0x222222);
        g.beginFill(0x100000u * (i % 16) + 0x3366CC, 0.8);
        g.drawRoundRect(0, 0, 70, 50, 20);
        g.endFill();
        s->setX((i * 53) % 980);
        s->setY((i * 37) % 720);
        s->setRotation(i * 7);
        stage.addChild(s);
    }
    for (int i = 0; i < 50; ++i) {
        auto tf = make<TextField>();
        tf->setDefaultTextFormat(TextFormat("Georgia", 18, 0x000000));
        tf->setAutoSize(TextFieldAutoSize::Left);
        tf->setText("The cat sat on the mat " + std::to_string(i));
        tf->setX((i * 97) % 800);
        tf->setY((i * 61) % 740);
        stage.addChild(tf);
    }
    for (int i = 0; i < 5; ++i) {
        auto s = make<Sprite>();
        s->graphics().beginFill(0xFFCC00);
        s->graphics().drawRoundRect(0, 0, 160, 90, 30);
        s->setX(80 + i * 180);
        s->setY(600);
        s->setFilters({GlowFilter{}});
        stage.addChild(s);
    }
}

// A still frame: the walk finds nothing, nothing is drawn.
void BM_StillFrame(benchmark::State& state) {
    TraceSink::setWriter(nullptr);
    Runtime rt;
    buildScene(rt.stage());
    DamageTracker damage;
    FrameImage img;
    StageView view(1024, 768);
    img.renderRegions(rt.stage(), view, damage.update(rt.stage(), view));
    for (auto _ : state) {
        auto rects = damage.update(rt.stage(), view);
        if (!rects.empty()) img.renderRegions(rt.stage(), view, rects);
        benchmark::DoNotOptimize(rects);
    }
}
BENCHMARK(BM_StillFrame)->Unit(benchmark::kMicrosecond);

// A small hint (a 30-pixel sparkle) moving over the busy scene.
void BM_SmallHintFrame(benchmark::State& state) {
    TraceSink::setWriter(nullptr);
    Runtime rt;
    buildScene(rt.stage());
    auto hint = make<Shape>();
    hint->graphics().beginFill(0xFFFFFF);
    hint->graphics().drawCircle(0, 0, 15);
    rt.stage().addChild(hint);
    DamageTracker damage;
    FrameImage img;
    StageView view(1024, 768);
    img.renderRegions(rt.stage(), view, damage.update(rt.stage(), view));
    int i = 0;
    for (auto _ : state) {
        hint->setX(300 + (i % 40));
        hint->setY(300 + (i++ % 30));
        img.renderRegions(rt.stage(), view, damage.update(rt.stage(), view));
    }
}
BENCHMARK(BM_SmallHintFrame)->Unit(benchmark::kMicrosecond);

// Every object moves: the partial redraw becomes a whole one, plus the walk.
void BM_WholeChangeFrame(benchmark::State& state) {
    TraceSink::setWriter(nullptr);
    Runtime rt;
    buildScene(rt.stage());
    DamageTracker damage;
    FrameImage img;
    StageView view(1024, 768);
    img.renderRegions(rt.stage(), view, damage.update(rt.stage(), view));
    int i = 0;
    for (auto _ : state) {
        for (const auto& c : rt.stage().children()) c->setX(c->x() + ((i & 1) ? 1 : -1));
        ++i;
        img.renderRegions(rt.stage(), view, damage.update(rt.stage(), view));
    }
}
BENCHMARK(BM_WholeChangeFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
