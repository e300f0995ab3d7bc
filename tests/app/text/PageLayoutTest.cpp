// Page layout on the synthetic test face (size 20): a word of n characters is 10n + 4 wide and
// 24 high; the word space is 30 - 24 - 1.6 = 4.4; the line step ceil(24 x 1) = 24; a pull close
// takes 20 / (0.24 x 20 + 1) + floor(0.05 x 20) = 4.4483 away; a style tag adds floor(0.2 x 20) = 4.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "SampleBook.h"
#include "app/text/RebusBtn.h"
#include "platform/display/Graphics.h"
#include "platform/text/TextField.h"

namespace {

using namespace engine_test;
using app::TextPage;

constexpr double kSpace = 4.4;
// 0.24 x 20 + 1 is 5.8, and the closing 1 is floor(0.05 x 20), so both constants hold for size 20
// only. The pull (4.4483) and the space (4.4) differ by less than 0.05, so a looser tolerance in
// the position checks could hide one being used for the other.
constexpr double kPull = 20.0 / 5.8 + 1;

class PageLayoutTest : public EngineFixture {
protected:
    // The page of one paragraph, laid out.
    TextPage& layout(const std::string& text, const std::string& attrs = "xPos=\"100\" yPos=\"200\"",
                     const std::string& extra = "") {
        // The page is appended to pages but page(0) is returned, so a test that lays out more than
        // once must clear pages first. ASSERT_TRUE cannot be used in a function that returns a
        // value; after a failed build with no pages, at() throws instead.
        EXPECT_TRUE(build(book(para(text, attrs), extra)));
        return page(0);
    }
    // Finds a word by its shown text. nth counts down only on a match, because && stops before it
    // otherwise: 0 takes the first match, 1 the second.
    static app::WordBtn& word(TextPage& p, const std::string& shown, int nth = 0) {
        for (auto& w : p.word_arr)
            if (w->getTextVal() == shown && nth-- == 0) return *w;
        // The failure is recorded and some word is still returned, so the caller's reference stays
        // valid on a page that has words.
        ADD_FAILURE() << "no word " << shown;
        return *p.word_arr.front();
    }
};

TEST_F(PageLayoutTest, MeasuresOfTheTestFace) {
    TextPage& p = layout("ab");
    EXPECT_DOUBLE_EQ(app::TextUtils::settings.wordSpace, kSpace);
    EXPECT_DOUBLE_EQ(app::TextUtils::settings.lineHeight, 24);
    EXPECT_DOUBLE_EQ(p.word_arr[0]->layoutWidth(), 24);
    EXPECT_DOUBLE_EQ(p.word_arr[0]->btn->x(), 100);
    EXPECT_DOUBLE_EQ(p.word_arr[0]->btn->y(), 200);
}

struct Place {
    const char* name;
    const char* text;
    // Added behind a fixed xPos of 100 and yPos of 200, so it must not name these two again: a
    // repeated attribute is not well-formed XML.
    const char* attrs;
    const char* shown;
    int nth;
    double x, y;
};

// Where one word lands, worked by hand from the numbers above.
const Place kPlaces[] = {
    {"one space", "ab cd", "", "cd", 0, 100 + 24 + kSpace, 200},
    {"two spaces give two word spaces", "ab  cd", "", "cd", 0, 100 + 24 + 2 * kSpace, 200},
    {"a comma is pulled close", "ab, cd", "", ",", 0, 100 + 24 - kPull, 200},
    {"after the comma one space", "ab, cd", "", "cd", 0, 100 + 24 - kPull + 14 + kSpace, 200},
    {"punctuation past the limit stays on the line", "ab cd.", "txtBoxWidth=\"60\"", ".", 0,
     100 + 24 + kSpace + 24 - kPull, 200},
    {"a word past the limit wraps", "ab cd ef", "txtBoxWidth=\"60\"", "ef", 0, 100, 224},
    {"an opening quote goes down with its word", "ab \"cd\"", "txtBoxWidth=\"60\"", "\"", 0, 100, 224},
    {"the word after the moved quote", "ab \"cd\"", "txtBoxWidth=\"60\"", "cd", 0, 100 + 14 - kPull, 224},
    {"an opening quote starts a line itself", "ab \"cd\"", "txtBoxWidth=\"40\"", "\"", 0, 100, 224},
    {"an opening bracket goes down with its word", "ab (cd)", "txtBoxWidth=\"60\"", "(", 0, 100, 224},
    {"the last width entry holds for later lines", "ab cd ef gh", "txtBoxWidth=\"60,30\"", "gh", 0, 100, 248},
    {"indent 45,45: line 1", "ab /_n cd /_n ef", "indent=\"45,45\"", "ab", 0, 145, 200},
    {"indent 45,45: line 2", "ab /_n cd /_n ef", "indent=\"45,45\"", "cd", 0, 145, 224},
    {"indent 45,45: line 3 not indented", "ab /_n cd /_n ef", "indent=\"45,45\"", "ef", 0, 100, 248},
    {"indent only on a line's first word", "ab cd", "indent=\"45\"", "cd", 0, 145 + 24 + kSpace, 200},
    {"a new line at _br", "ab _br cd", "", "cd", 0, 100, 224},
    {"_pShift moves the origin with no line step", "_pShift_630_130 ab cd", "", "ab", 0, 630, 130},
    {"the space after _pShift is skipped", "_pShift_630_130 ab cd", "", "cd", 0, 630 + 24 + kSpace, 130},
    {"_pShift consumes the old line's indent", "_pShift_630_130 ab", "indent=\"45,0\"", "ab", 0, 630, 130},
    {"a style tag adds its gap", "ab _b cd /_b", "", "cd", 0, 100 + 24 - kPull + 4 + kSpace, 200},
    {"a word beginning with j", "jab cd", "", "cd", 0, 100 + 34 + 0.067 * 20 + kSpace, 200},
};

// With txtBoxWidth 60 the right edge is 160. In "ab cd." the stop runs from 147.95 to 161.95 and
// still stays on the line, while in "ab cd ef" the last word would end at 180.8 and wraps. The
// quote in front of cd fits, ending at 142.4, but cd would end at 161.95, so both go down. With
// width 40 the edge is 140 and the quote does not fit by itself.
TEST_F(PageLayoutTest, WordPositions) {
    for (const Place& c : kPlaces) {
        SCOPED_TRACE(c.name);
        pages.clear();
        std::string attrs = std::string("xPos=\"100\" yPos=\"200\" ") + c.attrs;
        TextPage& p = layout(c.text, attrs);
        app::WordBtn& w = word(p, c.shown, c.nth);
        EXPECT_NEAR(w.btn->x(), c.x, 1e-9);
        EXPECT_NEAR(w.btn->y(), c.y, 1e-9);
    }
}

TEST_F(PageLayoutTest, DisplayOrderAndReadButtonPlace) {
    TextPage& p = layout("ab, cd.", "xPos=\"100\" yPos=\"200\" sndFile=\"/ms/t/a.mp3\" sndTime=\"0\"");
    ASSERT_EQ(p.word_arr.size(), 4u);
    ASSERT_EQ(p.readBtn_arr.size(), 1u);
    // Punctuation at the bottom, words on top, the read look above them.
    EXPECT_LT(p.getChildIndex(word(p, ".").btn.get()), p.getChildIndex(word(p, "ab").btn.get()));
    EXPECT_LT(p.getChildIndex(word(p, ",").btn.get()), p.getChildIndex(word(p, "cd").btn.get()));
    EXPECT_EQ(p.getChildIndex(p.readBtn_arr[0]->btn.get()), p.numChildren() - 1);
    // The read button stands 5 px left of the paragraph's xPos, at the same yPos.
    EXPECT_DOUBLE_EQ(p.readBtn_arr[0]->btn->x(), 95);
    EXPECT_DOUBLE_EQ(p.readBtn_arr[0]->btn->y(), 200);
}

TEST_F(PageLayoutTest, StyleAndColourFormats) {
    TextPage& p = layout("ab _i cd /_i _0xFF0000 ef /_0x gh", "xPos=\"0\" yPos=\"0\"", "txtColor=\"0x112233\"");
    // Reads the format of the first character only, which is enough as a word has a single style
    // here.
    auto fmt = [&](const char* s) { return word(p, s).txt->getTextFormat(0, 1); };
    EXPECT_EQ(fmt("ab").font, "TestSerif");
    EXPECT_EQ(fmt("cd").font, "TestSerifItal");
    EXPECT_EQ(fmt("ef").font, "TestSerif");
    EXPECT_EQ(fmt("ef").color, 0xFF0000u);
    EXPECT_EQ(fmt("gh").color, 0x112233u);
}

// The book sets no colour here, so the white after /_0x can only be the page's own. In the test
// above, the same closing tag returns to the colour set for the whole book.
TEST_F(PageLayoutTest, PageColourIsWhereClosingTagsReturn) {
    ASSERT_TRUE(build(
        book("<page txtColor=\"0xFFFFFF\"><paragraph xPos=\"0\" yPos=\"0\">a _0xFF0000 b /_0x c</paragraph></page>")));
    TextPage& p = page(0);
    EXPECT_EQ(word(p, "a").txt->getTextFormat(0, 1).color, 0xFFFFFFu);
    EXPECT_EQ(word(p, "b").txt->getTextFormat(0, 1).color, 0xFF0000u);
    EXPECT_EQ(word(p, "c").txt->getTextFormat(0, 1).color, 0xFFFFFFu);
}

// The shown word keeps its capital, while the symbol name and the sound path are in lower case,
// the sound in a folder named by the first letter.
TEST_F(PageLayoutTest, RebusRaisesItsLineStep) {
    TextPage& p = layout("rebus_Duck /_n ab");
    auto* r = dynamic_cast<app::RebusBtn*>(p.word_arr[0].get());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->getTextVal(), "Duck");
    EXPECT_EQ(r->symbol(), "rebus_duck");
    EXPECT_EQ(r->sndFile, "/ms/words/d/duck.mp3");
    // A stand-in picture of 50 x 50 at 1.6 above the word at half size (44 x 24 -> 22 x 12).
    EXPECT_DOUBLE_EQ(r->layoutWidth(), 80);
    // The picture is 50 x 1.6 = 80 high and the halved word below it 12, which makes 92.
    EXPECT_DOUBLE_EQ(r->layoutHeight(), 92);
    platform::Rectangle pic = r->picture->getBounds(r->btn.get());
    platform::Rectangle txt = r->txt->getBounds(r->btn.get());
    // An 80 px picture whose bottom is at 75 begins 5 px above the button's origin; the word
    // follows directly under it.
    EXPECT_DOUBLE_EQ(pic.bottom(), 75);
    EXPECT_DOUBLE_EQ(txt.top(), 75);
    // The word is centred under the picture: (80 - 22) / 2 = 29.
    EXPECT_DOUBLE_EQ(txt.x, 29);
    // The line step is the rebus's 92 instead of the usual 24, so the next line clears the
    // picture.
    EXPECT_DOUBLE_EQ(word(p, "ab").btn->y(), 200 + 92);
}

