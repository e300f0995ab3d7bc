#include <set>

#include <gtest/gtest.h>

#include "platform/text/FontTable.h"
#include "platform/text/TextEngine.h"
#include "platform/text/TextField.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {

class FontTableTest : public testing_support::TestRuntime {};

double widthOf(const char* font, const char* text, double size = 30) {
    return TextEngine::instance().measureWidth(text, TextFormat(font, size));
}

TEST_F(FontTableTest, EveryFaceOfTheTableResolvesToItsStandIn) {
    auto checks = FontTable::instance().checkFaces();
    ASSERT_EQ(checks.size(), FontTable::instance().faces().size());
    std::set<std::string> classes;
    for (const FaceCheck& c : checks) {
        classes.insert(c.className);
        EXPECT_TRUE(c.ok) << c.className << " wants " << c.wanted << ", got " << c.resolved;
    }
    for (const char* cls : {"Georgia", "GeorgiaBold", "GeorgiaItal", "GeorgiaBoldItal", "ComicSansMS", "VAGzGlimLight",
                            "VAGzGlimBold", "VAGzGlimItal", "VAGzGlimBoldItal"})
        EXPECT_TRUE(classes.count(cls)) << cls;
    EXPECT_FALSE(traced("Font face missing"));
    // Only the rounded family's italics are slanted uprights; every other face has its own file.
    for (const FaceCheck& c : checks)
        EXPECT_EQ(c.synthetic, c.className == "VAGzGlimItal" || c.className == "VAGzGlimBoldItal") << c.className;
}

TEST_F(FontTableTest, EveryFaceWithItsOwnFileLoadsADifferentFile) {
    // A face that silently fell back would share its family's regular file.
    std::set<std::string> files;
    int own = 0;
    for (const FaceCheck& c : FontTable::instance().checkFaces()) {
        EXPECT_FALSE(c.file.empty()) << c.className;
        if (c.synthetic) continue;  // a slanted upright face shares the upright's file
        files.insert(c.file);
        ++own;
    }
    EXPECT_EQ(static_cast<int>(files.size()), own);
}

TEST_F(FontTableTest, TheCheckOnAThreadOfItsOwnFindsWhatTheEngineFinds) {
    auto aside = FontTable::instance().checkFacesAside();
    auto here = FontTable::instance().checkFaces();
    platform::TraceSink::clear();
    auto there = aside.get();
    ASSERT_EQ(there.size(), here.size());
    for (std::size_t i = 0; i < here.size(); ++i) {
        EXPECT_EQ(there[i].className, here[i].className);
        EXPECT_EQ(there[i].resolved, here[i].resolved) << here[i].className;
        EXPECT_EQ(there[i].file, here[i].file) << here[i].className;
        EXPECT_EQ(there[i].ok, here[i].ok) << here[i].className;
        EXPECT_EQ(there[i].synthetic, here[i].synthetic) << here[i].className;
    }
    // Its lines are written on this thread, when asked, and only for faces that fell back.
    EXPECT_TRUE(traces().empty());
    there.front().ok = false;
    there.front().resolved = "Fallback Sans";
    FontTable::traceMissing(there);
    ASSERT_EQ(traces().size(), 1u);
    EXPECT_EQ(traces()[0], "Font face missing: " + there.front().className + " wants " + there.front().wanted +
                               ", got Fallback Sans");
}

