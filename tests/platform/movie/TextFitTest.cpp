/*
 * Exercises the check that finds text too large for its fixed box, and the message that describes
 * such a misfit. The tests build a movie as JSON, which the fixture's check() dumps, parses and
 * hands to TextFit, so the parser is on the path as well. Expected sizes rest on a test font face
 * that must be registered before a movie is measured, hence its place in SetUp.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MovieFixtures.h"
#include "platform/movie/MovieParser.h"
#include "platform/movie/TextFit.h"
#include "platform/text/FontTable.h"
#include "support/TestRuntime.h"

using namespace platform;
using movie_test::ordered_json;

namespace {

// Measured by arithmetic: at size 20 every glyph is 10 px wide, a space 5 px, a line 20 px high.
constexpr const char* kFace = "FitFace";

class TextFitTest : public testing_support::TestRuntime {
protected:
    // The face goes in after the base fixture is set up and comes out before the base is torn
    // down, so the two nest.
    void SetUp() override {
        TestRuntime::SetUp();
        FontTable::instance().addTestFace(kFace, TestFaceMetrics{});
    }
    void TearDown() override {
        FontTable::instance().removeTestFace(kFace);
        TestRuntime::TearDown();
    }

    // A parse error fails the test through EXPECT without stopping it, and the caller then goes on
    // with an empty list.
    static std::vector<TextMisfit> check(const ordered_json& movie) {
        auto r = MovieParser::parse(movie.dump(), "fit.zmv");
        EXPECT_TRUE(r) << r.error;
        return r ? TextFit::check(r.movie) : std::vector<TextMisfit>{};
    }
};

// The defaults give a fixed, single-line box. One flag drives both multiline and wordWrap, and w
// and h are the outer box, gutter included.
ordered_json textSymbol(const std::string& id, const std::string& text, double w, double h, bool wrap = false,
                        const std::string& autoSize = "none") {
    return {{"id", id},          {"kind", "text"},   {"text", text},
            {"font", kFace},     {"size", 20},       {"autoSize", autoSize},
            {"multiline", wrap}, {"wordWrap", wrap}, {"bounds", {{"x", 0}, {"y", 0}, {"width", w}, {"height", h}}}};
}

TEST_F(TextFitTest, ReportsEveryFixedBoxWhoseTextDoesNotFit) {
    struct Case {
        const char* what;
        ordered_json symbol;
        bool misfit;
        // Compared just for cases that misfit; for the others they show the arithmetic. Unwrapped
        // "abcd abcd" is 40 + 5 + 40 = 85 px, 89 with the gutter.
        double neededWidth, neededHeight;
    };
    // "abcd" is 40 x 20; with the 2 px gutter on each side it needs 44 x 24.
    const std::vector<Case> cases = {
        {"exactly its box", textSymbol("exact", "abcd", 44, 24), false, 44, 24},
        {"within half a pixel", textSymbol("slack", "abcd", 43.6, 23.6), false, 44, 24},
        {"too wide", textSymbol("wide", "abcd", 43, 24), true, 44, 24},
        {"too high", textSymbol("high", "abcd", 100, 23), true, 44, 24},
        // Wrapped at 40 px the two words take two lines.
        {"wrapped into its box", textSymbol("wrapped", "abcd abcd", 44, 44, true), false, 44, 44},
        {"wrapped, too high", textSymbol("wrapped_high", "abcd abcd", 44, 40, true), true, 44, 44},
        {"the same text unwrapped", textSymbol("one_line", "abcd abcd", 44, 44), true, 89, 24},
        // Line breaks break lines without wrapping; the widest line counts.
        {"two lines", textSymbol("lines", "ab\nabcd", 44, 44), false, 44, 44},
        {"two lines, too high", textSymbol("lines_high", "ab\nabcd", 44, 43), true, 44, 44},
        {"two lines, too wide", textSymbol("lines_wide", "abcd\nab", 40, 44), true, 44, 44},
    };
    ordered_json movie = movie_test::emptyMovie();
    for (const auto& c : cases) movie["symbols"].push_back(c.symbol);
    // Never checked: boxes that grow with their text, and fields with no text of their own.
    movie["symbols"].push_back(textSymbol("grows", "abcd abcd abcd", 10, 10, false, "left"));
    // Even the gutter alone would overflow a 1 x 1 box, so a report here would mean that the empty
    // text was measured.
    movie["symbols"].push_back(textSymbol("empty", "", 1, 1));

    auto misfits = check(movie);
    for (const auto& c : cases) {
        const std::string id = c.symbol["id"];
        const TextMisfit* found = nullptr;
        // Misfits are matched to cases by symbol id, so each id in the table has to be unique.
        for (const auto& m : misfits)
            if (m.symbol == id) found = &m;
        EXPECT_EQ(found != nullptr, c.misfit) << c.what;
        if (!found) continue;
        EXPECT_EQ(found->text, c.symbol["text"].get<std::string>()) << c.what;
        EXPECT_DOUBLE_EQ(found->neededWidth, c.neededWidth) << c.what;
        EXPECT_DOUBLE_EQ(found->neededHeight, c.neededHeight) << c.what;
        // The box is reported as authored, with no gutter taken off.
        EXPECT_DOUBLE_EQ(found->boxWidth, c.symbol["bounds"]["width"].get<double>()) << c.what;
        EXPECT_DOUBLE_EQ(found->boxHeight, c.symbol["bounds"]["height"].get<double>()) << c.what;
    }
    // The loop above looks up known ids and would miss extra reports. Comparing the total, six
    // here, also catches duplicates and the two symbols added after the table.
    int expected = 0;
    for (const auto& c : cases) expected += c.misfit ? 1 : 0;
    EXPECT_EQ(int(misfits.size()), expected);
}

TEST_F(TextFitTest, TheMessageNamesTheFileTheSymbolAndBothSizes) {
    // The width is rounded up to one decimal: 618.74 becomes 618.8, where the nearest value would
    // be 618.7 and understate the need. The line break in the text becomes a space.
    TextMisfit m{"screens.offline_txt", "Please connect\nnow", 618.74, 32, 520, 80};
    EXPECT_EQ(TextFit::describe("app-common.zmv", m),
              "app-common.zmv: text symbol \"screens.offline_txt\" (\"Please connect now\") needs 618.8 x 32, "
              "its box is 520 x 80");

    // A long text is shortened to 57 bytes and "...", never inside a character.
    m.text = std::string(56, 'a') + "\xC3\xA9" + "bbbbbbbbbb";
    // The two-byte character fills bytes 57 and 58, so a cut at 57 would split it; the text
    // therefore stops after the 56 letters.
    const std::string line = TextFit::describe("f.zmv", m);
    EXPECT_NE(line.find("(\"" + std::string(56, 'a') + "...\")"), std::string::npos) << line;
}

TEST_F(TextFitTest, AMovieWithoutTextHasNoMisfits) {
    EXPECT_TRUE(TextFit::check(nullptr).empty());
    EXPECT_TRUE(check(movie_test::emptyMovie()).empty());
}

}  // namespace