TEST_F(PageLayoutTest, SampleBookReadButtons) {
    app::TextUtils::setFontClassCheck(nullptr);
    // The fonts group has to be in place before the build, which looks up the book's own faces.
    ASSERT_TRUE(app_test::addCommonGroup("fonts"));
    ASSERT_TRUE(build(apptext_test::kSampleBook));
    ASSERT_EQ(pages.size(), 3u);
    // Georgia is not the test face: only the structure is checked here.
    TextPage& p1 = page(0);
    ASSERT_EQ(p1.readBtn_arr.size(), 1u);
    // A segment runs from one entry up to, but not including, the next. These five entries make
    // four segments: words 0-4, 5-8, 9-11 and 12-17, and the last entry equals the word count.
    EXPECT_EQ(*p1.readBtn_arr[0]->segments(), (std::vector<int>{0, 5, 9, 12, 18}));
    EXPECT_EQ(p1.word_arr.size(), 18u);
    TextPage& p2 = page(1);
    ASSERT_EQ(p2.readBtn_arr.size(), 1u);
    EXPECT_EQ(*p2.readBtn_arr[0]->segments(), (std::vector<int>{0, 4, 7, 9}));
    // The button does not follow its words: it stays at 195, 100 although the first word is laid
    // out at 630, 130.
    EXPECT_DOUBLE_EQ(p2.readBtn_arr[0]->btn->x(), 195);
    EXPECT_DOUBLE_EQ(p2.readBtn_arr[0]->btn->y(), 100);
    EXPECT_DOUBLE_EQ(p2.word_arr[0]->btn->x(), 630);
    EXPECT_DOUBLE_EQ(p2.word_arr[0]->btn->y(), 130);
    EXPECT_EQ(*page(2).readBtn_arr[0]->segments(), (std::vector<int>{0, 12, 16}));
    // A group of words is one entry in word_arr, so it also counts as one in the segment list.
    EXPECT_EQ(page(2).word_arr[10]->getTextVal(), "ice cream");
    platform::ClassSpace::get().clear();
}

