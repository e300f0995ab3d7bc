// Package content paths go through the storage area's path guard in its URL style.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/net/PackageTransport.h"
#include "platform/storage/SafePath.h"
#include "support/TestRuntime.h"

namespace fs = std::filesystem;
using platform::PackageTransport;
using platform::PathStyle;
using platform::SafePath;

// Asks the path guard and the package transport where a path lands under a scratch folder. One
// test feeds paths that must be refused, the other paths that must resolve to an exact location.
// No content is read, only the location and the refusal text are checked.
class PackagePathTest : public testing_support::TestRuntime {};

TEST_F(PackagePathTest, HostilePathsAreRefused) {
    const fs::path base = scratch() / "pkg";
    fs::create_directories(base / "mi");
    fs::create_directories(scratch() / "outside");
    fs::create_directory_symlink(scratch() / "outside", base / "link");
    // The length of 6 keeps the NUL and the b after it; without it the string would end at mi/a,
    // an ordinary path.
    const std::string nul("mi/a\0b", 6);
    // A path need not leave the folder to be refused: mi/.. is only the base again. The link
    // entries hold no dots, so only the symlink on disk gives them away.
    const char* hostile[] = {"",          "..",   "../x", "mi/../../x", "mi/..",       "/etc/passwd",
                             "mi\\..\\x", "a\\b", ".",    "./",         "link/secret", "link"};
    for (const char* p : hostile) EXPECT_FALSE(SafePath::locate(base, p, PathStyle::Url)) << "path: " << p;
    EXPECT_FALSE(SafePath::locate(base, nul, PathStyle::Url));
    std::string why;
    EXPECT_FALSE(PackageTransport::locate(base, "mi/../../etc", &why));
    EXPECT_NE(why.find(".."), std::string::npos) << why;
    EXPECT_TRUE(traces().empty()) << "the caller reports a refusal, not the guard";
}

TEST_F(PackagePathTest, OrdinaryPathsResolveInsideTheFolder) {
    const fs::path base = scratch() / "pkg";
    fs::create_directories(base);
    // Percent escapes stay literal: %2e%2e names a folder and is not turned into a parent step.
    struct Case {
        const char* rel;
        fs::path want;
    } cases[] = {{"mi/common/app-common", base / "mi/common/app-common"},
                 {"a//b", base / "a/b"},
                 {"./a/./b", base / "a/b"},
                 {"x..y/z", base / "x..y/z"},
                 {"%2e%2e/x", base / "%2e%2e/x"},
                 {"a/b:c", base / "a/b:c"}};
    for (const auto& c : cases) {
        SafePath got = SafePath::locate(base, c.rel, PathStyle::Url);
        ASSERT_TRUE(got) << c.rel;
        EXPECT_EQ(got.path(), c.want) << c.rel;
    }
    // The guard refuses a leading slash, as /etc/passwd shows above, so the transport has to drop
    // it first.
    auto viaUrl = PackageTransport::locate(base, "/mi/x?v=2#top", nullptr);
    ASSERT_TRUE(viaUrl);
    EXPECT_EQ(*viaUrl, base / "mi/x") << "a leading slash, query and fragment are not part of the path";
    // The same texts read as file paths are refused: the two styles differ only where they say.
    EXPECT_EQ(SafePath::check("a//b"), platform::PathError::EmptySegment);
    EXPECT_EQ(SafePath::check("a/b:c"), platform::PathError::Scheme);
}
