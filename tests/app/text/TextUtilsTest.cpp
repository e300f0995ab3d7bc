/*
 * Checks the settings that TextUtils::setGlobal builds from a book's attributes, and the helpers
 * for tokens, sound paths and fonts that work beside them. Settings, volume, host, text measure
 * and font check are shared by the whole program, so the fixture resets state around each test,
 * and a test loads a book before it calls a helper that depends on the settings. Expected widths
 * and heights come from the fixture's measure: 10 for a character, 6 for a space, 34 for a line.
 */
#include <gtest/gtest.h>

#include "TextFixture.h"
#include "app/text/TextUtils.h"

using app::TextAttributes;
using app::TextUtils;

namespace {

using TextUtilsTest = apptext_test::TextFixture;

TEST_F(TextUtilsTest, OnlyFontFaceAndSizeGiveTheDefaults) {
    // Both fields are set away from their defaults first, so the checks below fail if a load
    // leaves old values standing.
    TextUtils::settings.HLbg = false;  // a reader's earlier choice does not survive a load
    TextUtils::settings.txtColor = 0x123456;
    ASSERT_TRUE(load({{"fontFace", "ComicSansMS"}, {"fontSize", "30.7"}}));
    EXPECT_EQ(TextUtils::settings.rateVal, "");
    EXPECT_EQ(TextUtils::settings.txtColor, 0u);
    EXPECT_EQ(TextUtils::settings.HLtxtColor, 0xCC0000u);
    EXPECT_EQ(TextUtils::settings.HLbgColor, 0xFFFFFFu);
    EXPECT_TRUE(TextUtils::settings.HLbg);
    EXPECT_FALSE(TextUtils::settings.manBreaks);
    EXPECT_FALSE(TextUtils::settings.autoRead);
    EXPECT_EQ(TextUtils::settings.readBtnClass, app::ReadBtnClass::EarButton);
    EXPECT_TRUE(TextUtils::settings.abbrv_arr.empty());
    // The factor stays at 1 because the face is not Georgia, which would lower it.
    EXPECT_EQ(TextUtils::settings.lineSpc, 1);
    EXPECT_EQ(TextUtils::settings.loadGlimColor, 0x33CCFFu);
    EXPECT_EQ(TextUtils::settings.defaultFmt.font, "ComicSansMS");
    EXPECT_EQ(TextUtils::settings.defaultFmt.size, 30) << "the size is cut to a whole number";
    EXPECT_EQ(TextUtils::settings.defaultFmt.color, 0u);
    // "m m" 26 - "mm" 20 - 0.08 x 30 = 3.6; line 34 x 1.
    EXPECT_DOUBLE_EQ(TextUtils::settings.wordSpace, 3.6);
    EXPECT_EQ(TextUtils::settings.lineHeight, 34);
}

// Each flag reacts to one exact spelling and otherwise keeps its default: HLbg goes off only for
// lower-case "false", and autoRead goes on only for "true". For manBreaks the value "false"
// switches the flag on.
TEST_F(TextUtilsTest, SettingsTable) {
    struct Case {
        TextAttributes extra;
        bool HLbg, manBreaks, autoRead;
    };
    const std::vector<Case> cases = {
        {{{"HLbg", "false"}}, false, false, false},    {{{"HLbg", "FALSE"}}, true, false, false},
        {{{"HLbg", "no"}}, true, false, false},        {{{"HLbg", ""}}, true, false, false},
        {{{"manBreaks", "false"}}, true, true, false}, {{{"autoRead", "true"}}, true, false, true},
        {{{"autoRead", "yes"}}, true, false, false},
    };
    for (const Case& c : cases) {
        TextAttributes a = {{"fontFace", "Georgia"}, {"fontSize", "30"}};
        for (const auto& [n, v] : c.extra.items()) a.add(n, v);
        ASSERT_TRUE(load(a));
        // The label is taken from the first attribute, so each row must hold at least one.
        std::string what = c.extra.items()[0].first + "=" + c.extra.items()[0].second;
        EXPECT_EQ(TextUtils::settings.HLbg, c.HLbg) << what;
        EXPECT_EQ(TextUtils::settings.manBreaks, c.manBreaks) << what;
        EXPECT_EQ(TextUtils::settings.autoRead, c.autoRead) << what;
        // The button class has no attribute of its own in these rows; it follows autoRead.
        EXPECT_EQ(TextUtils::settings.readBtnClass,
                  c.autoRead ? app::ReadBtnClass::PlayPauseBtn : app::ReadBtnClass::EarButton)
            << what;
    }
}

TEST_F(TextUtilsTest, GeorgiaLowersTheLineFactorOnEveryLoad) {
    // Two Georgia books without lineSpc: the factor starts again at 1 for each, so both get 0.8.
    for (int book = 0; book < 2; ++book) {
        // Georgia takes 0.2 off the factor. If the second load started from the stored 0.8 instead
        // of 1, it would end at 0.6.
        ASSERT_TRUE(load({{"fontFace", "Georgia"}, {"fontSize", "30"}}));
        EXPECT_DOUBLE_EQ(TextUtils::settings.lineSpc, 0.8);
        EXPECT_EQ(TextUtils::settings.lineHeight, 28) << "ceil(34 x 0.8)";
    }
    // A factor given by the book is lowered as well, 1.4 to 1.2, and 34 x 1.2 = 40.8 is rounded up
    // to 41. Another face keeps its 1.4.
    ASSERT_TRUE(load({{"fontFace", "Georgia"}, {"fontSize", "30"}, {"lineSpc", "1.4"}}));
    EXPECT_DOUBLE_EQ(TextUtils::settings.lineSpc, 1.2);
    EXPECT_EQ(TextUtils::settings.lineHeight, 41) << "ceil(34 x 1.2)";
    ASSERT_TRUE(load({{"fontFace", "ComicSansMS"}, {"fontSize", "30"}, {"lineSpc", "1.4"}}));
    EXPECT_DOUBLE_EQ(TextUtils::settings.lineSpc, 1.4);
}

// The base is 3.6, as worked out in the defaults test, and the factors multiply: wordSpc 2 gives
// 7.2, while wordSpc 1.5 with double spacing gives 3.6 x 1.5 x 2 = 10.8.
TEST_F(TextUtilsTest, WordSpaceFactors) {
    ASSERT_TRUE(load({{"fontFace", "Georgia"}, {"fontSize", "30"}, {"wordSpc", "2"}}));
    EXPECT_DOUBLE_EQ(TextUtils::settings.wordSpace, 7.2);
    ASSERT_TRUE(load({{"fontFace", "Georgia"}, {"fontSize", "30"}, {"wordSpc", "1.5"}, {"spacing", "double"}}));
    EXPECT_DOUBLE_EQ(TextUtils::settings.wordSpace, 10.8);
    ASSERT_TRUE(load({{"fontFace", "Georgia"}, {"fontSize", "30"}, {"spacing", "single"}}));
    EXPECT_DOUBLE_EQ(TextUtils::settings.wordSpace, 3.6);
}

TEST_F(TextUtilsTest, ColoursAbbreviationsAndRateCode) {
    ASSERT_TRUE(load({{"rateVal", "FNdemo"},
                      {"fontFace", "Georgia"},
                      {"fontSize", "30"},
                      {"txtColor", "0x336699"},
                      {"HLColor", "0x00FF00"},
                      {"HLbgColor", "0xFFFF99"},
                      {"abbrev", "Mr,Mrs"}}));
    EXPECT_EQ(TextUtils::settings.rateVal, "FNdemo");
    EXPECT_EQ(TextUtils::settings.txtColor, 0x336699u);
    // The default format takes its colour from txtColor, so both must change together.
    EXPECT_EQ(TextUtils::settings.defaultFmt.color, 0x336699u);
    EXPECT_EQ(TextUtils::settings.HLtxtColor, 0x00FF00u);
    EXPECT_EQ(TextUtils::settings.HLbgColor, 0xFFFF99u);
    EXPECT_EQ(TextUtils::settings.abbrv_arr, (std::vector<std::string>{"Mr", "Mrs"}));
    // An empty abbrev gives an empty list, not a list with one empty string, and the names from
    // the load before are gone.
    ASSERT_TRUE(load({{"fontFace", "Georgia"}, {"fontSize", "30"}, {"abbrev", ""}}));
    EXPECT_TRUE(TextUtils::settings.abbrv_arr.empty());
}

TEST_F(TextUtilsTest, FontFaceTable) {
    // The first letter may be given in either case, and "Vag" is a short name for the full class
    // name. The rest of the name must match exactly, which is why "VAG" is refused in the next
    // test.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Vag", "VAGzGlimLight"},       {"vag", "VAGzGlimLight"},           {"georgia", "Georgia"},
        {"comicSansMS", "ComicSansMS"}, {"VAGzGlimLight", "VAGzGlimLight"},
    };
    for (const auto& [given, face] : cases) {
        ASSERT_TRUE(load({{"fontFace", given}, {"fontSize", "68"}})) << given;
        EXPECT_EQ(TextUtils::settings.fontFace, face) << given;
        EXPECT_EQ(TextUtils::settings.defaultFmt.font, face) << given;
    }
}

