// Pixels of small scenes drawn through the renderer into a frame image.
#include <cairo.h>
#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/render/FrameImage.h"
#include "platform/render/Renderer.h"
#include "platform/render/StageView.h"
#include "platform/text/TextField.h"
#include "platform/timeline/MovieClip.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {

class RendererTest : public testing_support::TestRuntime {
protected:
    Ref<Shape> box(double x, double y, double w, double h, std::uint32_t rgb, double alpha = 1) {
        auto s = make<Shape>();
        s->graphics().beginFill(rgb, alpha);
        s->graphics().drawRect(0, 0, w, h);
        s->graphics().endFill();
        s->setX(x);
        s->setY(y);
        return s;
    }
    std::uint32_t at(int x, int y, StageView view = StageView()) {
        img.render(stage(), view);
        return img.pixel(x, y);
    }
    FrameImage img;
};

// Channel distance, to allow for rounding in blending.
bool near(std::uint32_t got, std::uint32_t want) {
    const int tol = 3;
    for (int sh = 0; sh < 32; sh += 8) {
        int a = (got >> sh) & 0xFF, b = (want >> sh) & 0xFF;
        if (std::abs(a - b) > tol) return false;
    }
    return true;
}

#define EXPECT_PIXEL(got, want) EXPECT_PRED2(near, got, want) << std::hex << "got 0x" << (got)

TEST_F(RendererTest, ShapesTransformsAlphaAndVisibility) {
    stage().addChild(box(10, 10, 40, 40, 0xFF0000));
    auto hidden = box(100, 10, 40, 40, 0x00FF00);
    hidden->setVisible(false);
    stage().addChild(hidden);
    auto half = box(200, 10, 40, 40, 0x0000FF);
    half->setAlpha(0.5);
    stage().addChild(half);
    // A parent's scale and position apply to the child.
    auto parent = make<Sprite>();
    parent->setX(300);
    parent->setY(100);
    parent->setScale(2);
    parent->addChild(box(0, 0, 10, 10, 0x000000));
    stage().addChild(parent);
    // Alpha 0 draws nothing.
    auto gone = box(400, 10, 40, 40, 0xFF00FF);
    gone->setAlpha(0);
    stage().addChild(gone);

    img.render(stage(), StageView());
    EXPECT_PIXEL(img.pixel(30, 30), 0xFFFF0000u);
    EXPECT_PIXEL(img.pixel(5, 5), 0xFFFFFFFFu);      // background
    EXPECT_PIXEL(img.pixel(120, 30), 0xFFFFFFFFu);   // hidden: not drawn
    EXPECT_PIXEL(img.pixel(220, 30), 0xFF7F7FFFu);   // half blue over white
    EXPECT_PIXEL(img.pixel(318, 118), 0xFF000000u);  // inside the scaled child (20 x 20 on screen)
    EXPECT_PIXEL(img.pixel(322, 122), 0xFFFFFFFFu);
    EXPECT_PIXEL(img.pixel(420, 30), 0xFFFFFFFFu);
}

TEST_F(RendererTest, AClipShowsTheFrameItIsOn) {
    // Frame 1 places a red box, frames 2-3 a blue one under the name "face".
    auto tl = std::make_shared<Timeline>();
    tl->frames(3);
    auto boxOf = [this](std::uint32_t rgb) {
        return [this, rgb]() -> Ref<DisplayObject> { return box(0, 0, 30, 30, rgb); };
    };
    tl->place(0, Placement{1, 1, "face", boxOf(0xFF0000), {}});
    tl->place(0, Placement{2, 3, "face", boxOf(0x0000FF), {PlacementKey{2}, PlacementKey{3, 40.0}}});
    auto clip = make<MovieClip>(tl);
    clip->setX(100);
    stage().addChild(clip);
    clip->gotoAndStop(1);
    EXPECT_PIXEL(at(110, 10), 0xFFFF0000u);
    clip->gotoAndStop(2);
    EXPECT_PIXEL(at(110, 10), 0xFF0000FFu);
    clip->gotoAndStop(3);  // the key of frame 3 moves it right by 40
    EXPECT_PIXEL(at(110, 10), 0xFFFFFFFFu);
    EXPECT_PIXEL(at(150, 10), 0xFF0000FFu);
}

