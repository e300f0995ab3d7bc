// What the damage tracker reports between frames, and that a partial redraw over the last
// frame gives the same pixels as drawing the whole tree again.
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/render/DamageTracker.h"
#include "platform/render/FrameImage.h"
#include "platform/render/StageView.h"
#include "platform/text/TextField.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {

class DamageTrackerTest : public testing_support::TestRuntime {
protected:
    Ref<Shape> box(double x, double y, double w, double h, std::uint32_t rgb) {
        auto s = make<Shape>();
        s->graphics().beginFill(rgb);
        s->graphics().drawRect(0, 0, w, h);
        s->graphics().endFill();
        s->setX(x);
        s->setY(y);
        return s;
    }
    std::vector<PixelRect> step() { return tracker.update(stage(), view); }

    // Draws the frame after `change` both ways and counts the pixels that differ.
    int partialAgainstWhole() {
        std::vector<PixelRect> rects = step();
        partial.renderDamage(stage(), view, tracker, rects);
        FrameImage whole;
        whole.render(stage(), view);
        return differing(whole, partial);
    }
    static int differing(const FrameImage& a, const FrameImage& b) {
        if (a.width() != b.width() || a.height() != b.height()) return -1;
        const unsigned char* pa = cairo_image_surface_get_data(a.surface());
        const unsigned char* pb = cairo_image_surface_get_data(b.surface());
        const int stride = cairo_image_surface_get_stride(a.surface());
        int diff = 0;
        for (int y = 0; y < a.height(); ++y) {
            if (std::memcmp(pa + std::ptrdiff_t(y) * stride, pb + std::ptrdiff_t(y) * stride, std::size_t(stride)) == 0)
                continue;
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) ++diff;
        }
        return diff;
    }

    StageView view{1280, 800, 1024, 768};
    DamageTracker tracker;
    FrameImage partial;
};

TEST_F(DamageTrackerTest, StillTreeReportsNothingAndFirstFrameIsWhole) {
    stage().addChild(box(10, 10, 50, 50, 0xFF0000));
    auto first = step();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], (PixelRect{0, 0, 1280, 800}));
    EXPECT_TRUE(step().empty());
    // Setting a value to what it already is changes nothing on screen.
    stage().getChildAt(0)->setX(10);
    EXPECT_TRUE(step().empty());
    tracker.reset();
    EXPECT_EQ(step().size(), 1u);
}

TEST_F(DamageTrackerTest, SmallMoveDamagesOnlyOldAndNewPlace) {
    auto b = box(100, 100, 20, 20, 0x00FF00);
    stage().addChild(box(0, 0, 1024, 768, 0xFFFFFF));
    stage().addChild(b);
    step();
    b->setX(130);
    auto rects = step();
    ASSERT_FALSE(rects.empty());
    long area = 0;
    for (const auto& r : rects) area += r.area();
    // Two boxes of about 25 x 25 screen pixels each (the view scales by 1.04), with edges.
    EXPECT_LT(area, 4000);
    EXPECT_GT(area, 900);
}