// A load that fails returns false and traces its reason. The size message repeats the text it was
// given, so with no fontSize at all it ends right after the colon and space.
TEST_F(TextUtilsTest, MissingOrUnknownFontMakesTheBookUnusable) {
    EXPECT_FALSE(load({{"fontSize", "30"}}));
    EXPECT_TRUE(traced("book settings error: fontFace missing"));
    EXPECT_FALSE(load({{"fontFace", "Georgia"}}));
    EXPECT_TRUE(traced("book settings error: fontSize missing or not a number: "));
    EXPECT_FALSE(load({{"fontFace", "Georgia"}, {"fontSize", "big"}}));
    EXPECT_TRUE(traced("book settings error: fontSize missing or not a number: big"));
    EXPECT_FALSE(load({{"fontFace", "VAG"}, {"fontSize", "30"}})) << "only \"Vag\" names the rounded face";
    EXPECT_TRUE(traced("book settings error: no font class VAG"));
    EXPECT_FALSE(load({{"fontFace", "Papyrus"}, {"fontSize", "30"}}));
    EXPECT_TRUE(traced("book settings error: no font class Papyrus"));
}

// The face is checked against the font classes the loaded library defines, not a fixed list:
// a library's own family is taken, and without the library no face is.
TEST_F(TextUtilsTest, TheFaceIsCheckedAgainstTheLoadedLibrary) {
    auto r = platform::MovieParser::parse(
        R"({"format":"zmovie","version":1,"width":10,"height":10,"symbols":[
            {"id":"f","kind":"font","class":"Baskerville","face":"DejaVu Serif"}],"root":{"frames":1}})",
        "more fonts");
    ASSERT_TRUE(r) << r.error;
    // The new library joins the common fonts and does not replace them, so ComicSansMS still loads
    // below. The lower-case "baskerville" shows that raising the first letter works for a
    // library's own family too.
    platform::ClassSpace::get().add(platform::MovieLibrary::create(r.movie));
    EXPECT_TRUE(load({{"fontFace", "baskerville"}, {"fontSize", "30"}}));
    EXPECT_EQ(TextUtils::settings.defaultFmt.font, "Baskerville");
    EXPECT_TRUE(load({{"fontFace", "ComicSansMS"}, {"fontSize", "30"}}));
    // With every class removed even Georgia is refused, so an earlier successful load leaves no
    // remembered answer behind.
    platform::ClassSpace::get().clear();
    EXPECT_FALSE(load({{"fontFace", "Georgia"}, {"fontSize", "30"}}));
    EXPECT_TRUE(traced("book settings error: no font class Georgia"));
}

