/*
 * Checks the small display helpers: colour transforms, coordinate conversion, walks over a display
 * tree, text field creation and filters. Each test builds its own objects, calls the static
 * helpers on them and reads the result back from the object. Several steps inside a test build on
 * the state left by the step before, so their order matters.
 */
#include <gtest/gtest.h>

#include "KitFixture.h"
#include "app/core/Conversions.h"
#include "app/core/DisplayInfo.h"
#include "app/core/Filters.h"
#include "app/core/Txt.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "platform/timeline/MovieClip.h"

using namespace platform;
using app::Conversions;
using app::DisplayInfo;
using app::Txt;

namespace {

class DisplayUtilsTest : public testing_support::KitFixture {
protected:
    // Several frames are needed so that a walk can be seen to keep or to move the current frame.
    Ref<MovieClip> clip(const std::string& name, int frames = 5) {
        auto t = std::make_shared<Timeline>();
        t->frames(frames);
        auto mc = make<MovieClip>(t);
        mc->setName(name);
        return mc;
    }
};

TEST_F(DisplayUtilsTest, SetRGBMixesTheColourAndKeepsAlpha) {
    auto s = make<Sprite>();
    ColorTransform start;
    start.alphaMultiplier = 0.5;
    s->setColorTransform(start);

    // A full tint sets the colour multipliers to 0 and puts the colour in the offsets; the alpha
    // of 0.5 set above must survive.
    Conversions::setRGB(*s, 0x0066FF);
    EXPECT_EQ(s->colorTransform().redMultiplier, 0);
    EXPECT_EQ(s->colorTransform().color(), 0x0066FFu);
    EXPECT_EQ(s->colorTransform().alphaMultiplier, 0.5);

    // At half strength the multipliers are 1 - 0.5 and the offsets half the colour: 255 gives
    // 127.5 and 128 gives 64. The red multiplier goes from 0 to 0.5, so the new tint replaces the
    // old one and is not laid over it.
    Conversions::setRGB(*s, 0xFF8000, 0.5);
    const ColorTransform& c = s->colorTransform();
    EXPECT_EQ(c.redMultiplier, 0.5);
    EXPECT_EQ(c.blueMultiplier, 0.5);
    EXPECT_EQ(c.redOffset, 127.5);
    EXPECT_EQ(c.greenOffset, 64);
    EXPECT_EQ(c.blueOffset, 0);
    EXPECT_EQ(c.alphaMultiplier, 0.5);

    Conversions::setTransform(*s, {.rm = 0.2, .ao = -10});
    EXPECT_EQ(s->colorTransform().redMultiplier, 0.2);
    EXPECT_EQ(s->colorTransform().alphaOffset, -10);
    Conversions::resetTransform(*s);
    EXPECT_TRUE(s->colorTransform().isIdentity());
}

TEST_F(DisplayUtilsTest, StageAndLocalCoordinates) {
    auto outer = make<Sprite>();
    outer->setX(100);
    outer->setY(50);
    outer->setScale(2);
    auto inner = make<Sprite>();
    inner->setX(10);
    inner->setY(5);
    outer->addChild(inner);
    stage().addChild(outer);
    // The outer scale applies to the inner position: 100 + 2 * 10 = 120 and 50 + 2 * 5 = 60.
    EXPECT_EQ(Conversions::local_to_global(*inner), (Point{120, 60}));
    // The way back undoes both levels: (140 - 100) / 2 - 10 = 10 and (80 - 50) / 2 - 5 = 10.
    EXPECT_EQ(Conversions::global_to_local(*inner, {140, 80}), (Point{10, 10}));
}

TEST_F(DisplayUtilsTest, TreeWalksReachClipsInsidePlainContainers) {
    // root clip > sprite > clip > clip, plus a childless sprite and a childless clip.
    auto root = clip("root");
    auto holder = make<Sprite>();
    auto mid = clip("mid");
    auto leaf = clip("leaf");
    auto lone = clip("lone");
    root->addChild(holder);
    holder->addChild(mid);
    mid->addChild(leaf);
    root->addChild(make<Sprite>());
    root->addChild(lone);
    // Frame 3 is neither the first nor the last, so stopping in place and going back to frame 1
    // give different results.
    for (auto* mc : {root.get(), mid.get(), leaf.get(), lone.get()}) mc->gotoAndPlay(3);

    DisplayInfo::stopAll(*root);
    for (auto* mc : {root.get(), mid.get(), leaf.get(), lone.get()}) {
        EXPECT_FALSE(mc->isPlaying()) << mc->name();
        EXPECT_EQ(mc->currentFrame(), 3);
    }
    // Sets the clips playing again; without this, the stopped state checked after stopAtFrame1
    // could be left over from stopAll.
    DisplayInfo::playClips(*root);
    for (auto* mc : {root.get(), mid.get(), leaf.get(), lone.get()}) EXPECT_TRUE(mc->isPlaying()) << mc->name();
    DisplayInfo::stopAtFrame1(*root);
    for (auto* mc : {root.get(), mid.get(), leaf.get(), lone.get()}) {
        EXPECT_FALSE(mc->isPlaying()) << mc->name();
        EXPECT_EQ(mc->currentFrame(), 1) << mc->name();
    }
    // A plain sprite at the top is walked too.
    auto top = make<Sprite>();
    auto c = clip("c");
    top->addChild(c);
    DisplayInfo::stopAll(*top);
    EXPECT_FALSE(c->isPlaying());
}

TEST_F(DisplayUtilsTest, DebugListingAndInstanceSearch) {
    auto root = make<Sprite>();
    auto a = clip("a");
    // The class name set here is what the listing and the search show between the brackets.
    a->setClassName("NavGloss");
    auto b = make<Sprite>();
    b->setName("b");
    root->addChild(b);
    b->addChild(a);
    DisplayInfo::traceChildren(*root);
    EXPECT_TRUE(traced("b [object Sprite]"));
    // One level deeper in the tree adds five spaces.
    EXPECT_TRUE(traced("     a [object NavGloss]"));
    // The search goes below the direct children and returns the instance name; with no match it
    // returns an empty string.
    EXPECT_EQ(DisplayInfo::getInstance(*root, "[object NavGloss]"), "a");
    EXPECT_EQ(DisplayInfo::getInstance(*root, "[object Nope]"), "");
}

TEST_F(DisplayUtilsTest, CreateTextSizing) {
    TextFormat f = Txt::setFormat("DejaVu Sans", 20, 0x203040);
    EXPECT_EQ(f.color, 0x203040u);

    app::TextProps wide;
    wide.autoWidth = true;
    wide.x = 30;
    wide.name = "word_txt";
    auto t = Txt::CreateText("Hello there", f, wide);
    // With autoWidth the width is measured once, as the text width plus 2, and the field's own
    // sizing stays off.
    EXPECT_NEAR(t->fieldWidth(), Txt::autoW(f, "Hello there"), 1e-9);
    EXPECT_NEAR(t->fieldWidth(), t->textWidth() + 2, 1e-9);
    EXPECT_EQ(t->fieldHeight(), 30);  // size + 10
    EXPECT_EQ(t->autoSize(), TextFieldAutoSize::None);
    EXPECT_EQ(t->x(), 30);
    EXPECT_EQ(t->name(), "word_txt");
    EXPECT_FALSE(t->selectable());
    EXPECT_FALSE(t->mouseEnabled());
    EXPECT_TRUE(t->embedFonts());
    EXPECT_EQ(t->antiAliasType(), "advanced");
    EXPECT_EQ(t->gridFitType(), "subpixel");
    EXPECT_EQ(t->text(), "Hello there");

    // Without autoWidth the field sizes itself with the alignment (left by default).
    auto l = Txt::CreateText("Hi", f);
    EXPECT_EQ(l->autoSize(), TextFieldAutoSize::Left);
    app::TextProps centred;
    centred.autoAlign = "center";
    centred.height = 44;
    auto c = Txt::CreateText("Hi", f, centred);
    EXPECT_EQ(c->autoSize(), TextFieldAutoSize::Center);
    app::TextProps none;
    none.autoAlign = "none";
    none.height = 44;
    none.width = 200;
    auto n = Txt::CreateText("Hi", f, none);
    // With "none" the field does not size itself, so the given width and height hold exactly.
    EXPECT_EQ(n->autoSize(), TextFieldAutoSize::None);
    EXPECT_EQ(n->fieldHeight(), 44);
    EXPECT_EQ(n->fieldWidth(), 200);

    EXPECT_EQ(Txt::capitalize("zabrel reads"), "Zabrel reads");
    // Empty text has no first letter to raise and comes back empty.
    EXPECT_EQ(Txt::capitalize(""), "");
}

TEST_F(DisplayUtilsTest, DropShadowReplacesTheFilters) {
    auto s = make<Sprite>();
    // Puts a filter on first, so that a count of 1 after the shadow proves replacement and not
    // adding.
    app::Filters::blackAndWhite(*s);
    app::Filters::dropShadow(*s, {.distance = 3, .angle = 90, .color = 0x333333, .alpha = 0.6, .blurX = 3, .blurY = 3});
    ASSERT_EQ(s->filters().size(), 1u);
    auto* d = std::get_if<DropShadowFilter>(&s->filters()[0]);
    // get_if gives null for any other kind of filter, so the test must stop here before d is read.
    ASSERT_TRUE(d);
    EXPECT_EQ(d->distance, 3);
    EXPECT_EQ(d->angle, 90);
    EXPECT_EQ(d->color, 0x333333u);
    EXPECT_EQ(d->alpha, 0.6);
    EXPECT_EQ(d->quality, 3);
    EXPECT_FALSE(d->inner || d->knockout || d->hideObject);
    // Neutral adjustments leave colours as they are.
    app::Filters::adjustColors(*s, 0, 0, 0, 0);
    // Index 0 now holds the matrix, so this call too has replaced the filter that was there.
    auto* m = std::get_if<ColorMatrixFilter>(&s->filters()[0]);
    ASSERT_TRUE(m);
    // A default matrix filter is the neutral one; its 20 values are 4 rows of 5. The adjusted
    // values are compared with a tolerance because they are calculated.
    for (int i = 0; i < 20; ++i) EXPECT_NEAR(m->matrix[i], ColorMatrixFilter{}.matrix[i], 1e-9) << i;
    app::Filters::removeFilter(*s);
    EXPECT_TRUE(s->filters().empty());
}

}  // namespace