TEST_F(PageLayoutTest, PageLevelReadButtonIsBuiltNotShown) {
    ASSERT_TRUE(
        build(book("<page sndFile=\"/ms/t/page.mp3\" sndTime=\"0\">"
                   "<paragraph xPos=\"0\" yPos=\"0\">One. Two.</paragraph></page>")));
    TextPage& p = page(0);
    ASSERT_EQ(p.readBtn_arr.size(), 1u);
    app::ReadBtn& rb = *p.readBtn_arr[0];
    // The button exists with its place and segments but has no parent, so it is not on the page's
    // display list.
    EXPECT_EQ(rb.btn->parent(), nullptr);
    EXPECT_DOUBLE_EQ(rb.btn->x(), 512);
    EXPECT_DOUBLE_EQ(rb.btn->y(), 700);
    // Punctuation has entries of its own: "One." fills 0 and 1, "Two." fills 2 and 3. The
    // paragraph names no sound, yet the page's button covers its words.
    EXPECT_EQ(*rb.segments(), (std::vector<int>{0, 2, 4}));
}

TEST_F(PageLayoutTest, HighlightBoxesOneLayerPerSegmentOneBoxPerLine) {
    TextPage& p = layout("ab cd ef. gh.", "xPos=\"100\" yPos=\"200\" txtBoxWidth=\"60\" sndFile=\"/ms/t/a.mp3\"");
    // HLreset hands over the segment list and the page that HL works on, so it has to come first.
    // The list here is 0, 4, 6: HL(0) takes ab, cd, ef and the first stop, which wrap onto two
    // lines.
    app::TextHighlight::HLreset(p.readBtn_arr[0]->segments(), &p);
    app::TextHighlight::HL(0);
    platform::Sprite* layer = app::TextHighlight::boxLayer();
    ASSERT_TRUE(layer);
    EXPECT_EQ(p.getChildIndex(layer), 0);
    const auto& figs = layer->graphics().figures();
    ASSERT_EQ(figs.size(), 2u);
    // A word's sprite is its tap box wide: the text plus 1 px each side. pad = floor(20 x 0.15) = 3.
    EXPECT_DOUBLE_EQ(figs[0].rect.x, 100);
    EXPECT_DOUBLE_EQ(figs[0].rect.y, 197);
    EXPECT_DOUBLE_EQ(figs[0].rect.width, 55);  // ceil(128.4 + 26 - 100)
    // The pad is added above the text only: 24 + 3 = 27, from 197 down to 224. The second line's
    // box starts at 221 and so overlaps the first by 3 px.
    EXPECT_DOUBLE_EQ(figs[0].rect.height, 27);
    EXPECT_DOUBLE_EQ(figs[1].rect.y, 221);
    EXPECT_DOUBLE_EQ(figs[1].rect.width, 36);  // ceil(100 + 24 - 4.4483 + 16 - 100)
    EXPECT_TRUE(word(p, "ef").highlighted());
    EXPECT_FALSE(word(p, "gh").highlighted());

    // The next segment untints the first and boxes only itself.
    app::TextHighlight::HL(1);
    EXPECT_FALSE(word(p, "ef").highlighted());
    EXPECT_TRUE(word(p, "gh").highlighted());
    ASSERT_TRUE(app::TextHighlight::boxLayer());
    EXPECT_EQ(app::TextHighlight::boxLayer()->graphics().figures().size(), 1u);

    // The last cue (k = list length - 1) untints and tints nothing; so does a cue past the list.
    for (int k : {2, 5}) {
        // Lights segment 1 again on each pass; otherwise nothing would be tinted and the checks
        // below would pass without HL(k) doing anything.
        app::TextHighlight::HL(1);
        app::TextHighlight::HL(k);
        for (auto& w : p.word_arr) EXPECT_FALSE(w->highlighted());
        EXPECT_EQ(app::TextHighlight::boxLayer(), nullptr);
    }
}

