// Drawing fields into cairo image surfaces and reading the pixels back.
#include <functional>
#include <vector>

#include <cairo.h>
#include <gtest/gtest.h>

#include "TestFace.h"
#include "platform/text/TextRenderer.h"

using namespace platform;
using text_test::kFace;

namespace {

// A copy of a drawn surface's pixels in row order, without padding, so it can be read after the
// surface is gone. at() does not check its arguments; any() clamps its columns to the image and is
// false for an empty range.
struct Image {
    int w, h;
    std::vector<std::uint32_t> px;  // ARGB, premultiplied
    std::uint32_t at(int x, int y) const { return px[y * w + x]; }
    static int r(std::uint32_t p) { return (p >> 16) & 0xFF; }
    static int g(std::uint32_t p) { return (p >> 8) & 0xFF; }
    static int b(std::uint32_t p) { return p & 0xFF; }
    static int a(std::uint32_t p) { return p >> 24; }
    // Columns [x0, x1) with any ink matching pred.
    bool any(int x0, int x1, const std::function<bool(std::uint32_t)>& pred) const {
        for (int y = 0; y < h; ++y)
            for (int x = std::max(0, x0); x < std::min(w, x1); ++x)
                if (pred(at(x, y))) return true;
        return false;
    }
    int maxAlpha() const {
        int m = 0;
        for (auto p : px) m = std::max(m, a(p));
        return m;
    }
};

// Draws the field at the origin of a new, fully transparent surface, so whatever alpha is found
// afterwards came from the renderer.
Image draw(const TextField& f, const ColorTransform& ct = {}, int w = 200, int h = 60) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    TextRenderer::draw(cr, f, ct);
    cairo_destroy(cr);
    // Cairo requires a flush before the pixel memory is read directly, since drawing may still be
    // pending.
    cairo_surface_flush(s);
    Image img{w, h, std::vector<std::uint32_t>(std::size_t(w) * h)};
    int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    // Rows are found by the stride in bytes, which cairo may make larger than w * 4. The copy has
    // to be complete before the surface is destroyed, as that frees data.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.px[y * w + x] = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
    cairo_surface_destroy(s);
    return img;
}

class TextRendererTest : public text_test::TextTest {
protected:
    Ref<TextField> field(const char* font, const char* text, double size = 30) {
        auto f = make<TextField>();
        f->setAutoSize(TextFieldAutoSize::Left);
        f->setDefaultTextFormat(TextFormat(font, size));
        f->setText(text);
        return f;
    }
};

bool ink(std::uint32_t p) { return Image::a(p) > 128; }
// Pixels are premultiplied, so a half-covered edge of red text has a lower red value too. At alpha
// 140 it reads about 140 red: too weak for reddish, yet too red for darkInk, so soft edges do not
// count as the wrong colour.
bool reddish(std::uint32_t p) { return Image::a(p) > 128 && Image::r(p) > 150 && Image::g(p) < 60 && Image::b(p) < 60; }
bool darkInk(std::uint32_t p) { return Image::a(p) > 128 && Image::r(p) < 60 && Image::g(p) < 60 && Image::b(p) < 60; }
bool bluish(std::uint32_t p) { return Image::a(p) > 128 && Image::b(p) > 150 && Image::r(p) < 60 && Image::g(p) < 60; }

TEST_F(TextRendererTest, InkStaysInsideTheMeasuredText) {
    auto f = field("Georgia", "Wolf");
    Image img = draw(*f);
    EXPECT_TRUE(img.any(0, img.w, darkInk));
    // Two spare pixels past the measured end allow for the truncation to int and for soft glyph
    // edges.
    int right = static_cast<int>(f->getLineMetrics(0).x + f->textWidth()) + 2;
    EXPECT_FALSE(img.any(right, img.w, ink));
    EXPECT_FALSE(img.any(0, 1, ink));
}

TEST_F(TextRendererTest, AColouredRangeDrawsOnlyItsWordInThatColour) {
    auto f = field("Georgia", "cat  dog");
    TextFormat red;
    red.color = 0xFF0000;
    // Characters 0 to 2 are "cat", 3 and 4 the spaces, and 5 to 7 "dog".
    f->setTextFormat(red, 5, 8);
    Image img = draw(*f);
    double split = 2 + f->textWidth() / 2;  // the two spaces sit in the middle
    EXPECT_TRUE(img.any(0, int(split), darkInk));
    EXPECT_FALSE(img.any(0, int(split), reddish));
    EXPECT_TRUE(img.any(int(split), img.w, reddish));
    EXPECT_FALSE(img.any(int(split), img.w, darkInk));
}

TEST_F(TextRendererTest, AColourTransformTintsEveryRun) {
    ColorTransform tint;
    tint.setColor(0x0000FF);
    // Both a field of one colour and one with two runs are drawn, so a tint applied to the first
    // run alone would leave red pixels behind.
    for (bool twoColours : {false, true}) {
        auto f = field("Georgia", "cat dog");
        if (twoColours) {
            TextFormat red;
            red.color = 0xFF0000;
            f->setTextFormat(red, 4, 7);
        }
        Image img = draw(*f, tint);
        EXPECT_TRUE(img.any(0, img.w, bluish)) << twoColours;
        EXPECT_FALSE(img.any(0, img.w, reddish)) << twoColours;
        EXPECT_FALSE(img.any(0, img.w, darkInk)) << twoColours;
        // Drawing untinted again gives the field's own colours back.
        EXPECT_EQ(draw(*f).any(0, img.w, reddish), twoColours);
    }
}