TEST_F(FontTableTest, NamesClassesAndFlagsPickTheFace) {
    struct Case {
        const char* name;
        bool bold, italic;
        const char* className;
    };
    const Case cases[] = {
        {"Georgia", false, false, "Georgia"},
        {"GeorgiaBold", false, false, "GeorgiaBold"},
        {"Georgia", true, false, "GeorgiaBold"},
        {"Georgia Italic", true, false, "GeorgiaBoldItal"},
        {"GeorgiaItal", false, true, "GeorgiaItal"},
        {"Comic Sans MS", false, false, "ComicSansMS"},
        {"comic sans ms", false, true, "ComicSansMSItal"},
        {"ComicSansMS", true, true, "ComicSansMSBoldItal"},
        {"VAGzGlim", false, false, "VAGzGlimLight"},
        {"VAGzGlimLight", true, false, "VAGzGlimBold"},
        {"VAGzGlimBold", false, true, "VAGzGlimBoldItal"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FontTable::instance().resolve(c.name, c.bold, c.italic).className, c.className) << c.name;

    ASSERT_TRUE(FontTable::instance().fontForClass("GeorgiaBold"));
    EXPECT_EQ(FontTable::instance().fontForClass("GeorgiaBold")->fontName, "Georgia Bold");
    EXPECT_FALSE(FontTable::instance().fontForClass("Helvetica"));
}

// Bold faces are wider; Comic Neue's italics are too. (DejaVu Serif's italics keep the upright
// advances, and Quicksand's are slanted uprights: the renderer tests tell them apart by their ink.)
TEST_F(FontTableTest, BoldAndItalicFacesAreUsedWhenAsked) {
    const char* word = "Glimmering fog";
    EXPECT_NE(widthOf("Georgia", word), widthOf("GeorgiaBold", word));
    EXPECT_NE(widthOf("GeorgiaItal", word), widthOf("GeorgiaBoldItal", word));
    for (const char* family : {"ComicSansMS"}) {
        FontFace regular = FontTable::instance().resolve(family, false, false);
        double r = widthOf(regular.className.c_str(), word);
        double b = widthOf((regular.family + "Bold").c_str(), word);
        double i = widthOf((regular.family + "Ital").c_str(), word);
        double bi = widthOf((regular.family + "BoldItal").c_str(), word);
        EXPECT_NE(r, b) << family;
        EXPECT_NE(r, i) << family;
        EXPECT_NE(b, bi) << family;
        // The flags on a format reach the same faces as the class names.
        TextFormat f(family, 30);
        f.bold = true;
        EXPECT_EQ(TextEngine::instance().measureWidth(word, f), b) << family;
    }
    EXPECT_NE(widthOf("VAGzGlimLight", word), widthOf("VAGzGlimBold", word));
}

TEST_F(FontTableTest, AFaceThatFallsBackIsCaught) {
    // fontconfig answers every request with some font: the check must see through that.
    FontFace missing = *FontTable::instance().fontForClass("Georgia");
    missing.fcFamily = "NoSuchFamilyAtAll";
    FaceCheck c = FontTable::instance().checkFace(missing);
    EXPECT_FALSE(c.ok) << c.resolved;
    EXPECT_NE(c.resolved.find("DejaVu"), std::string::npos) << c.resolved;  // what fontconfig fell back to
    // A weight or slant the family lacks is made up, and said so.
    FontFace bold = *FontTable::instance().fontForClass("VAGzGlimLight");
    bold.weight = 700;  // Quicksand Light has no bold face
    FaceCheck b = FontTable::instance().checkFace(bold);
    EXPECT_TRUE(b.synthetic) << b.resolved;
}

TEST_F(FontTableTest, AnUnknownFontIsTracedOnceAndStillMeasures) {
    // Names are checked once per process: a fresh name each time the test runs.
    static int run = 0;
    const std::string name = "NoSuchFontAnywhere" + std::to_string(run++);
    double a = widthOf(name.c_str(), "abc");
    double b = widthOf(name.c_str(), "abc");
    EXPECT_GT(a, 0);
    EXPECT_EQ(a, b);
    int n = 0;
    for (const auto& l : traces())
        if (l.find("Font not found: " + name + ", drawn in ") == 0) ++n;
    EXPECT_EQ(n, 1);
    // A family fontconfig has is used as it is, without a word.
    EXPECT_GT(widthOf("DejaVu Sans Mono", "abc"), 0);
    EXPECT_FALSE(traced("DejaVu Sans Mono"));
    EXPECT_NE(widthOf("DejaVu Sans Mono", "iii"), widthOf("DejaVu Sans", "iii"));
}

}  // namespace