TEST_F(RendererTest, TextFieldsDrawTheirGlyphsWithTheTint) {
    auto tf = make<TextField>();
    tf->setDefaultTextFormat(TextFormat("DejaVu Sans", 40, 0x000000));
    tf->setAutoSize(TextFieldAutoSize::Left);
    tf->setText("MMMM");
    stage().addChild(tf);
    auto tinted = make<TextField>();
    tinted->setDefaultTextFormat(TextFormat("DejaVu Sans", 40, 0x000000));
    tinted->setAutoSize(TextFieldAutoSize::Left);
    tinted->setText("MMMM");
    tinted->setY(100);
    ColorTransform red;
    red.setColor(0xFF0000);
    tinted->setColorTransform(red);
    stage().addChild(tinted);

    img.render(stage(), StageView());
    auto count = [&](int y0, auto pred) {
        int n = 0;
        for (int y = y0; y < y0 + 60; ++y)
            for (int x = 0; x < 200; ++x) n += pred(img.pixel(x, y)) ? 1 : 0;
        return n;
    };
    int dark = count(0, [](std::uint32_t p) { return (p & 0xFFFFFF) < 0x404040; });
    int reddish = count(100, [](std::uint32_t p) { return ((p >> 16) & 0xFF) > 0xC0 && (p & 0xFF) < 0x40; });
    EXPECT_GT(dark, 300);
    EXPECT_GT(reddish, 300);
    EXPECT_EQ(count(100, [](std::uint32_t p) { return (p & 0xFFFFFF) < 0x404040; }), 0);
}

TEST_F(RendererTest, HiddenParentHidesItsChildren) {
    auto parent = make<Sprite>();
    parent->addChild(box(0, 0, 20, 20, 0xFF0000));
    parent->setVisible(false);
    stage().addChild(parent);
    EXPECT_PIXEL(at(10, 10), 0xFFFFFFFFu);
}

TEST_F(RendererTest, TintsAndColourTransforms) {
    // A full tint replaces the colour and keeps the shape.
    auto tinted = make<Sprite>();
    tinted->addChild(box(0, 0, 20, 20, 0x123456));
    ColorTransform t;
    t.setColor(0x00FF00);
    tinted->setColorTransform(t);
    stage().addChild(tinted);
    // Multipliers halve the red of a child's fill.
    auto dim = box(50, 0, 20, 20, 0xFF8000);
    ColorTransform d;
    d.redMultiplier = 0.5;
    dim->setColorTransform(d);
    stage().addChild(dim);
    // Parent and child transforms combine: the child's tint is then brightened by the parent's offset.
    auto outer = make<Sprite>();
    auto inner = box(100, 0, 20, 20, 0xFFFFFF);
    ColorTransform black;
    black.setColor(0x000000);
    inner->setColorTransform(black);
    outer->addChild(inner);
    ColorTransform lift;
    lift.blueOffset = 200;
    outer->setColorTransform(lift);
    stage().addChild(outer);
    // A tinted bitmap gets the tint on its pixels.
    auto bmp = make<Bitmap>(make<BitmapData>(20, 20, false, 0xFFFFFFFF));
    bmp->setX(150);
    bmp->setColorTransform(t);
    stage().addChild(bmp);

    img.render(stage(), StageView());
    EXPECT_PIXEL(img.pixel(10, 10), 0xFF00FF00u);
    EXPECT_PIXEL(img.pixel(25, 10), 0xFFFFFFFFu);
    EXPECT_PIXEL(img.pixel(60, 10), 0xFF808000u);
    EXPECT_PIXEL(img.pixel(110, 10), 0xFF0000C8u);
    EXPECT_PIXEL(img.pixel(160, 10), 0xFF00FF00u);
}