TEST_F(TextUtilsTest, SizesOutsideWhatTheTextLayerDrawsAreRefused) {
    // A font size past the range makes the book unusable, as a size that is no number does.
    for (const char* size : {"100000", "501", "0.5", "1e308"}) {
        EXPECT_FALSE(load({{"fontFace", "Georgia"}, {"fontSize", size}})) << size;
        EXPECT_TRUE(traced(std::string("book settings error: fontSize out of range (1 to 500): ") + size)) << size;
    }
    for (const char* size : {"1", "500", "30"})
        EXPECT_TRUE(load({{"fontFace", "Georgia"}, {"fontSize", size}})) << size;

    // A spacing factor past the range keeps the default, with the same line as a bad number.
    struct Case {
        const char* key;
        const char* value;
    };
    // A bad factor does not stop the load, unlike a bad size. The face is ComicSansMS so that
    // Georgia's lower line factor stays out of it: a factor of 1 leaves the line at 34 and the
    // word space at 3.6.
    for (Case c : {Case{"lineSpc", "100000"}, Case{"lineSpc", "-1"}, Case{"wordSpc", "1e9"}, Case{"wordSpc", "-3"}}) {
        ASSERT_TRUE(load({{"fontFace", "ComicSansMS"}, {"fontSize", "30"}, {c.key, c.value}})) << c.key << c.value;
        EXPECT_TRUE(traced(std::string("book settings: bad ") + c.key + ": " + c.value)) << c.key << c.value;
        EXPECT_EQ(TextUtils::settings.lineHeight, 34) << c.key << c.value;
        EXPECT_DOUBLE_EQ(TextUtils::settings.wordSpace, 3.6) << c.key << c.value;
    }
}

