// The text helpers. An empty comma list is no parts at all: an empty cue or abbreviation
// attribute must not turn into one empty entry.
#include <gtest/gtest.h>

#include "app/core/StringUtil.h"

using app::StringUtil;

TEST(StringUtil, SplitCommasKeepsEveryPartButAnEmptyTextHasNone) {
    struct Case {
        const char* text;
        std::vector<std::string> parts;
    } cases[] = {
        {"", {}},          {"0", {"0"}},    {"0,1.5,2", {"0", "1.5", "2"}}, {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}}, {",", {"", ""}}, {" Mr , Dr", {" Mr ", " Dr"}},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtil::splitCommas(c.text), c.parts) << '"' << c.text << '"';
}

TEST(StringUtil, LowerAndContainsWorkOnAsciiLetters) {
    EXPECT_EQ(StringUtil::lower("Vocarium-SHAD_2"), "vocarium-shad_2");
    EXPECT_EQ(StringUtil::lower("\xC3\x89t\xC3\xA9"), "\xC3\x89t\xC3\xA9") << "bytes outside ASCII stay";
    EXPECT_TRUE(StringUtil::contains("rebus_cat", "rebus_"));
    EXPECT_FALSE(StringUtil::contains("Rebus_cat", "rebus_"));
    EXPECT_TRUE(StringUtil::contains("anything", ""));
    EXPECT_TRUE(StringUtil::containsNoCase("Rebus_cat", "REBUS"));
    EXPECT_FALSE(StringUtil::containsNoCase("cat", "cats"));
}