TEST_F(RendererTest, FiguresRoundRectsEllipsesCurvesAndLines) {
    auto s = make<Shape>();
    auto& g = s->graphics();
    g.beginFill(0xFF0000);
    g.drawRoundRect(0, 0, 100, 100, 60);  // corners of radius 30
    g.beginFill(0x0000FF);
    g.drawEllipse(200, 0, 100, 50);
    g.beginFill(0x00FF00);
    g.moveTo(400, 0);
    g.curveTo(500, 0, 500, 100);  // bulges towards (500, 0)
    g.lineTo(400, 100);
    g.endFill();
    g.lineStyle(10, 0x000000);
    g.moveTo(0, 200);
    g.lineTo(100, 200);
    stage().addChild(s);

    img.render(stage(), StageView());
    EXPECT_PIXEL(img.pixel(50, 50), 0xFFFF0000u);
    EXPECT_PIXEL(img.pixel(2, 2), 0xFFFFFFFFu);  // cut off by the round corner
    EXPECT_PIXEL(img.pixel(98, 50), 0xFFFF0000u);
    EXPECT_PIXEL(img.pixel(250, 25), 0xFF0000FFu);
    EXPECT_PIXEL(img.pixel(205, 5), 0xFFFFFFFFu);   // outside the ellipse
    EXPECT_PIXEL(img.pixel(470, 40), 0xFF00FF00u);  // inside the curve's bulge, outside the straight chord
    EXPECT_PIXEL(img.pixel(490, 5), 0xFFFFFFFFu);
    EXPECT_PIXEL(img.pixel(50, 203), 0xFF000000u);
    EXPECT_PIXEL(img.pixel(50, 210), 0xFFFFFFFFu);
}

TEST_F(RendererTest, LetterboxCentresTheStage) {
    // A 1280 x 768 screen: the stage keeps its scale and gets 128 px of room on each side.
    stage().addChild(box(0, 0, 10, 10, 0xFF0000));
    StageView wide(1280, 768);
    EXPECT_DOUBLE_EQ(wide.scale(), 1);
    EXPECT_DOUBLE_EQ(wide.offsetX(), 128);
    EXPECT_PIXEL(at(133, 5, wide), 0xFFFF0000u);
    EXPECT_PIXEL(at(5, 5, wide), 0xFFFFFFFFu);
    // Half size and 4:3 room top and bottom on a tall screen.
    StageView tall(512, 768);
    EXPECT_DOUBLE_EQ(tall.scale(), 0.5);
    EXPECT_DOUBLE_EQ(tall.offsetY(), 192);
    Point p = tall.toStage(256, 384);
    EXPECT_DOUBLE_EQ(p.x, 512);
    EXPECT_DOUBLE_EQ(p.y, 384);
    EXPECT_PIXEL(at(2, 194, tall), 0xFFFF0000u);
    EXPECT_PIXEL(at(2, 190, tall), 0xFFFFFFFFu);
}

TEST_F(RendererTest, DropShadowAndGlowDrawABlurredCopy) {
    auto s = box(100, 100, 40, 40, 0xFFFFFF);
    DropShadowFilter ds;
    ds.distance = 20;
    ds.angle = 0;  // to the right
    ds.color = 0x000000;
    ds.blurX = ds.blurY = 2;
    s->setFilters({ds});
    stage().addChild(s);
    auto g = box(300, 100, 40, 40, 0xFF0000);
    GlowFilter glow;
    glow.color = 0x0000FF;
    glow.blurX = glow.blurY = 8;
    glow.strength = 2;
    g->setFilters({glow});
    stage().addChild(g);

    img.render(stage(), StageView());
    EXPECT_PIXEL(img.pixel(120, 120), 0xFFFFFFFFu);  // the object itself, on top of its shadow
    std::uint32_t shadow = img.pixel(150, 120);      // beyond its right edge: the shadow
    EXPECT_LT((shadow >> 16) & 0xFF, 0x40u);
    EXPECT_PIXEL(img.pixel(320, 120), 0xFFFF0000u);
    std::uint32_t halo = img.pixel(342, 120);  // just outside: blue glow
    EXPECT_GT(halo & 0xFF, (halo >> 16) & 0xFF);
    EXPECT_LT((halo >> 16) & 0xFF, 0xF0u);
    EXPECT_PIXEL(img.pixel(380, 120), 0xFFFFFFFFu);  // far away: untouched
}