// Every kind of change the tree can make, each checked pixel for pixel against a whole redraw.
TEST_F(DamageTrackerTest, PartialRedrawMatchesWholeRedrawForEveryKindOfChange) {
    auto bg = box(0, 0, 1024, 768, 0xDDEEFF);
    auto a = box(100, 100, 120, 80, 0xFF0000);
    auto b = box(160, 140, 120, 80, 0x0000FF);
    auto group = make<Sprite>();
    group->addChild(box(0, 0, 40, 40, 0x00AA00));
    group->setX(500);
    group->setY(300);
    auto text = make<TextField>();
    text->setText("Hello");
    text->setX(600);
    text->setY(100);
    auto pixels = make<BitmapData>(16, 16, true, 0xFF000000);
    auto bitmap = make<Bitmap>(pixels);
    bitmap->setX(50);
    bitmap->setY(600);
    auto glowing = box(800, 500, 40, 40, 0xFFFF00);
    stage().addChild(bg);
    stage().addChild(a);
    stage().addChild(b);
    stage().addChild(group);
    stage().addChild(text);
    stage().addChild(bitmap);
    stage().addChild(glowing);
    ASSERT_EQ(partialAgainstWhole(), 0);

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"move", [&] { a->setX(130); }},
        {"scale and rotate",
         [&] {
             group->setScale(1.7);
             group->setRotation(30);
         }},
        {"alpha", [&] { b->setAlpha(0.4); }},
        {"hide", [&] { a->setVisible(false); }},
        {"show", [&] { a->setVisible(true); }},
        {"colour",
         [&] {
             ColorTransform c;
             c.setColor(0x123456);
             b->setColorTransform(c);
         }},
        {"reorder", [&] { stage().setChildIndex(a.get(), stage().numChildren() - 1); }},
        {"swap back", [&] { stage().setChildIndex(b.get(), stage().numChildren() - 1); }},
        {"graphics",
         [&] {
             auto* s = as<Shape>(group->getChildAt(0));
             s->graphics().beginFill(0x880088);
             s->graphics().drawCircle(60, 60, 30);
         }},
        {"text", [&] { text->setText("Hello there, reader"); }},
        {"text colour", [&] { text->setTextColor(0xFF0000); }},
        {"pixels",
         [&] {
             pixels->fillRect({0, 0, 8, 8}, 0xFF00FF00);
         }},
        {"add child", [&] { group->addChild(box(-30, -30, 20, 20, 0x000000)); }},
        {"remove child", [&] { stage().removeChild(b.get()); }},
        {"filter", [&] { glowing->setFilters({GlowFilter{}}); }},
        {"filtered move", [&] { glowing->setY(520); }},
        {"scroll",
         [&] {
             group->setScrollRect(Rectangle{0, 0, 30, 30});
         }},
        {"swap", [&] { stage().swapChildren(a.get(), text.get()); }},
        {"swap at", [&] { stage().swapChildrenAt(1, 2); }},
        {"other pixels", [&] { bitmap->setBitmapData(make<BitmapData>(24, 12, true, 0xFF3366CC)); }},
        {"smoothing",
         [&] {
             bitmap->setScale(2.5);
             bitmap->setSmoothing(false);
         }},
        {"text box", [&] { text->setWidth(40); }},
        {"kept as one picture", [&] { group->setCacheAsBitmap(true); }},
        {"kept picture moved", [&] { group->setX(520); }},
        {"nothing", [] {}},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_EQ(partialAgainstWhole(), 0) << "after: " << name;
    }
}

// At a fractional scale a word can fall near half a device pixel, where a glyph's place is
// rounded; redrawing any few rows across it must round it as the whole redraw does. The first
// place is that of a scaled book page's word that a redraw once drew a row too high.
TEST_F(DamageTrackerTest, TextAtFractionalScaleKeepsItsPixelRowInPartialRedraws) {
    stage().addChild(box(0, 0, 1024, 768, 0xFAFAE2));
    auto page = make<Sprite>();
    page->setScale(23.0 / 24);
    page->setX(-101.33333333333326);
    page->setY(0.66666666666668561);
    auto holder = make<Sprite>();
    auto word = make<TextField>();
    word->setDefaultTextFormat(TextFormat("Georgia", 30, 0x222222));
    word->setAutoSize(TextFieldAutoSize::Left);
    word->setText("small");
    holder->addChild(word);
    page->addChild(holder);
    stage().addChild(page);
    FrameImage whole;
    const std::vector<Point> places = {{606.7882574314026, 570}, {300, 300}, {12.25, 100.5}};
    for (const Point& at : places) {
        holder->setX(at.x);
        holder->setY(at.y);
        whole.render(stage(), view);
        const int row = int(at.y * 25 / 24 * 23 / 24);
        for (int top = row - 20; top < row + 30; ++top) {
            partial.render(stage(), view);
            partial.renderRegions(stage(), view, {{0, top, 10, 60}});
            ASSERT_EQ(differing(whole, partial), 0) << "word at " << at.x << ", " << at.y << "; rows from " << top;
        }
    }
}

