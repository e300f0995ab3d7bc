/*
 * Pins down how paragraph text becomes tokens. Tables compare split() output, joined into one
 * string, with the expected list, and check the kind classify() gives a single token. The later
 * tests go through tokenize(), which adds the details a word button needs: shown text, sound path,
 * tappable and skipped flags, and shift values.
 */
#include <gtest/gtest.h>

#include "TextFixture.h"
#include "app/text/TextTokenizer.h"

using app::TextTokenizer;
using app::TokenKind;

namespace {

using TokenizerTest = apptext_test::TextFixture;

// Puts "|" between tokens so that a whole list compares as one string: a, &nbsp;, b becomes
// "a|&nbsp;|b". The bar is added once s has content, so an empty first token would leave no mark.
std::string joined(const std::vector<std::string>& tokens) {
    std::string s;
    for (const auto& t : tokens) s += (s.empty() ? "" : "|") + t;
    return s;
}

TEST_F(TokenizerTest, SplitTable) {
    // Several pairs differ by position alone. An apostrophe or colon inside a word stays in it
    // ("can't", "7:30") but splits off at its edge ("dogs'", "Note:"). A "~" turns into a space
    // within one token, while a rebus keeps its underscores.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a b", "a|&nbsp;|b"},
        {"a  b", "a|&nbsp;|&nbsp;|b"},   // two spaces, two space tokens
        {"one /_n two", "one|/_n|two"},  // spaces around a new line dropped
        {"one _br two", "one|_br|two"},
        {"_hl one /_hl two", "_hl|one|&nbsp;|/_hl|two"},               // "/_hl" keeps the space before it
        {"Run _i fast /_i now", "Run|_i|&nbsp;|fast|/_i|&nbsp;|now"},  // space before a style tag dropped
        {"_0xFF0000 red /_0x end.", "_0xFF0000|&nbsp;|red|/_0x|&nbsp;|end|."},
        {"the _Big-Top_ tent", "the|&nbsp;|Big-Top|&nbsp;|tent"},
        {"_Humpty_Dumpty_", "Humpty|Dumpty"},
        {"Mr.", "Mr|."},
        {"'tis dogs'", "'|tis|&nbsp;|dogs|'"},
        {"can't", "can't"},
        {"7:30", "7:30"},
        {"Note: go", "Note|:|&nbsp;|go"},
        {"\"Stop!\"", "\"|Stop|!|\""},
        {"(fast)", "(|fast|)"},
        {"wait...", "wait|.|.|."},
        {"ice~cream.", "ice cream|."},
        {"a rebus_cat, b", "a|&nbsp;|rebus_cat|,|&nbsp;|b"},
        {"rebus_big_dog2.", "rebus_big_dog2|."},
        {"_pShift_630_130 I", "_pShift_630_130|&nbsp;|I"},
        {"yes\xE2\x80\x94no", "yes|\xE2\x80\x94|no"},  // an em dash is a token of its own
    };
    for (const auto& [text, tokens] : cases) EXPECT_EQ(joined(TextTokenizer::split(text)), tokens) << text;
}

// The closing underscore separates these from tags: "_bi_" is the word "bi", while a bare "_bi" is
// a style. Taking the tag first would cut "_bang_" after "_b" and lose the space before it.
TEST_F(TokenizerTest, GroupsThatBeginWithTagLettersKeepTheirSpaceAndLoseTheirUnderscores) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"went _bang_ twice", "went|&nbsp;|bang|&nbsp;|twice"},
        {"an _ick_ sound", "an|&nbsp;|ick|&nbsp;|sound"},
        {"cold _brr_ now", "cold|&nbsp;|brr|&nbsp;|now"},
        {"say _hlo_ there", "say|&nbsp;|hlo|&nbsp;|there"},
        {"a _bi_ b", "a|&nbsp;|bi|&nbsp;|b"},
    };
    for (const auto& [text, tokens] : cases) EXPECT_EQ(joined(TextTokenizer::split(text)), tokens) << text;
    // Index 2 is the word, after "went" and the space. Its sound folder is the first letter of the
    // text without underscores.
    EXPECT_EQ(TextTokenizer::tokenize("went _bang_")[2].sndPath, "/ms/words/b/bang.mp3");
}