TEST_F(TextUtilsTest, VolumeIsSharedAndNoLoadResetsIt) {
    // Volume lives outside the settings, so a load that rebuilds all of those must leave it as it
    // was.
    TextUtils::vol = 0.5;
    ASSERT_TRUE(load({{"fontFace", "Georgia"}, {"fontSize", "30"}}));
    EXPECT_EQ(TextUtils::vol, 0.5);
}

TEST_F(TextUtilsTest, TokenTests) {
    struct Case {
        const char* token;
        bool punc, outside, num, hom;
    };
    // The four answers are separate, not one class per token: "read2" is both num and hom, and "a"
    // is none. The start of a token decides punc, so "'em" counts and "dogs'" does not, yet a lone
    // apostrophe is outside instead. A digit alone makes no hom: "2" and "12" have no word before
    // it.
    const std::vector<Case> cases = {
        {",", true, false, false, false},
        {"\xE2\x80\x94", true, false, false, false},  // em dash
        {"'", false, true, false, false},
        {":", false, true, false, false},
        {"\xC3\xA9t\xC3\xA9", true, false, false, false},  // begins with a non-ASCII letter
        {"a", false, false, false, false},
        {"\"", true, false, false, false},
        {"read2", false, false, true, true},
        {"12", false, false, true, false},
        {"2", false, false, true, false},
        {"7:30", false, false, true, false},
        {"dogs'", false, true, false, false},
        {"'em", true, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextUtils::checkForPunc(c.token), c.punc) << c.token;
        EXPECT_EQ(TextUtils::checkIfOutside(c.token), c.outside) << c.token;
        EXPECT_EQ(TextUtils::checkForNum(c.token), c.num) << c.token;
        EXPECT_EQ(TextUtils::checkIfHom(c.token), c.hom) << c.token;
    }
}

TEST_F(TextUtilsTest, SentenceEnds) {
    ASSERT_TRUE(load({{"fontFace", "Georgia"}, {"fontSize", "30"}, {"abbrev", "Mr"}}));
    // The places matter: 1 is the dot after "Mr", 4 to 6 are the run of dots, and 12 is the last
    // token.
    const std::vector<std::string> t = {"Mr", ".", "&nbsp;", "Fox", ".", ".", ".", "&nbsp;", "Go", "!", "Hi", "?", ";"};
    const std::vector<std::pair<int, bool>> cases = {
        {1, false},                          // after the abbreviation
        {2, true},                           // the space token ends in ";"
        {3, false}, {4, false}, {5, false},  // a run of dots ends only at its last dot
        {6, true},  {9, true},  {11, true}, {12, true}, {-1, false}, {13, false},  // outside the list
    };
    for (const auto& [i, end] : cases) EXPECT_EQ(TextUtils::checkForSntEnd(t, i), end) << i;

    // The token list stays the same and only the settings change, so the new answer for the first
    // dot comes from the abbreviations in force.
    ASSERT_TRUE(load({{"fontFace", "Georgia"}, {"fontSize", "30"}}));
    EXPECT_TRUE(TextUtils::checkForSntEnd(t, 1)) << "without abbrev, \"Mr\" is a word like any other";
    EXPECT_FALSE(TextUtils::checkAbbrev("Mr"));
}

TEST_F(TextUtilsTest, WordSoundPaths) {
    // Names are put in lower case, an apostrophe becomes a hyphen, a space or colon is dropped and
    // a hyphen stays. The folder is the first letter, except that clock times and "o'clock" go
    // under time and plain numbers under numerals. "read2" keeps its digit but is still filed
    // under r.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"can't", "/ms/words/c/can-t.mp3"},     {"7:30", "/ms/words/time/730.mp3"},
        {"12", "/ms/words/numerals/12.mp3"},    {"o'clock", "/ms/words/time/o-clock.mp3"},
        {"read2", "/ms/words/r/read2.mp3"},     {"Big Top", "/ms/words/b/bigtop.mp3"},
        {"Big-Top", "/ms/words/b/big-top.mp3"}, {"I", "/ms/words/i/i.mp3"},
        {"Mr", "/ms/words/m/mr.mp3"},
    };
    for (const auto& [word, path] : cases) EXPECT_EQ(TextUtils::wordSndPath(word), path) << word;
    EXPECT_EQ(TextUtils::wordFilenameParse("Don't Go"), "don-tgo");
}

