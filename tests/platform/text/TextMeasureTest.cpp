// Measuring with the real fonts of the table.
#include <gtest/gtest.h>

#include "platform/text/TextEngine.h"
#include "platform/text/TextField.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {

class TextMeasureTest : public testing_support::TestRuntime {
protected:
    // Fonts are named by the caller, because this fixture does not register the synthetic face.
    // Left auto size makes the box follow the measured text.
    Ref<TextField> field(const char* font, double size, const char* text) {
        auto f = make<TextField>();
        f->setAutoSize(TextFieldAutoSize::Left);
        f->setDefaultTextFormat(TextFormat(font, size));
        f->setText(text);
        return f;
    }
};

// Unhinted Pango widths of the stand-in fonts as Debian 12 ships them (fonts-dejavu-core 2.37,
// fonts-comic-neue 2.51, fonts-quicksand 0.2016). They change only when a font file does.
TEST_F(TextMeasureTest, WidthsAreTheFontsOwnNumbers) {
    struct Case {
        const char* font;
        const char* text;
        double width, height;
    };
    // Compare the two Georgia rows to get the space on its own: 66.430664 - 56.894531 = 9.536133
    // px at size 30. Bold faces have their own rows because their advances differ from the regular
    // ones.
    const Case cases[] = {
        {"Georgia", "mm", 56.894531, 34.921875},     {"Georgia", "m m", 66.430664, 34.921875},
        {"GeorgiaBold", "mm", 63.486328, 35.244141}, {"ComicSansMS", "mm", 49.619141, 34.5},
        {"VAGzGlimLight", "mm", 54.539062, 37.5},    {"VAGzGlimBold", "mm", 55.320312, 37.5},
    };
    for (const Case& c : cases) {
        auto f = field(c.font, 30, c.text);
        EXPECT_NEAR(f->textWidth(), c.width, 1e-3) << c.font << " " << c.text;
        EXPECT_NEAR(f->textHeight(), c.height, 1e-3) << c.font << " " << c.text;
    }
}

TEST_F(TextMeasureTest, WidthsArePositiveRepeatableAndScaleWithTheSize) {
    for (const char* font : {"Georgia", "GeorgiaItal", "ComicSansMS", "VAGzGlimLight", "VAGzGlimBoldItal"}) {
        for (const char* word : {"a", "cat", "jumped", "Wolf", "o'clock"}) {
            double w30 = field(font, 30, word)->textWidth();
            EXPECT_GT(w30, 0) << font << " " << word;
            // A second, newly made field must give exactly the same number, so there is no
            // tolerance: layout may not depend on what was measured before.
            EXPECT_EQ(field(font, 30, word)->textWidth(), w30) << font << " " << word;
            // No hinting: twice the size is twice the width (to Pango's 1/1024 px per glyph;
            // hinted advances would be off by tenths of a pixel).
            EXPECT_NEAR(field(font, 60, word)->textWidth(), 2 * w30, 0.01) << font << " " << word;
        }
    }
}

TEST_F(TextMeasureTest, AutoSizedFieldIsTextPlusTheGutter) {
    auto f = field("Georgia", 30, "reading");
    EXPECT_DOUBLE_EQ(f->width(), f->textWidth() + 4);
    EXPECT_DOUBLE_EQ(f->height(), f->textHeight() + 4);
    EXPECT_EQ(f->numLines(), 1);
    TextLineMetrics m = f->getLineMetrics(0);
    EXPECT_DOUBLE_EQ(m.x, 2);
    EXPECT_DOUBLE_EQ(m.width, f->textWidth());
    // Without leading, a line's height is its ascent plus its descent; the tolerance just absorbs
    // the rounding of that sum.
    EXPECT_NEAR(m.ascent + m.descent, f->textHeight(), 1e-9);
    EXPECT_GT(m.ascent, m.descent);
}

TEST_F(TextMeasureTest, WrappedRealTextKeepsTheWidthAndGrowsDown) {
    auto f = make<TextField>();
    f->setDefaultTextFormat(TextFormat("Georgia", 20));
    f->setWidth(200);
    f->setWordWrap(true);
    f->setAutoSize(TextFieldAutoSize::Left);
    f->setText("The little wolf walked all the way home through the dark wet wood.");
    EXPECT_DOUBLE_EQ(f->width(), 200);
    ASSERT_GT(f->numLines(), 2);
    // The 200 px box less 2 px of gutter on each side leaves 196 for a line. This bound holds
    // because no single word in the sentence is wider than that.
    for (int i = 0; i < f->numLines(); ++i) EXPECT_LE(f->getLineMetrics(i).width, 196 + 1e-9) << i;
    EXPECT_NEAR(f->height(), f->textHeight() + 4, 1e-9);
    // One font and size throughout means equal line heights, so the total is the line count times
    // the first line's height.
    EXPECT_NEAR(f->textHeight(), f->numLines() * f->getLineMetrics(0).height, 1e-6);
}

TEST_F(TextMeasureTest, MeasureWidthMatchesAFieldsTextWidth) {
    TextFormat fmt("ComicSansMS", 24);
    // Exact equality again: the width measured without a field has to agree with the field's
    // layout to the last bit, or boxes sized from one would not fit the other.
    EXPECT_EQ(TextEngine::instance().measureWidth("Splash!", fmt), field("ComicSansMS", 24, "Splash!")->textWidth());
}

}  // namespace
