/*
 * Checks how a relative path is joined to a base folder: the result is either a normalised path
 * below the base or nothing, with an optional reason.
 */
#include "platform/net/ContainedPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TestRuntime.h"

namespace fs = std::filesystem;
using platform::ContainedPath;

class ContainedPathTest : public testing_support::TestRuntime {};

TEST_F(ContainedPathTest, HostilePathsAreRefused) {
    const fs::path base = scratch() / "pkg";
    fs::create_directories(base / "mi");
    fs::create_directories(scratch() / "outside");
    // The link's name looks harmless, so a check of the spelling alone would accept it.
    fs::create_directory_symlink(scratch() / "outside", base / "link");
    // The explicit length keeps the bytes after the NUL, which a plain C string would lose.
    const std::string nul("mi/a\0b", 6);
    const char* hostile[] = {"", "..", "../x", "mi/../../x", "mi/..", "/etc/passwd", "mi\\..\\x", "a\\b", ".", "./",
                             "link/secret", "link"};
    for (const char* p : hostile) EXPECT_FALSE(ContainedPath::resolve(base, p)) << "path: " << p;
    EXPECT_FALSE(ContainedPath::resolve(base, nul));
    std::string why;
    EXPECT_FALSE(ContainedPath::resolve(base, "mi/../../etc", &why));
    EXPECT_NE(why.find(".."), std::string::npos);
}

TEST_F(ContainedPathTest, OrdinaryPathsResolveInsideTheFolder) {
    const fs::path base = scratch() / "pkg";
    fs::create_directories(base);
    struct Case {
        const char* rel;
        fs::path want;
    } cases[] = {{"mi/common/app-common", base / "mi/common/app-common"},
                 {"a//b", base / "a/b"},
                 {"./a/./b", base / "a/b"},
                 {"x..y/z", base / "x..y/z"},
                 {"%2e%2e/x", base / "%2e%2e/x"}};
    // Dots count just as a whole path component, percent escapes stay undecoded, and the targets
    // need not exist.
    for (const auto& c : cases) {
        auto got = ContainedPath::resolve(base, c.rel);
        ASSERT_TRUE(got) << c.rel;
        EXPECT_EQ(*got, c.want) << c.rel;
    }
}
