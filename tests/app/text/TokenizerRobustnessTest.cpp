/*
 * Stress-tests the text pipeline by rules instead of exact output. The first test glues random
 * fragments into pages, runs them through the segmenter and walks the tokens with one running
 * counter that the word indexes must match. The second parses each prefix of a small book file,
 * where just the complete text has a required result. Both depend on the fixture, and the first
 * also depends on settings loaded before a page is built.
 */
#include <random>

#include <gtest/gtest.h>

#include "TextFixture.h"
#include "app/text/BookText.h"
#include "app/text/PageSegmenter.h"

namespace {

using TokenizerRobustness = apptext_test::TextFixture;

// Paragraph texts glued from markup fragments and stray bytes: whatever the text, page word
// indexes run 0..n-1 in order and every segment list rises strictly within the page's words.
TEST_F(TokenizerRobustness, AnyTextGivesOrderedWordsAndSegments) {
    ASSERT_TRUE(load({{"fontFace", "Georgia"}, {"fontSize", "30"}, {"abbrev", "Mr"}}));
    const std::vector<std::string> parts = {"a",         "Mr",
                                            ".",         "!",
                                            "?",         "\"",
                                            "(",         ")",
                                            " ",         "  ",
                                            "_br",       "_hl",
                                            "/_hl",      "/_n",
                                            "_b",        "/_b",
                                            "_i",        "_bi",
                                            "_0xFF0000", "/_0x",
                                            "_0x",       "_pShift_1_2",
                                            "_pShift_",  "_",
                                            "~",         "'",
                                            ":",         ",",
                                            "rebus_",    "rebus_x9",
                                            "7",         "12",
                                            "\xC3\xA9",  "\xE2\x80\x94",
                                            "\xE2",      "\xFF",
                                            "&nbsp;",    "0x",
                                            "\t",        "\n",
                                            "../",       "\\"};
    // The fixed seed, with a generator whose sequence the C++ standard defines, repeats the same
    // texts on each run, so a failing round can be reproduced.
    std::mt19937 gen(20261231);
    for (int round = 0; round < 3000; ++round) {
        app::BookPage page;
        const int paragraphs = 1 + static_cast<int>(gen() % 3);
        std::string all;
        for (int p = 0; p < paragraphs; ++p) {
            app::BookParagraph para;
            // n runs from 0 to 13. With 0 the paragraph text stays empty, and even then its
            // segment list must not be empty.
            const int n = static_cast<int>(gen() % 14);
            for (int i = 0; i < n; ++i) {
                const std::string& part = parts[gen() % parts.size()];
                para.text += part;
                // About half the parts get a space after them, so fragments turn up both apart and
                // run together: "_b" then "7" may give "_b 7" or "_b7".
                if (gen() % 2) para.text += ' ';
            }
            para.hasSndFile = gen() % 2;
            all += para.text + " | ";
            page.paragraphs.push_back(para);
        }
        // Odd rounds swap "abbrev" for "manBreaks" while the page is built; the load at the end of
        // the round puts the first settings back for the next one.
        if (round % 2) load({{"fontFace", "Georgia"}, {"fontSize", "30"}, {"manBreaks", ""}});
        app::PageTokens t = app::PageSegmenter::build(page);
        int next = 0;
        for (const app::ParagraphTokens& p : t.paragraphs) {
            // The counter runs on across paragraphs. With 3 words and then 2, the ranges are 0 to
            // 3 and 3 to 5, endWord being one past the last word, and wordCount is 5.
            EXPECT_EQ(p.firstWord, next) << all;
            for (const app::TextToken& tok : p.tokens) {
                if (tok.isButton() && !tok.skipped) {
                    EXPECT_EQ(tok.wordIndex, next++) << all;
                }
            }
            EXPECT_EQ(p.endWord, next) << all;
            const std::vector<int>& s = *p.segments;
            // This has to stop the test, because back() on an empty vector below is undefined.
            ASSERT_FALSE(s.empty());
            for (std::size_t k = 1; k < s.size(); ++k) EXPECT_LT(s[k - 1], s[k]) << all;
            EXPECT_LE(s.back(), t.wordCount) << all;
        }
        EXPECT_EQ(t.wordCount, next);
        if (round % 2) load({{"fontFace", "Georgia"}, {"fontSize", "30"}, {"abbrev", "Mr"}});
        if (HasFailure()) break;
    }
}

// Malformed and odd files never crash the reader.
TEST_F(TokenizerRobustness, TruncatedFilesAreRefusedOrRead) {
    const std::string good =
        "<name><pages fontFace='Georgia' fontSize='30'><page><paragraph xPos='1' yPos='2' "
        "txtBoxWidth='10,20' indent='1' sndFile='/ms/a/b.mp3' sndTime='0'>A &amp; b.</paragraph></page></pages></name>";
    // The bound is inclusive: cut 0 parses an empty string and the last cut parses the whole file.
    for (std::size_t cut = 0; cut <= good.size(); ++cut) {
        auto book = app::BookText::parse(good.substr(0, cut));
        if (cut == good.size()) {
            ASSERT_TRUE(book);
            EXPECT_EQ(book->pages.at(0).paragraphs.at(0).text, "A & b.");
        }
    }
}

}  // namespace
