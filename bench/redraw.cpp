// What a frame costs with partial redraw: the walk that finds what changed plus the redraw of
// only that, for the busy scene (200 shapes, 50 texts, 5 filtered objects at 1024 x 768): still,
// a small hint moving, every object moving, and the scene moved as one cached picture.
#include <string>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "BusyScene.h"
#include "platform/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/display/Sprite.h"
#include "platform/render/DamageTracker.h"
#include "platform/render/FrameImage.h"
#include "platform/text/TextField.h"

using namespace platform;

namespace {

// A still frame: the walk finds nothing, nothing is drawn.
void BM_StillFrame(benchmark::State& state) {
    TraceSink::setWriter(nullptr);
    Runtime rt;
    bench_scene::buildScene(rt.stage());
    DamageTracker damage;
    FrameImage img;
    StageView view(1024, 768);
    img.renderDamage(rt.stage(), view, damage, damage.update(rt.stage(), view));
    for (auto _ : state) {
        auto rects = damage.update(rt.stage(), view);
        img.renderDamage(rt.stage(), view, damage, rects);
        benchmark::DoNotOptimize(rects);
    }
}
BENCHMARK(BM_StillFrame)->Unit(benchmark::kMicrosecond);

// A small hint (a 30-pixel sparkle) moving over the busy scene.
void BM_SmallHintFrame(benchmark::State& state) {
    TraceSink::setWriter(nullptr);
    Runtime rt;
    bench_scene::buildScene(rt.stage());
    auto hint = make<Shape>();
    hint->graphics().beginFill(0xFFFFFF);
    hint->graphics().drawCircle(0, 0, 15);
    rt.stage().addChild(hint);
    DamageTracker damage;
    FrameImage img;
    StageView view(1024, 768);
    img.renderDamage(rt.stage(), view, damage, damage.update(rt.stage(), view));
    int i = 0;
    for (auto _ : state) {
        hint->setX(300 + (i % 40));
        hint->setY(300 + (i++ % 30));
        img.renderDamage(rt.stage(), view, damage, damage.update(rt.stage(), view));
    }
}
BENCHMARK(BM_SmallHintFrame)->Unit(benchmark::kMicrosecond);

// Every object moves: the partial redraw becomes a whole one, plus the walk.
void BM_WholeChangeFrame(benchmark::State& state) {
    TraceSink::setWriter(nullptr);
    Runtime rt;
    bench_scene::buildScene(rt.stage());
    DamageTracker damage;
    FrameImage img;
    StageView view(1024, 768);
    img.renderDamage(rt.stage(), view, damage, damage.update(rt.stage(), view));
    int i = 0;
    for (auto _ : state) {
        for (const auto& c : rt.stage().children()) c->setX(c->x() + ((i & 1) ? 1 : -1));
        ++i;
        img.renderDamage(rt.stage(), view, damage, damage.update(rt.stage(), view));
    }
}
BENCHMARK(BM_WholeChangeFrame)->Unit(benchmark::kMillisecond);

// A full-screen change: the whole scene moved as one by a whole pixel, cached as a bitmap (its
// picture is put down again at the new place instead of drawing its 255 objects), copied out.
void BM_MovedSceneFrame(benchmark::State& state) {
    TraceSink::setWriter(nullptr);
    Runtime rt;
    auto scene = make<Sprite>();
    bench_scene::buildScene(*scene);
    scene->setCacheAsBitmap(true);
    rt.stage().addChild(scene);
    DamageTracker damage;
    FrameImage img;
    StageView view(1024, 768);
    img.renderDamage(rt.stage(), view, damage, damage.update(rt.stage(), view));
    // The copy to the window, as the window makes it: a straight copy into a surface of the
    // window's usual pixel format.
    SDL_Surface* window = SDL_CreateRGBSurfaceWithFormat(0, 1024, 768, 32, SDL_PIXELFORMAT_RGB888);
    int i = 0;
    for (auto _ : state) {
        scene->setX((i++ & 1) ? 1 : 0);
        std::vector<PixelRect> rects = damage.update(rt.stage(), view);
        img.renderDamage(rt.stage(), view, damage, rects);
        cairo_surface_t* s = img.surface();
        SDL_Surface* src =
            SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(s), img.width(), img.height(), 32,
                                               cairo_image_surface_get_stride(s), SDL_PIXELFORMAT_ARGB8888);
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
        for (const PixelRect& r : rects) {
            SDL_Rect sr{r.x, r.y, r.w, r.h};
            SDL_Rect dr = sr;
            SDL_BlitSurface(src, &sr, window, &dr);
        }
        SDL_FreeSurface(src);
    }
    SDL_FreeSurface(window);
}
BENCHMARK(BM_MovedSceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