TEST_F(TextUtilsTest, FontFormatTable) {
    ASSERT_TRUE(load({{"fontFace", "Georgia"}, {"fontSize", "30"}}));
    platform::TextFormat f = TextUtils::settings.defaultFmt;
    // The last argument is the page's own colour, and 0 goes with a page that sets none.
    EXPECT_EQ(TextUtils::fontFormat("_i", f, 0).font, "GeorgiaItal");
    EXPECT_EQ(TextUtils::fontFormat("_b", f, 0).font, "GeorgiaBold");
    EXPECT_EQ(TextUtils::fontFormat("_bi", f, 0).font, "GeorgiaBoldItal");
    // The colour tag is applied to a format that is already italic, to show that it drops the
    // style as well as setting the colour.
    platform::TextFormat red = TextUtils::fontFormat("_0xFF0000", TextUtils::fontFormat("_i", f, 0), 0);
    EXPECT_EQ(red.font, "Georgia") << "a colour tag returns to the regular face";
    EXPECT_EQ(red.color, 0xFF0000u);
    // A closing tag on a page with its own colour returns to that colour.
    platform::TextFormat closed = TextUtils::fontFormat("/_0x", red, 0xFFFFFF);
    EXPECT_EQ(closed.font, "Georgia");
    EXPECT_EQ(closed.color, 0xFFFFFFu);
    EXPECT_EQ(closed.size, 30);

    ASSERT_TRUE(load({{"fontFace", "Vag"}, {"fontSize", "68"}}));
    // The format is fetched again because f was filled from the Georgia book's settings.
    f = TextUtils::settings.defaultFmt;
    // This family's regular face is itself a Light class, so bold takes the place of "Light" and
    // is not added after it, as it is for Georgia.
    EXPECT_EQ(TextUtils::fontFormat("_b", f, 0).font, "VAGzGlimBold");
    EXPECT_EQ(TextUtils::fontFormat("/_b", TextUtils::fontFormat("_b", f, 0), 0).font, "VAGzGlimLight");
}

TEST_F(TextUtilsTest, AFaceTheLibraryLacksFallsBackToTheRegularFace) {
    // This check knows the regular and italic faces but no bold one. A missing regular face makes
    // the whole load fail, while a missing style costs only that style and leaves a trace.
    TextUtils::setFontClassCheck([](const std::string& n) { return n == "Georgia" || n == "GeorgiaItal"; });
    ASSERT_TRUE(load({{"fontFace", "Georgia"}, {"fontSize", "30"}}));
    EXPECT_EQ(TextUtils::fontFormat("_b", TextUtils::settings.defaultFmt, 0).font, "Georgia");
    EXPECT_TRUE(traced("missing font class GeorgiaBold, using Georgia"));
}

TEST_F(TextUtilsTest, ForwardersCallTheReaderInForceAndNothingWithoutOne) {
    std::vector<std::string> calls;
    app::TextHost host;
    host.btnCtrl = [&](bool on, app::WordBtn* w) {
        calls.push_back(std::string("btn ") + (on ? "on" : "off") + (w ? " w" : ""));
    };
    host.readCtrl = [&](bool on, app::ReadBtn*) {
        // The call is recorded before the host is cleared, because clearing may destroy the very
        // handler that is running.
        calls.push_back(std::string("read ") + (on ? "on" : "off"));
        TextUtils::clearHost();  // a reader that closes from inside its own handler
    };
    ASSERT_TRUE(TextUtils::setGlobal({{"fontFace", "Georgia"}, {"fontSize", "30"}}, host));
    // No word is passed, so the handler gets a null pointer and the entry reads "btn off" without
    // the " w".
    TextUtils::btnCtrl(false);
    TextUtils::readCtrl(true);
    TextUtils::readCtrl(true);  // host gone: nothing
    TextUtils::btnCtrl(true);
    // Four forwarder calls leave two entries: the first readCtrl clears the host, so the second
    // one and the btnCtrl after it reach nobody.
    EXPECT_EQ(calls, (std::vector<std::string>{"btn off", "read on"}));
}

}  // namespace
