/*
 * Checks how PageSegmenter::build turns a page into tokens, numbers the words among them and lists
 * the word counts at which segments break. Two neighbouring entries bound one segment, the second
 * exclusive: 0, 5, 9 means words 0 to 4 and 5 to 8. The result depends on the global text
 * settings, so the fixture loads the sample book's first, and a test that needs others loads them
 * before it builds.
 */
#include <gtest/gtest.h>

#include "SampleBook.h"
#include "TextFixture.h"
#include "app/text/BookText.h"
#include "app/text/PageSegmenter.h"

using app::BookPage;
using app::BookParagraph;
using app::PageSegmenter;
using app::PageTokens;

namespace {

class SegmentTest : public apptext_test::TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        auto b = app::BookText::parse(apptext_test::kSampleBook);
        ASSERT_TRUE(b);
        book = *b;
        // These settings also hold for the tests with made-up pages: "Mr" is an abbreviation and
        // manual breaks are off unless a test loads its own.
        ASSERT_TRUE(app::TextUtils::setGlobal(book.settings, std::nullopt));
    }
    // One page of narrated paragraphs (or of silent ones for a null sound).
    static BookPage page(std::vector<std::pair<std::string, bool>> paragraphs) {
        BookPage p;
        for (const auto& [text, sound] : paragraphs) {
            BookParagraph para;
            para.text = text;
            para.hasSndFile = sound;
            p.paragraphs.push_back(para);
        }
        return p;
    }
    // Returns a copy, so the list outlives a PageTokens passed in as a temporary, as SegmentTable
    // does.
    static std::vector<int> segs(const PageTokens& t, std::size_t paragraph = 0) {
        return *t.paragraphs[paragraph].segments;
    }
    // Walks the paragraphs in order, so a place in the result matches the word number: "Big-Top"
    // is entry 15 on page one and has wordIndex 15.
    static std::vector<std::string> buttons(const PageTokens& t) {
        std::vector<std::string> out;
        for (const auto& p : t.paragraphs)
            for (const auto& tok : p.tokens)
                if (tok.isButton() && !tok.skipped) out.push_back(tok.shown);
        return out;
    }
    app::BookText book;
};

TEST_F(SegmentTest, WorkedSamplePageOne) {
    PageTokens t = PageSegmenter::build(book.pages[0]);
    EXPECT_EQ(buttons(t), (std::vector<std::string>{"Mr", ".", "Fox", "ran", ".", "\"", "Stop", "!", "\"", "said",
                                                    "Hen", ".", "Run", "to", "the", "Big-Top", "tent", "."}));
    // "Mr." is no end; the opening quote's break equals the last entry; the closing quote after
    // "!" joins its sentence (8 becomes 9).
    EXPECT_EQ(segs(t), (std::vector<int>{0, 5, 9, 12, 18}));
    EXPECT_EQ(t.wordCount, 18);
    const auto& toks = t.paragraphs[0].tokens;
    int quotes = 0;
    for (const auto& tok : toks) {
        if (tok.text == "\"") {
            // The counter goes up at each quote mark, so the first must be an opening one and the
            // second must not.
            EXPECT_EQ(tok.openingQuote, quotes++ == 0);
        }
    }
    EXPECT_EQ(toks[0].sndPath, "/ms/words/m/mr.mp3");
    EXPECT_EQ(toks[0].wordIndex, 0);
    // Token 28 is only word 15, because tokens that are no buttons take places in this list but
    // get no word number.
    EXPECT_EQ(toks[28].shown, "Big-Top");
    EXPECT_EQ(toks[28].wordIndex, 15);
    EXPECT_EQ(toks[28].sndPath, "/ms/words/b/big-top.mp3");
}

TEST_F(SegmentTest, WorkedSamplePageTwoSharesOneListAcrossParagraphs) {
    PageTokens t = PageSegmenter::build(book.pages[1]);
    EXPECT_EQ(t.pageColor, 0xFFFFFFu);
    ASSERT_EQ(t.paragraphs.size(), 2u);
    EXPECT_TRUE(t.paragraphs[0].ownsReadBtn);
    EXPECT_FALSE(t.paragraphs[1].ownsReadBtn);
    // Comparing the pointers proves one shared list, not two equal ones. The first paragraph has 7
    // words and the silent one adds 2, which gives the entries 7 and 9.
    EXPECT_EQ(t.paragraphs[0].segments.get(), t.paragraphs[1].segments.get());
    EXPECT_EQ(segs(t), (std::vector<int>{0, 4, 7, 9})) << "three segments for two cues: \"Boom!\" is never tinted";
    EXPECT_EQ(t.pageSegments.get(), t.paragraphs[0].segments.get());
    EXPECT_EQ(t.paragraphs[1].firstWord, 7);
    EXPECT_EQ(t.paragraphs[1].endWord, 9);
}