// An animation over a still screen redraws over a kept picture of what lies under it, in
// rectangles no shape above that picture crosses. Every frame of a few animations (on top, in
// the middle of overlapping tilted shapes, while something under it changes, a filtered one,
// text, gone and back) is checked against a whole redraw.
TEST_F(DamageTrackerTest, AnimationOverAStillScreenMatchesWholeRedrawEveryFrame) {
    stage().addChild(box(0, 0, 1024, 768, 0xDDEEFF));
    std::vector<Ref<Shape>> shapes;
    for (int i = 0; i < 40; ++i) {
        auto s = make<Shape>();
        s->graphics().lineStyle(2, 0x222222);
        s->graphics().beginFill(0x3366CC + 0x100000u * (i % 8), 0.8);
        if (i % 3 == 0)
            s->graphics().drawEllipse(0, 0, 70, 40);
        else if (i % 3 == 1)
            s->graphics().drawRoundRect(0, 0, 80, 50, 16);
        else {
            s->graphics().moveTo(0, 0);
            s->graphics().curveTo(40, -30, 80, 0);
            s->graphics().lineTo(40, 50);
        }
        s->setX((i * 53) % 900 + 0.3);
        s->setY((i * 37) % 700 + 0.7);
        s->setRotation(i * 11);
        stage().addChild(s);
        shapes.push_back(s);
    }
    auto text = make<TextField>();
    text->setDefaultTextFormat(TextFormat("Georgia", 24, 0x000000));
    text->setAutoSize(TextFieldAutoSize::Left);
    text->setText("The cat sat on the mat");
    text->setX(280.5);
    text->setY(310.25);
    stage().addChild(text);
    auto glowing = box(600, 400, 90, 50, 0xFFCC00);
    glowing->setFilters({GlowFilter{}});
    stage().addChild(glowing);
    auto hint = make<Shape>();
    hint->graphics().beginFill(0xFFFFFF);
    hint->graphics().drawCircle(0, 0, 15);
    stage().addChild(hint);
    ASSERT_EQ(partialAgainstWhole(), 0);

    auto middle = shapes[20];
    const std::vector<std::pair<const char*, std::function<void(int)>>> animations = {
        {"hint on top",
         [&](int f) {
             hint->setX(300 + f * 3.3);
             hint->setY(320 + f * 1.7);
         }},
        {"shape in the middle", [&](int f) { middle->setRotation(f * 9); }},
        {"hint while a shape under it changes",
         [&](int f) {
             hint->setX(400 + f * 2);
             if (f == 3) shapes[2]->setAlpha(0.5);
         }},
        {"filtered", [&](int f) { glowing->setX(600 + f); }},
        {"text", [&](int f) { text->setText(f % 2 ? "The cat sat" : "The cat sat on the mat"); }},
        {"hint gone and back", [&](int f) { hint->setVisible(f % 3 != 1); }},
    };
    for (const auto& [name, animate] : animations)
        for (int f = 0; f < 6; ++f) {
            animate(f);
            ASSERT_EQ(partialAgainstWhole(), 0) << name << ", frame " << f;
        }
}

// Groups drawn as one image (cached as a bitmap, or filtered) keep their picture between frames
// while nothing in them changes: moved by whole screen pixels (24 design units are 25 here) and
// by fractions, changed inside, nested, switched off. Every frame matches a whole redraw that
// keeps nothing.
TEST_F(DamageTrackerTest, GroupsDrawnAsOneImageShowEveryChangeAndMatchWholeRedraw) {
    stage().addChild(box(0, 0, 1024, 768, 0xDDEEFF));
    auto scene = make<Sprite>();
    scene->setCacheAsBitmap(true);
    auto tilted = make<Shape>();
    tilted->graphics().lineStyle(2, 0x222222);
    tilted->graphics().beginFill(0x3366CC, 0.8);
    tilted->graphics().drawRoundRect(0, 0, 90, 60, 20);
    tilted->setRotation(17);
    tilted->setX(40.3);
    scene->addChild(tilted);
    auto label = make<TextField>();
    label->setText("cat");
    label->setY(70);
    scene->addChild(label);
    auto inner = make<Sprite>();
    inner->addChild(box(0, 0, 30, 30, 0x00AA00));
    inner->setX(120);
    scene->addChild(inner);
    scene->setX(100);
    scene->setY(100);
    stage().addChild(scene);
    auto shadowed = box(500, 300, 80, 50, 0xFFCC00);
    shadowed->setFilters({DropShadowFilter{}});
    stage().addChild(shadowed);
    ASSERT_EQ(partialAgainstWhole(), 0);

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"moved by whole pixels", [&] { scene->setX(124); }},
        {"moved back", [&] { scene->setX(100); }},
        {"moved by a fraction", [&] { scene->setY(100.4); }},
        {"a child moved", [&] { tilted->setX(44); }},
        {"a child's colour", [&] { tilted->setAlpha(0.5); }},
        {"text inside", [&] { label->setText("cats"); }},
        {"a grandchild added", [&] { inner->addChild(box(10, 40, 10, 10, 0xFF0000)); }},
        {"a grandchild's pixels", [&] { as<Shape>(inner->getChildAt(0))->graphics().drawCircle(15, 15, 8); }},
        {"a filter inside", [&] { inner->setFilters({GlowFilter{}}); }},
        {"filtered moved by whole pixels", [&] { shadowed->setX(524); }},
        {"filtered moved by a fraction", [&] { shadowed->setX(524.5); }},
        {"filtered recoloured", [&] { shadowed->setAlpha(0.6); }},
        {"no longer cached", [&] { scene->setCacheAsBitmap(false); }},
        {"cached again", [&] { scene->setCacheAsBitmap(true); }},
        {"nothing", [] {}},
    };
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_EQ(partialAgainstWhole(), 0) << "after: " << name;
    }
}

}  // namespace
