/*
 * Runs the demo books' source files through the parser and the page segmenter and checks what
 * comes out. Each book's settings go into the shared TextUtils settings before its pages are cut
 * into tokens. The tokens and paragraphs then serve two checks: the markup they show gathers in
 * one set over the whole list of books, tested at the end, and each narrated paragraph's cues are
 * counted against its segments.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "TextFixture.h"
#include "app/core/ContentPath.h"
#include "app/support/TestFiles.h"
#include "app/text/BookText.h"
#include "app/text/PageSegmenter.h"

namespace {

using app_test::readFile;
using DemoBooksTest = apptext_test::TextFixture;

const char* const kBooks[] = {
    "fiction-nonfiction/icandoit_v.xml",
    "folk-tales/little-red-hen_v.xml",
    "comics/super-frog_v.xml",
};

// Counts entries as commas plus one, so "0,1,2" gives 3; the empty list needs its own case or it
// would count as 1.
std::size_t cues(const std::string& list) {
    return list.empty() ? 0 : static_cast<std::size_t>(std::count(list.begin(), list.end(), ',')) + 1;
}

// Every narrated paragraph has one cue per segment of its own words, so the narration's cue
// times can be made per segment; and between them the books use every markup.
TEST_F(DemoBooksTest, ParseWithOneCuePerSegmentAndUseEveryMarkup) {
    std::set<std::string> seen;
    for (const char* name : kBooks) {
        SCOPED_TRACE(name);
        auto book = app::BookText::parse(readFile(std::string(ZB_SOURCE_DIR) + "/content/site/xml/" + name));
        ASSERT_TRUE(book);
        ASSERT_TRUE(app::TextUtils::setGlobal(book->settings, std::nullopt));
        if (!app::TextUtils::settings.abbrv_arr.empty()) seen.insert("abbrev");
        EXPECT_GE(book->pages.size(), 4u);
        for (std::size_t pi = 0; pi < book->pages.size(); ++pi) {
            const app::BookPage& page = book->pages[pi];
            if (page.txtColor) seen.insert("page txtColor");
            app::PageTokens t = app::PageSegmenter::build(page);
            for (const app::ParagraphTokens& p : t.paragraphs) {
                const app::BookParagraph& para = page.paragraphs[p.paragraph];
                if (para.text.find("  ") != std::string::npos) seen.insert("double space");
                if (para.text.find('~') != std::string::npos) seen.insert("~");
                if (para.imgTime) seen.insert("imgTime");
                for (const app::TextToken& tok : p.tokens) {
                    // An opening colour tag carries its value, so _0xFF0000 is cut to _0x; the
                    // closing /_0x starts with a slash and is kept whole like the other style
                    // tags.
                    if (tok.kind == app::TokenKind::Style)
                        seen.insert(tok.text.substr(0, 3) == "_0x" ? "_0x" : tok.text);
                    if (tok.kind == app::TokenKind::Break) seen.insert("_br");
                    if (tok.kind == app::TokenKind::SpanOpen) seen.insert("_hl");
                    if (tok.kind == app::TokenKind::PShift) seen.insert("_pShift");
                    if (tok.kind == app::TokenKind::NewLine) seen.insert("/_n");
                    if (tok.kind == app::TokenKind::Rebus) seen.insert("rebus");
                    if (tok.text == "\"") seen.insert("quote");
                    if (tok.text == "(") seen.insert("bracket");
                    if (tok.isButton() && tok.shown != tok.text && tok.kind == app::TokenKind::Word)
                        seen.insert("homograph");
                    if (tok.isButton() && tok.text.find('-') != std::string::npos) seen.insert("group");
                }
                // Markup is gathered above from every paragraph; only one with its own read button
                // goes on to the sound and cue checks.
                if (!p.ownsReadBtn) continue;
                EXPECT_TRUE(app::ContentPath::isSafe(para.sndFile)) << para.sndFile;
                std::size_t own = 0;
                // Entry 0 is where the first segment starts, so counting begins at 1, and ends
                // past endWord lie beyond this paragraph. With the list 0, 4, 7, 9 and endWord 7,
                // the ends 4 and 7 count and two cues are needed.
                for (std::size_t k = 1; k < p.segments->size(); ++k)
                    if ((*p.segments)[k] <= p.endWord) ++own;
                EXPECT_EQ(cues(para.sndTime.value_or("")), own) << "page " << pi + 1 << ": " << para.text;
            }
        }
    }
    for (const char* m : {"abbrev", "page txtColor", "double space", "~",       "imgTime",   "_b",   "/_b", "_i",
                          "/_i",    "_bi",           "/_bi",         "_0x",     "/_0x",      "_br",  "_hl", "_pShift",
                          "/_n",    "rebus",         "quote",        "bracket", "homograph", "group"})
        EXPECT_TRUE(seen.count(m)) << "no demo book uses " << m;
}

}  // namespace