// Combines the rules in one text: the two spaces after "ran." give two tokens, and the spaces on
// both sides of "/_n" vanish, so "_i" follows it directly. "Mr" and its full stop stay two tokens
// even with "Mr" loaded as an abbreviation.
TEST_F(TokenizerTest, WorkedSampleParagraph) {
    ASSERT_TRUE(load({{"fontFace", "Georgia"}, {"fontSize", "30"}, {"abbrev", "Mr"}}));
    const std::string text = "Mr. Fox ran.  \"Stop!\" said Hen. /_n _i Run /_i to the _Big-Top_ tent.";
    EXPECT_EQ(joined(TextTokenizer::split(text)),
              "Mr|.|&nbsp;|Fox|&nbsp;|ran|.|&nbsp;|&nbsp;|\"|Stop|!|\"|&nbsp;|said|&nbsp;|Hen|.|/_n|_i|&nbsp;|"
              "Run|/_i|&nbsp;|to|&nbsp;|the|&nbsp;|Big-Top|&nbsp;|tent|.");
}

TEST_F(TokenizerTest, KindsTable) {
    // A lone apostrophe is classed as Word, unlike the comma and the quote mark, yet the next test
    // shows that it is not tappable. Kind alone therefore does not decide whether a token takes
    // taps.
    const std::vector<std::pair<std::string, TokenKind>> cases = {
        {"_br", TokenKind::Break},       {"_hl", TokenKind::SpanOpen},
        {"/_hl", TokenKind::SpanClose},  {"_pShift_1_2", TokenKind::PShift},
        {"/_n", TokenKind::NewLine},     {"_b", TokenKind::Style},
        {"_i", TokenKind::Style},        {"_bi", TokenKind::Style},
        {"/_bi", TokenKind::Style},      {"_0xFF0000", TokenKind::Style},
        {"/_0x", TokenKind::Style},      {"&nbsp;", TokenKind::Space},
        {"rebus_cat", TokenKind::Rebus}, {",", TokenKind::Punct},
        {"\"", TokenKind::Punct},        {"'", TokenKind::Word},
        {"word", TokenKind::Word},       {"Big-Top", TokenKind::Word},
    };
    for (const auto& [t, kind] : cases) EXPECT_EQ(TextTokenizer::classify(t), kind) << t;
}

TEST_F(TokenizerTest, ButtonDetails) {
    auto toks = TextTokenizer::tokenize("_pShift_630_130 I read2 a rebus_big_dog2 , ' 12");
    // Eight visible tokens with seven spaces between them make 15, so visible tokens sit at the
    // even indexes used below. The assert also keeps those indexes in range.
    ASSERT_EQ(toks.size(), 15u);
    EXPECT_EQ(toks[0].shiftX, 630);
    EXPECT_EQ(toks[0].shiftY, 130);
    EXPECT_TRUE(toks[1].skipped) << "the space token after a pShift is passed over";
    EXPECT_FALSE(toks[3].skipped);

    const app::TextToken& read = toks[4];
    EXPECT_EQ(read.shown, "read") << "a homograph is shown without its digit";
    EXPECT_EQ(read.sndPath, "/ms/words/r/read2.mp3");
    EXPECT_TRUE(toks[2].tappable) << "\"I\"";
    EXPECT_TRUE(toks[6].tappable) << "\"a\"";

    // Three forms come from "rebus_big_dog2". The shown text turns the underscore into a space and
    // drops the digit, the symbol joins the words and keeps the digit, and the sound path joins
    // them without it. A plain homograph such as read2 keeps its digit in the sound path.
    const app::TextToken& rebus = toks[8];
    EXPECT_EQ(rebus.kind, TokenKind::Rebus);
    EXPECT_EQ(rebus.shown, "big dog");
    EXPECT_EQ(rebus.rebusSymbol, "rebus_bigdog2");
    EXPECT_EQ(rebus.sndPath, "/ms/words/b/bigdog.mp3");

    EXPECT_FALSE(toks[10].tappable) << "\",\"";
    EXPECT_TRUE(toks[10].sndPath.empty());
    EXPECT_FALSE(toks[12].tappable) << "\"'\"";
    // A number goes to the numerals folder, not to one named after its first character.
    EXPECT_EQ(toks[14].sndPath, "/ms/words/numerals/12.mp3");
}

// The token survives with its text, but its path would start with the folder "." and contain "..",
// so it is refused with a trace line and sndPath stays empty.
TEST_F(TokenizerTest, AGroupWithPathSegmentsGetsNoSoundFile) {
    auto toks = TextTokenizer::tokenize("_./../../x_");
    ASSERT_EQ(toks.size(), 1u);
    EXPECT_EQ(toks[0].text, "./../../x");
    EXPECT_EQ(toks[0].sndPath, "");
    EXPECT_TRUE(traced("rejected content path: /ms/words/./"));
}

}  // namespace