TEST_F(RendererTest, BitmapsAndBitmapDataDraw) {
    Renderer::installBitmapDrawer();
    auto data = make<BitmapData>(4, 4, true, 0x00000000);
    data->setPixel32(1, 1, 0xFF00FF00);
    auto bmp = make<Bitmap>(data, false);
    bmp->setScale(10);
    stage().addChild(bmp);
    EXPECT_PIXEL(at(15, 15), 0xFF00FF00u);
    EXPECT_PIXEL(at(5, 5), 0xFFFFFFFFu);  // transparent pixel shows the background

    // Drawing a tree into a bitmap: its own transform is ignored, the matrix given applies.
    auto src = make<Sprite>();
    src->setX(500);
    src->addChild(box(0, 0, 2, 2, 0xFF0000));
    auto target = make<BitmapData>(8, 8, true, 0);
    target->draw(*src, Matrix{1, 0, 0, 1, 3, 3});
    EXPECT_EQ(target->getPixel32(4, 4), 0xFFFF0000u);
    EXPECT_EQ(target->getPixel32(1, 1), 0u);
}

TEST_F(RendererTest, ScreenshotWritesAPngAndReportsFailure) {
    stage().addChild(box(0, 0, 10, 10, 0xFF0000));
    img.render(stage(), StageView(320, 240));
    auto file = scratch() / "shot.png";
    ASSERT_TRUE(img.savePng(file.string()));
    cairo_surface_t* back = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(back), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(back), 320);
    EXPECT_EQ(cairo_image_surface_get_height(back), 240);
    cairo_surface_destroy(back);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));

    EXPECT_FALSE(img.savePng((scratch() / "no-such-folder" / "x.png").string()));
    EXPECT_TRUE(traced("screenshot: cannot write"));
}

}  // namespace

TEST_F(RendererTest, AScrollRectShowsOnlyItsWindowOfTheSubtree) {
    // Red on the left half of a 100 x 100 sprite, blue on the right; the window (40, 0, 30, 30)
    // straddles the edge and shows at (200, 100).
    auto s = make<Sprite>();
    s->addChild(box(0, 0, 50, 100, 0xFF0000));
    s->addChild(box(50, 0, 50, 100, 0x0000FF));
    s->setX(200);
    s->setY(100);
    s->setScrollRect(Rectangle{40, 0, 30, 30});
    stage().addChild(s);
    img.render(stage(), StageView());
    EXPECT_PIXEL(img.pixel(205, 105), 0xFFFF0000u);  // own x 45: red
    EXPECT_PIXEL(img.pixel(225, 105), 0xFF0000FFu);  // own x 65: blue
    EXPECT_PIXEL(img.pixel(235, 105), 0xFFFFFFFFu);  // own x 75: outside the window
    EXPECT_PIXEL(img.pixel(205, 135), 0xFFFFFFFFu);  // below it
    EXPECT_PIXEL(img.pixel(195, 105), 0xFFFFFFFFu);  // left of it
    EXPECT_PIXEL(img.pixel(165, 105), 0xFFFFFFFFu);  // where the red would be unclipped
    s->setScrollRect(Rectangle{40, 0, 0, 30});       // an empty window shows nothing
    img.render(stage(), StageView());
    EXPECT_PIXEL(img.pixel(205, 105), 0xFFFFFFFFu);
}