TEST_F(PageLayoutTest, HighlightWithoutBoxesAndEmptySegments) {
    TextPage& p = layout("ab cd.", "xPos=\"0\" yPos=\"0\" sndFile=\"/ms/t/a.mp3\"", "HLbg=\"false\"");
    app::TextHighlight::HLreset(p.readBtn_arr[0]->segments(), &p);
    app::TextHighlight::HL(0);
    EXPECT_TRUE(p.word_arr[0]->highlighted());
    EXPECT_EQ(app::TextHighlight::boxLayer(), nullptr);

    // The list here is 0, 3, so 2 is past its end and clears the tint left by HL(0) before the
    // list is exchanged.
    app::TextHighlight::HL(2);
    // The first segment starts and ends at 0 and holds no word. Boxes are switched on next, so
    // that a missing layer is due to the empty segment and not to the setting.
    auto empty = std::make_shared<std::vector<int>>(std::vector<int>{0, 0, 3});
    app::TextUtils::settings.HLbg = true;
    app::TextHighlight::HLreset(empty, &p);
    app::TextHighlight::HL(0);
    for (auto& w : p.word_arr) EXPECT_FALSE(w->highlighted());
    EXPECT_EQ(app::TextHighlight::boxLayer(), nullptr);
}

TEST_F(PageLayoutTest, PictureCuesStepTheCaptionClip) {
    auto tl = std::make_shared<platform::Timeline>();
    tl->frames(3);
    auto clip = platform::make<platform::MovieClip>(tl);
    // Stopped, so that only the highlight calls move the clip. Frames count from 1: HL(1) shows
    // frame 2, and HL(3), past the three frames, goes back to frame 1.
    clip->stop();
    app::gTextHighlight::setGTextMc(clip.get());
    app::gTextHighlight::HL(1);
    EXPECT_EQ(clip->currentFrame(), 2);
    app::gTextHighlight::HL(3);
    EXPECT_EQ(clip->currentFrame(), 1);
    app::gTextHighlight::HL(2);
    app::gTextHighlight::resetHL();
    EXPECT_EQ(clip->currentFrame(), 1);
    // A read button built without picture cues clears the clip.
    ASSERT_TRUE(build(book(para("ab.", "xPos=\"0\" yPos=\"0\" sndFile=\"/ms/t/a.mp3\""))));
    EXPECT_EQ(app::gTextHighlight::gText_mc(), nullptr);
}

}  // namespace