TEST_F(TextRendererTest, AlphaOfTheTransformFadesTheText) {
    ColorTransform half;
    half.alphaMultiplier = 0.5;
    for (bool twoColours : {false, true}) {
        auto f = field("Georgia", "Hill");
        if (twoColours) {
            TextFormat red;
            red.color = 0xFF0000;
            f->setTextFormat(red, 0, 1);
        }
        int full = draw(*f).maxAlpha();
        int faded = draw(*f, half).maxAlpha();
        EXPECT_GE(full, 250) << twoColours;
        // Half of 255 is 127.5. The strongest pixel is compared because it lies fully inside a
        // glyph, where coverage does not lower the alpha any further.
        EXPECT_NEAR(faded, 128, 3) << twoColours;
    }
}

TEST_F(TextRendererTest, TextIsClippedToTheBox) {
    auto f = field("Georgia", "wide wide wide");
    f->setAutoSize(TextFieldAutoSize::None);
    f->setWidth(40);
    Image img = draw(*f);
    EXPECT_TRUE(img.any(0, 40, ink));
    // This looks for alpha above 0 and not for ink(), so even a faint edge pixel beyond column 40
    // fails.
    EXPECT_FALSE(img.any(40, img.w, [](std::uint32_t p) { return Image::a(p) > 0; }));
}

TEST_F(TextRendererTest, ItalicFacesDrawDifferentInk) {
    // Same advances, different glyphs: the italic (or slanted) face must reach the pixels.
    for (auto [upright, italic] : {std::pair{"Georgia", "GeorgiaItal"},
                                   {"VAGzGlimLight", "VAGzGlimItal"},
                                   {"VAGzGlimBold", "VAGzGlimBoldItal"}}) {
        Image a = draw(*field(upright, "Hill"));
        Image b = draw(*field(italic, "Hill"));
        EXPECT_NE(a.px, b.px) << italic;
    }
}

// Leftmost and rightmost inked columns within rows [y0, y1); -1 when none.
std::pair<int, int> inkColumns(const Image& img, int y0, int y1) {
    int l = -1, r = -1;
    for (int y = std::max(0, y0); y < std::min(img.h, y1); ++y)
        for (int x = 0; x < img.w; ++x)
            if (Image::a(img.at(x, y)) > 100) {
                // The first inked pixel sets l whatever its column; after that l can just shrink
                // and r just grow, over all rows of the band.
                if (l < 0 || x < l) l = x;
                r = std::max(r, x);
            }
    return {l, r};
}

TEST_F(TextRendererTest, LinesAreDrawnWhereTheyWereMeasured) {
    struct Case {
        TextAlign align;
        double indent;
    };
    for (Case c : {Case{TextAlign::Left, 0}, Case{TextAlign::Center, 0}, Case{TextAlign::Right, 0},
                   Case{TextAlign::Left, 30}, Case{TextAlign::Justify, 0}}) {
        auto f = make<TextField>();
        TextFormat fmt("Georgia", 20);
        fmt.align = c.align;
        fmt.indent = c.indent;
        f->setDefaultTextFormat(fmt);
        // The box is smaller than the 200 px image, so text placed too far right shows up as wrong
        // columns or missing ink and is not simply lost at the image's edge. Its text area is 190
        // - 4 = 186 px wide.
        f->setWidth(190);
        f->setHeight(120);
        f->setWordWrap(true);
        f->setText("Hello little wolf, come home now");
        ASSERT_GE(f->numLines(), 2) << textAlignName(c.align);
        Image img = draw(*f, {}, 200, 120);
        double top = f->textTop();
        for (int i = 0; i < f->numLines(); ++i) {
            TextLineMetrics m = f->getLineMetrics(i);
            // The band ends at the baseline, which keeps descenders out, and starts 2 px down to
            // miss ink hanging from the line above. Moving top by each line's height then checks
            // the measured line positions as well.
            auto [l, r] = inkColumns(img, int(top + 2), int(top + m.ascent));
            ASSERT_GE(l, 0) << textAlignName(c.align) << " line " << i;
            // Glyph ink sits inside the advance box give or take a side bearing.
            EXPECT_NEAR(l, m.x, 3) << textAlignName(c.align) << " line " << i;
            EXPECT_NEAR(r, m.x + m.width, 4) << textAlignName(c.align) << " line " << i;
            top += m.height;
        }
        // After the loop top is the bottom of the last line, and nothing may be drawn below it.
        EXPECT_EQ(inkColumns(img, int(top + 1), img.h).first, -1) << textAlignName(c.align);
        if (c.align == TextAlign::Justify) {
            EXPECT_NEAR(f->getLineMetrics(0).width, 186, 0.01);  // stretched to the box less its gutter
        }
    }
}

TEST_F(TextRendererTest, TestFaceDrawsABoxPerCharacter) {
    auto f = field(kFace, "m m");
    TextFormat red;
    red.color = 0xFF0000;
    f->setTextFormat(red, 2);
    Image img = draw(*f);
    // Glyph boxes are the middle 80 % of each 15 px advance, from the baseline up 24 px.
    int baseline = 2 + 24;
    // The first box spans x 3.5 to 15.5 and rows 2 to 25. The two points, (4, 25) and (14, 3), sit
    // near opposite corners, so a box that is too small or shifted misses one of them.
    EXPECT_TRUE(darkInk(img.at(2 + 2, baseline - 1)));
    EXPECT_TRUE(darkInk(img.at(2 + 12, baseline - 23)));
    EXPECT_EQ(Image::a(img.at(2 + 16, baseline - 10)), 0);  // the space
    // The second glyph starts at 2 + 15 + 7.5 = 24.5 and its box at 26, so this is the first
    // column wholly inside it.
    EXPECT_TRUE(reddish(img.at(2 + 22 + 2, baseline - 5)));
    EXPECT_EQ(Image::a(img.at(2 + 5, baseline + 2)), 0);  // below the baseline
}

}  // namespace
