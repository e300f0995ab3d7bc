/*
 * Parses book text XML into a BookText and checks the settings, pages and paragraphs that come
 * out. Most cases hand a small text to BookText::parse and then look in two places: the book,
 * where an unreadable value has been replaced by a default, and the trace lines, where it is
 * reported. Malformed XML gives no book at all, so the cases that read one assert it first. The
 * settings are also followed further, into traceSettings() and into TextUtils::setGlobal, which
 * refuses a book that has none.
 */
#include <cmath>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "SampleBook.h"
#include "TextFixture.h"
#include "app/text/BookText.h"
#include "app/text/PageSegmenter.h"

using app::BookText;

namespace {

using BookTextTest = apptext_test::TextFixture;

TEST_F(BookTextTest, ReadsSettingsPagesAndParagraphs) {
    auto book = BookText::parse(apptext_test::kSampleBook);
    ASSERT_TRUE(book);
    EXPECT_EQ(book->settings.value("fontFace"), "Georgia");
    EXPECT_EQ(book->settings.items().front().first, "rateVal") << "document order";
    EXPECT_EQ(book->settings.items().size(), 11u);
    ASSERT_EQ(book->pages.size(), 3u) << "comments between pages are ignored";

    // Using at(0) makes a page without paragraphs throw and fail the test, where plain indexing
    // would be undefined. The reference points into the book, which must stay alive while it is
    // used.
    const app::BookParagraph& p = book->pages[0].paragraphs.at(0);
    EXPECT_EQ(p.xPos, 120);
    EXPECT_EQ(p.yPos, 560);
    EXPECT_EQ(p.txtBoxWidth, (std::vector<double>{1000, 900}));
    EXPECT_EQ(p.indent, (std::vector<double>{45}));
    EXPECT_TRUE(p.hasSndFile);
    EXPECT_EQ(p.sndFile, "/ms/fiction-nonfiction/demo-rd1.mp3");
    EXPECT_EQ(p.sndTime, "0,1.8,2.9,4.2");
    // An absent attribute stays distinct from a present one: imgTime is unset here and holds "0,2"
    // on the second page, and the page's txtColor works the same way.
    EXPECT_FALSE(p.imgTime);
    EXPECT_NE(p.text.find("ran.  \"Stop"), std::string::npos) << "inner white space is kept";

    EXPECT_FALSE(book->pages[0].txtColor);
    EXPECT_EQ(book->pages[1].txtColor, 0xFFFFFFu);
    EXPECT_EQ(book->pages[1].paragraphs.at(0).imgTime, "0,2");
    EXPECT_FALSE(book->pages[1].paragraphs.at(1).hasSndFile);
    // Negative positions are valid and pass through unchanged.
    EXPECT_EQ(book->pages[1].paragraphs.at(1).xPos, -500);
}

TEST_F(BookTextTest, RootOfAnyNameTrimmedTextAndMissingLists) {
    // The comment splits the paragraph's text into two pieces, which are joined without adding or
    // losing a space. White space is trimmed at the two ends only, so the double space after Hello
    // survives.
    auto book = BookText::parse(
        "<book><other/><pages fontFace='Georgia' fontSize='30'><page>"
        "<paragraph xPos='1' yPos='2'>\n   Hello  there <!-- note -->friend.\n </paragraph>"
        "</page><!-- p2 --><page/></pages></book>");
    ASSERT_TRUE(book);
    // The comment between the pages is not counted, but the empty page element is, and it keeps
    // its place with no paragraphs.
    ASSERT_EQ(book->pages.size(), 2u);
    const app::BookParagraph& p = book->pages[0].paragraphs.at(0);
    EXPECT_EQ(p.text, "Hello  there friend.");
    EXPECT_TRUE(p.txtBoxWidth.empty()) << "no wrapping";
    EXPECT_TRUE(p.indent.empty());
    EXPECT_FALSE(p.hasSndFile);
    EXPECT_TRUE(book->pages[1].paragraphs.empty());
}

TEST_F(BookTextTest, TracesEverySettingInOrder) {
    auto book = BookText::parse(apptext_test::kSampleBook);
    ASSERT_TRUE(book);
    book->traceSettings();
    // Eleven lines are asserted first because index 10 is read below. Finding the first setting at
    // index 0 also requires that parsing the sample traced nothing.
    ASSERT_GE(traces().size(), 11u);
    EXPECT_EQ(traces()[0], "rateVal: FNdemo");
    EXPECT_EQ(traces()[1], "fontFace: Georgia");
    EXPECT_EQ(traces()[10], "readBy: sentence");
}

TEST_F(BookTextTest, MalformedTextIsATraceLineAndNoBook) {
    // The page element is never closed, so the end tag of pages does not match it.
    EXPECT_FALSE(BookText::parse("<name><pages fontFace='Georgia'><page></pages></name>"));
    EXPECT_TRUE(traced("book text error: "));
    EXPECT_TRUE(traced(" at offset "));
    EXPECT_FALSE(BookText::parse(""));
}

TEST_F(BookTextTest, WithoutPagesThereAreNoSettingsAndTheBookIsUnusable) {
    // The text is well formed, so a book comes back, but a page placed directly under the root
    // does not count as one. This differs from malformed text, which gives no book.
    auto book = BookText::parse("<name><page/></name>");
    ASSERT_TRUE(book);
    EXPECT_TRUE(book->pages.empty());
    EXPECT_FALSE(app::TextUtils::setGlobal(book->settings, std::nullopt));
}

TEST_F(BookTextTest, ASoundPathThatLeavesItsFolderGetsNoFile) {
    // The page's path climbs two levels from a single folder. The paragraph's goes from /ms/a up
    // to /ms and then to the root, so it ends as /b.mp3, outside /ms. Both lose the path but keep
    // hasSndFile.
    auto book = BookText::parse(
        "<name><pages fontFace='Georgia' fontSize='30'><page sndFile='/ms/../../etc/x.mp3'>"
        "<paragraph xPos='1' yPos='2' sndFile='/ms/a/../../b.mp3' sndTime='0'>Hi.</paragraph>"
        "</page></pages></name>");
    ASSERT_TRUE(book);
    const app::BookParagraph& p = book->pages[0].paragraphs.at(0);
    EXPECT_TRUE(p.hasSndFile) << "it still gets its read button, whose load then fails";
    EXPECT_EQ(p.sndFile, "");
    EXPECT_TRUE(traced("rejected content path: /ms/a/../../b.mp3"));
    EXPECT_TRUE(book->pages[0].hasSndFile);
    EXPECT_EQ(book->pages[0].sndFile, "");
}

TEST_F(BookTextTest, BadNumbersAreTraceLines) {
    auto book = BookText::parse(
        "<name><pages fontFace='Georgia' fontSize='30'><page txtColor='white'>"
        "<paragraph yPos='x' txtBoxWidth='300,wide' indent='a'>Hi.</paragraph></page></pages></name>");
    ASSERT_TRUE(book);
    const app::BookParagraph& p = book->pages[0].paragraphs.at(0);
    EXPECT_EQ(p.xPos, 0);
    EXPECT_EQ(p.yPos, 0);
    // The unreadable entry keeps its place in the list as infinity, so the widths after it would
    // not move up. An unreadable indent also keeps its entry, but as 0.
    ASSERT_EQ(p.txtBoxWidth.size(), 2u);
    EXPECT_TRUE(std::isinf(p.txtBoxWidth[1])) << "an unreadable width is no limit";
    EXPECT_EQ(p.indent, std::vector<double>{0});
    EXPECT_FALSE(book->pages[0].txtColor);
    // A missing attribute and an unreadable one both give 0, and only the trace line tells them
    // apart.
    EXPECT_TRUE(traced("book text: paragraph without xPos"));
    EXPECT_TRUE(traced("book text: bad yPos: x"));
    EXPECT_TRUE(traced("book text: bad number in txtBoxWidth: 300,wide"));
    EXPECT_TRUE(traced("book text: bad page txtColor: white"));
}

// Numbers that are not finite would place the text out of sight: each is refused with a trace
// line and the default stands, in the paragraph's place and in the book's settings.
TEST_F(BookTextTest, NonFiniteNumbersAreRefused) {
    // Number parsers commonly accept the spelled-out forms, so a successful conversion alone is
    // not enough. 1e309 looks ordinary but lies above the largest double, about 1.8e308.
    for (const char* v : {"inf", "-inf", "1e309", "nan", "INFINITY"}) {
        SCOPED_TRACE(v);
        const std::string n(v);
        auto book = BookText::parse("<name><pages fontFace='Georgia' fontSize='30'><page><paragraph xPos='" + n +
                                    "' yPos='" + n + "' indent='" + n + "'>Hi.</paragraph></page></pages></name>");
        ASSERT_TRUE(book);
        const app::BookParagraph& p = book->pages[0].paragraphs.at(0);
        EXPECT_EQ(p.xPos, 0);
        EXPECT_EQ(p.yPos, 0);
        EXPECT_EQ(p.indent, std::vector<double>{0});
        EXPECT_TRUE(traced("book text: bad xPos: " + n));
        EXPECT_TRUE(traced("book text: bad yPos: " + n));
    }
}

}  // namespace
