// Field arithmetic, worked by hand with the synthetic test face (glyph 0.5 em, space 0.25 em,
// line 1 em).
#include <cmath>

#include <gtest/gtest.h>

#include "TestFace.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

using namespace platform;
using text_test::kFace;

namespace {

class TextFieldTest : public text_test::TextTest {
protected:
    Ref<TextField> field(const std::string& text, double size = 30, TextFieldAutoSize a = TextFieldAutoSize::Left) {
        auto f = make<TextField>();
        f->setDefaultTextFormat(TextFormat(kFace, size));
        f->setAutoSize(a);
        f->setText(text);
        return f;
    }
};

TEST_F(TextFieldTest, AutoSizedOneLineFieldsByHand) {
    struct Case {
        const char* text;
        double size, textWidth, width, height;
    };
    // An auto-sized box is the text plus a 2 px gutter on each side. "m m" at 30 is 15 + 7.5 + 15
    // = 37.5 wide, so its box is 41.5 by 34; "cat" at 20 is 3 * 10 = 30, so its box is 34 by 24.
    // Neighbouring spaces are not collapsed, hence 45 for two of them.
    const Case cases[] = {
        {"mm", 30, 30, 34, 34},  {"m m", 30, 37.5, 41.5, 34}, {"m  m", 30, 45, 49, 34},
        {"cat", 20, 30, 34, 24}, {"", 30, 0, 4, 34},  // an empty field still holds one line
    };
    for (const Case& c : cases) {
        auto f = field(c.text, c.size);
        EXPECT_DOUBLE_EQ(f->textWidth(), c.textWidth) << c.text;
        EXPECT_DOUBLE_EQ(f->width(), c.width) << c.text;
        EXPECT_DOUBLE_EQ(f->height(), c.height) << c.text;
        EXPECT_DOUBLE_EQ(f->textHeight(), c.height - 4) << c.text;
    }
    // The page builder's word space: the gutter cancels out.
    double wordSpace = field("m m")->width() - field("mm")->width() - 0.08 * 30;
    // 41.5 - 34 leaves the 7.5 px space, less 2.4 gives 5.1. The tolerance is there because 0.08 *
    // 30 has no exact binary value.
    EXPECT_NEAR(wordSpace, 5.1, 1e-12);
}

TEST_F(TextFieldTest, WithoutAutoSizeTheBoxStaysAsSet) {
    auto f = field("mmmmmmmm", 30, TextFieldAutoSize::None);
    EXPECT_DOUBLE_EQ(f->width(), 100);
    EXPECT_DOUBLE_EQ(f->height(), 100);
    // Eight glyphs of 15 px overflow the 100 px box: textWidth reports the text as laid out, not
    // cut to the box.
    EXPECT_DOUBLE_EQ(f->textWidth(), 120);
    f->setWidth(250);
    f->setHeight(40);
    EXPECT_DOUBLE_EQ(f->width(), 250);
    EXPECT_DOUBLE_EQ(f->height(), 40);
    EXPECT_DOUBLE_EQ(f->scaleX(), 1);  // the box changed, not the scale
    f->setScaleX(0.5);
    // width() is the size in the parent, box times scale (250 * 0.5), while fieldWidth() is the
    // unscaled box.
    EXPECT_DOUBLE_EQ(f->width(), 125);
    EXPECT_DOUBLE_EQ(f->fieldWidth(), 250);

    // Code that sizes any display object (fitting, layout helpers) reaches the box too.
    DisplayObject& any = *f;
    any.setWidth(60);
    any.setHeight(50);
    // Setting the width through the base class must reach the field's own override. The asked 60
    // px is divided by the scale, so the box becomes 60 / 0.5 = 120 and scaleX stays as it was.
    EXPECT_DOUBLE_EQ(f->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(f->scaleY(), 1);
    EXPECT_DOUBLE_EQ(f->fieldWidth(), 120);
    EXPECT_DOUBLE_EQ(f->fieldHeight(), 50);
    EXPECT_DOUBLE_EQ(any.width(), 60);
    EXPECT_DOUBLE_EQ(any.height(), 50);
}

TEST_F(TextFieldTest, AutoSizeKeepsItsAnchorWhenTheTextChanges) {
    struct Case {
        TextFieldAutoSize mode;
        double scale;
        double xAfterMm, xAfterMmmm;
    };
    // Starts at x 100 with the 100 px box of a new field.
    const Case cases[] = {
        {TextFieldAutoSize::Left, 1, 100, 100},
        {TextFieldAutoSize::Center, 1, 133, 118},      // middle stays at 150
        {TextFieldAutoSize::Right, 1, 166, 136},       // right edge stays at 200
        {TextFieldAutoSize::Center, 0.5, 116.5, 109},  // middle stays at 125 in the parent
    };
    // "mm" needs a 34 px box, 66 less than the first 100: Center moves x by half of that (133),
    // Right by all of it (166). "mmmm" needs 64, 30 more, so x goes back by 15 or 30. The shift is
    // in parent units: at scale 0.5 the 33 px become 16.5, giving 116.5, then 109.
    for (const Case& c : cases) {
        auto f = make<TextField>();
        f->setDefaultTextFormat(TextFormat(kFace, 30));
        f->setX(100);
        f->setScaleX(c.scale);
        f->setAutoSize(c.mode);
        f->setText("mm");
        EXPECT_DOUBLE_EQ(f->x(), c.xAfterMm) << int(c.mode) << " " << c.scale;
        f->setText("mmmm");
        EXPECT_DOUBLE_EQ(f->x(), c.xAfterMmmm) << int(c.mode) << " " << c.scale;
        EXPECT_DOUBLE_EQ(f->fieldWidth(), 64);
    }
}

TEST_F(TextFieldTest, WordWrapBreaksAtSpacesInsideTheGutter) {
    auto f = make<TextField>();
    f->setDefaultTextFormat(TextFormat(kFace, 30));
    f->setWordWrap(true);  // 100 px box: 96 px of text per line
    f->setAutoSize(TextFieldAutoSize::Left);
    f->setText("mmmm mm mmm");
    ASSERT_EQ(f->numLines(), 2);  // "mmmm mm" is 97.5 wide: "mm" goes down
    // The space at the break is not counted in the line's width, or this would be 67.5. The second
    // line takes both remaining words, as 82.5 fits into 96.
    EXPECT_DOUBLE_EQ(f->getLineMetrics(0).width, 60);
    EXPECT_DOUBLE_EQ(f->getLineMetrics(1).width, 30 + 7.5 + 45);
    // With word wrap on, auto size leaves the width alone and fits the height: two lines of 30
    // plus the gutter give 64. Switching wrap off lays the text out again on one line, and the
    // width then follows the text.
    EXPECT_DOUBLE_EQ(f->width(), 100);
    EXPECT_DOUBLE_EQ(f->height(), 64);
    f->setWordWrap(false);
    EXPECT_EQ(f->numLines(), 1);
    EXPECT_DOUBLE_EQ(f->width(), 60 + 7.5 + 30 + 7.5 + 45 + 4);
}

TEST_F(TextFieldTest, LineBreaksLeadingSpacingAndIndent) {
    auto f = field("mm\nmmmm");
    EXPECT_EQ(f->numLines(), 2);
    EXPECT_DOUBLE_EQ(f->textWidth(), 60);
    EXPECT_DOUBLE_EQ(f->textHeight(), 60);

    // A TextFormat carries just the fields that are set; the others leave the text's font, size
    // and colour as they are.
    TextFormat extra;
    extra.leading = 5;
    extra.letterSpacing = 2;
    extra.indent = 10;
    f->setTextFormat(extra);
    EXPECT_DOUBLE_EQ(f->getLineMetrics(0).height, 35);
    // Leading is added to the last line too, so two lines make 2 * (30 + 5) = 70.
    EXPECT_DOUBLE_EQ(f->textHeight(), 70);
    EXPECT_DOUBLE_EQ(f->getLineMetrics(0).width, 32);  // 2 glyphs + one gap
    EXPECT_DOUBLE_EQ(f->getLineMetrics(1).width, 66);
    EXPECT_DOUBLE_EQ(f->getLineMetrics(1).x, 2 + 10);  // each paragraph's first line is indented
    // The indent counts towards textWidth: 10 plus the wider line, which is 4 * 15 glyph px and
    // three gaps of 2, so 66.
    EXPECT_DOUBLE_EQ(f->textWidth(), 76);
}

TEST_F(TextFieldTest, AlignmentPlacesLinesInAFixedBox) {
    struct Case {
        TextAlign align;
        double x;
    };
    // The line is 30 wide in the 96 px between the gutters: Center gives 2 + (96 - 30) / 2 = 35
    // and Right 100 - 2 - 30 = 68. A lone line is the last of its paragraph, so Justify leaves it
    // at the left and does not stretch it.
    const Case cases[] = {
        {TextAlign::Left, 2}, {TextAlign::Center, 35}, {TextAlign::Right, 68}, {TextAlign::Justify, 2}};
    for (const Case& c : cases) {
        auto f = field("mm", 30, TextFieldAutoSize::None);
        TextFormat a;
        a.align = c.align;
        f->setTextFormat(a);
        EXPECT_DOUBLE_EQ(f->getLineMetrics(0).x, c.x) << textAlignName(c.align);
        EXPECT_DOUBLE_EQ(f->x(), 0);
    }
    auto margins = field("mm", 30, TextFieldAutoSize::None);
    TextFormat m;
    m.leftMargin = 10;
    m.rightMargin = 20;
    m.align = TextAlign::Right;
    margins->setTextFormat(m);
    EXPECT_DOUBLE_EQ(margins->getLineMetrics(0).x, 100 - 2 - 20 - 30);
    EXPECT_EQ(margins->getLineMetrics(5).width, 0);  // no such line
}

TEST_F(TextFieldTest, RangeFormatsChangeOnlyTheirCharacters) {
    auto f = field("a cat sat");
    TextFormat red;
    red.color = 0xCC0000;
    // Ranges are half open: 2 to 5 covers "cat" and splits the text into runs [0, 2), [2, 5) and
    // [5, 9).
    f->setTextFormat(red, 2, 5);
    EXPECT_EQ(f->runs().size(), 3u);
    EXPECT_EQ(f->getTextFormat(2, 5).color, 0xCC0000u);
    EXPECT_EQ(f->getTextFormat(4).color, 0xCC0000u);
    EXPECT_EQ(f->getTextFormat(5).color, 0u);
    TextFormat whole = f->getTextFormat();
    EXPECT_FALSE(whole.color);  // differs across the text
    EXPECT_EQ(whole.size, 30);
    EXPECT_EQ(whole.font, kFace);

    // One character (end -1), then the same colour next to it merges the runs.
    f->setTextFormat(red, 5);
    // Without merging there would be four runs here. The red run has grown to [2, 6), and the rest
    // starts at 6.
    EXPECT_EQ(f->runs().size(), 3u);
    EXPECT_EQ(f->runs()[1].end, 6u);
    TextFormat black;
    black.color = 0;
    f->setTextFormat(black);
    EXPECT_EQ(f->runs().size(), 1u);

    // Out of range: clamped or nothing.
    f->setTextFormat(red, 50, 60);
    EXPECT_EQ(f->runs().size(), 1u);
    f->setTextFormat(red, 7, 100);
    EXPECT_EQ(f->getTextFormat(7, 9).color, 0xCC0000u);
    // An end before the start selects nothing, so character 3 keeps its black.
    f->setTextFormat(red, 4, 2);
    EXPECT_EQ(f->getTextFormat(3).color, 0u);
}

TEST_F(TextFieldTest, ARangeInABiggerSizeWidensAndHeightensTheLine) {
    auto f = field("mm");
    TextFormat big;
    big.size = 60;
    f->setTextFormat(big, 1);
    // Just the second glyph is at 60, so the widths add up per run. The line's height and ascent
    // come from its tallest run: 60 and 0.8 * 60 = 48.
    EXPECT_DOUBLE_EQ(f->textWidth(), 15 + 30);
    EXPECT_DOUBLE_EQ(f->textHeight(), 60);
    EXPECT_DOUBLE_EQ(f->getLineMetrics(0).ascent, 48);
}

TEST_F(TextFieldTest, IndexesCountCharactersNotBytes) {
    auto f = field("h\xC3\xA9llo \xF0\x9F\x90\xBA!");  // "héllo 🐺!"
    EXPECT_EQ(f->length(), 8u);
    EXPECT_DOUBLE_EQ(f->textWidth(), 7 * 15 + 7.5);
    TextFormat red;
    red.color = 0xFF0000;
    f->setTextFormat(red, 1);
    EXPECT_EQ(f->getTextFormat(1).color, 0xFF0000u);
    EXPECT_EQ(f->getTextFormat(2).color, 0u);
    // Index 6 is the four-byte wolf. Counted in bytes it would be the space, since the accented
    // letter before it takes two bytes.
    f->setTextFormat(red, 6);
    EXPECT_EQ(f->getTextFormat(6).color, 0xFF0000u);
    EXPECT_EQ(f->getTextFormat(7).color, 0u);
}

TEST_F(TextFieldTest, NewTextTakesTheDefaultFormat) {
    auto f = field("one");
    TextFormat red;
    red.color = 0xFF0000;
    f->setTextFormat(red);
    f->setText("two");  // a format set on old text does not stay
    EXPECT_EQ(f->textColor(), 0u);

    TextFormat bigger;
    bigger.size = 40;
    f->setDefaultTextFormat(bigger);
    // Changing the default format does not touch text already in the field, whereas setTextColor
    // below recolours that text and also the default used by the next setText.
    EXPECT_EQ(f->getTextFormat().size, 30);  // the text already there keeps its size
    f->setText("three");
    EXPECT_EQ(f->getTextFormat().size, 40);
    EXPECT_EQ(f->getTextFormat().font, kFace);  // default fields not given are kept

    f->setTextColor(0x00AA00);
    EXPECT_EQ(f->getTextFormat().color, 0x00AA00u);
    f->setText("four");
    EXPECT_EQ(f->textColor(), 0x00AA00u);
    f->appendText("ty");
    EXPECT_EQ(f->text(), "fourty");
    // Appended text has the same format as the text before it, so both form one run. At size 40
    // each of the six glyphs is 20 px wide.
    EXPECT_EQ(f->runs().size(), 1u);
    EXPECT_DOUBLE_EQ(f->textWidth(), 6 * 20);
}

TEST_F(TextFieldTest, AnEmptyFieldTakesItsFormatForItsOneLine) {
    auto f = make<TextField>();
    f->setAutoSize(TextFieldAutoSize::Left);
    f->setDefaultTextFormat(TextFormat(kFace, 50));
    EXPECT_DOUBLE_EQ(f->height(), 54);
    EXPECT_DOUBLE_EQ(f->width(), 4);
}

TEST_F(TextFieldTest, MalformedTextIsRepairedAndTraced) {
    // The explicit length of 5 keeps the zero byte, at which a plain C string would end. The
    // literal is split after \xFF because a hex escape would otherwise swallow the following b.
    auto f =
        field(std::string("a\xFF"
                          "b\0c",
                          5));
    EXPECT_EQ(f->text(),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD"
              "c");
    // The bad byte and the zero byte each became one U+FFFD, three bytes long but a single
    // character.
    EXPECT_EQ(f->length(), 5u);
    EXPECT_TRUE(traced("not valid UTF-8"));
}

TEST_F(TextFieldTest, NumbersThatWouldPoisonTheLayoutAreDropped) {
    auto f = field("mm");
    TextFormat bad;
    bad.size = std::nan("");
    bad.leading = INFINITY;
    bad.letterSpacing = -INFINITY;
    f->setTextFormat(bad);
    // The same bad values must not get in through the default format either, where later text
    // would pick them up.
    f->setDefaultTextFormat(bad);
    EXPECT_DOUBLE_EQ(f->width(), 34);
    EXPECT_DOUBLE_EQ(f->height(), 34);
    TextFormat tiny;
    tiny.size = -5;
    f->setTextFormat(tiny);
    // A finite size below the minimum is raised to 1, unlike the NaN above, which leaves the old
    // size in place. Two glyphs of 0.5 px then give a width of 1.
    EXPECT_EQ(f->getTextFormat().size, 1);
    EXPECT_DOUBLE_EQ(f->textWidth(), 1);
}

TEST_F(TextFieldTest, TheBoxIsWhatTheFieldCoversAndHits) {
    auto parent = make<Sprite>();
    auto f = field("mm");
    f->setX(10);
    f->setY(20);
    parent->addChild(f);
    EXPECT_EQ(f->getBounds(parent.get()), (Rectangle{10, 20, 34, 34}));
    EXPECT_EQ(parent->getBounds(parent.get()), (Rectangle{10, 20, 34, 34}));
    // The point is in the field's own coordinates and counts even in the gutter, where there is no
    // glyph: the whole 34 px box is hit, and 34.5 lies just past it.
    EXPECT_TRUE(f->hitTestContent(33, 1));
    EXPECT_FALSE(f->hitTestContent(34.5, 1));
    EXPECT_TRUE(f->mouseEnabled());
    EXPECT_TRUE(f->interactive());
    EXPECT_TRUE(f->selectable());
    EXPECT_FALSE(f->embedFonts());
    EXPECT_STREQ(f->kind(), "TextField");
}

TEST_F(TextFieldTest, NamesFromMovieFiles) {
    EXPECT_EQ(autoSizeFromName("center"), TextFieldAutoSize::Center);
    EXPECT_EQ(autoSizeFromName("none"), TextFieldAutoSize::None);
    // An unknown name gives an empty optional and not some default mode, so a caller has to handle
    // it. Names must also match in case, as "Left" shows.
    EXPECT_FALSE(autoSizeFromName("middle"));
    EXPECT_EQ(textAlignFromName("justify"), TextAlign::Justify);
    EXPECT_FALSE(textAlignFromName("Left"));
}

}  // namespace