TEST_F(SegmentTest, WorkedSamplePageThreeSpanHoldsItsSentences) {
    PageTokens t = PageSegmenter::build(book.pages[2]);
    EXPECT_EQ(buttons(t), (std::vector<std::string>{"At", "7:30", "I", "read", "a", "book", ".", "Then", "I", "ate",
                                                    "ice cream", ".", "The", "red", "end", "."}));
    // The full stop after "book" would break at 7, but the _hl span holds its sentences together
    // until it closes at 12. The four words after it end at 16.
    EXPECT_EQ(segs(t), (std::vector<int>{0, 12, 16}));
    EXPECT_EQ(t.pageColor, 0u);
    const auto& toks = t.paragraphs[0].tokens;
    EXPECT_EQ(toks[3].sndPath, "/ms/words/time/730.mp3");
    EXPECT_EQ(toks[7].sndPath, "/ms/words/r/read2.mp3");
    EXPECT_EQ(toks[20].sndPath, "/ms/words/i/icecream.mp3");
}

TEST_F(SegmentTest, SegmentTable) {
    // Each punctuation mark counts as a word: "Wait" and three dots make 4, "now" and its dot
    // bring it to 6.
    const std::vector<std::pair<std::string, std::vector<int>>> cases = {
        {"Wait... now.", {0, 4, 6}},        // a run of dots ends at its last dot
        {"I ran (fast) home.", {0, 2, 7}},  // "(" breaks before itself; ") " does not break
        {"(a)b.", {0, 3, 5}},               // ")" before a word breaks
        {"I sat (there)", {0, 2}},          // ")" ending the paragraph adds nothing
        {"Hi there", {0}},                  // no sentence end: the words are in no segment
        {"\"Hi,\" he said.", {0, 4, 7}},    // a closing quote after a comma ends its segment
        {"\"Hi \"", {0, 3}},                // the first entry never moves
        {"One! _hl Two. Three. /_hl Four.", {0, 2, 6, 8}},
        {"One /_hl two. _hl three", {0, 3}},  // "/_hl" with no span open does nothing
        {"Go; stop: now", {0, 2, 4}},
    };
    for (const auto& [text, want] : cases) EXPECT_EQ(segs(PageSegmenter::build(page({{text, true}}))), want) << text;
}

TEST_F(SegmentTest, ANarratedParagraphStartsANewListAtTheWordCount) {
    PageTokens t = PageSegmenter::build(page({{"One. Two.", true}, {"Three.", false}, {"Four. Five.", true}}));
    // The silent paragraph's two words run on in the first list, from 4 to 6. The next narrated
    // one opens its own list at 6, not 0, since words are numbered through the whole page.
    EXPECT_EQ(segs(t, 0), (std::vector<int>{0, 2, 4, 6}));
    EXPECT_EQ(segs(t, 2), (std::vector<int>{6, 8, 10}));
    EXPECT_EQ(t.pageSegments.get(), t.paragraphs[2].segments.get());
}

TEST_F(SegmentTest, APageWithoutSoundBuildsOneListFromZero) {
    PageTokens t = PageSegmenter::build(page({{"A b.", false}, {"C.", false}}));
    EXPECT_EQ(segs(t), (std::vector<int>{0, 3, 5}));
    EXPECT_EQ(t.pageSegments.get(), t.paragraphs[1].segments.get());
    PageTokens empty = PageSegmenter::build(BookPage{});
    EXPECT_EQ(*empty.pageSegments, std::vector<int>{0});
}

TEST_F(SegmentTest, ManualBreaksOnlyAtMarkupAndParagraphEnds) {
    // The value "false" is what turns manual breaks on. The sentence ends inside the first
    // paragraph then add nothing: _br breaks at 6, and the paragraphs end at 7 and 11.
    ASSERT_TRUE(load({{"fontFace", "Georgia"}, {"fontSize", "30"}, {"manBreaks", "false"}}));
    PageTokens t = PageSegmenter::build(page({{"One. \"Two.\" _br Three", true}, {"Four. Five.", false}}));
    EXPECT_EQ(segs(t), (std::vector<int>{0, 6, 7, 11}));
}

TEST_F(SegmentTest, AWordAfterPShiftIsPassedOver) {
    // "_br" right after the tag is the token after it, so it is passed over and makes no break.
    PageTokens t = PageSegmenter::build(page({{"Hi. _pShift_10_20 _br Yo.", true}}));
    EXPECT_EQ(segs(t), (std::vector<int>{0, 2, 4}));
}

}  // namespace
