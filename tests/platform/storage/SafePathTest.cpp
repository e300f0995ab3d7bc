/*
 * Runs relative paths through SafePath::resolve against a base folder and checks that each is
 * either joined to the base or refused with one particular PathError. Text rules are tried first
 * with a table of bad and good spellings, then real symbolic links show that the file system is
 * consulted too. The last test goes through File::resolvePath, where a refusal becomes an invalid
 * File whose operations all fail.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/storage/File.h"
#include "platform/storage/SafePath.h"
#include "support/TestRuntime.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {
class SafePathTest : public testing_support::TestRuntime {};
}  // namespace

TEST_F(SafePathTest, HostilePathsAreRefusedWithTheirReason) {
    using namespace std::string_literals;
    // Several entries break more than one rule, and the expected error fixes which one is
    // reported: "//server/share" is Absolute rather than EmptySegment, and "..\\..\\windows" is
    // Backslash rather than ParentSegment.
    struct Case {
        // A std::string, since the entries with the s suffix carry a NUL inside: "a\0b"s has three
        // characters, where a plain C string would end after "a".
        std::string path;
        PathError error;
    } cases[] = {
        {"", PathError::Empty},
        {"a\0b"s, PathError::NulByte},
        {"mi/common\0/../../etc"s, PathError::NulByte},
        {"a\\b", PathError::Backslash},
        {"..\\..\\windows", PathError::Backslash},
        {"/etc/passwd", PathError::Absolute},
        {"//server/share", PathError::Absolute},
        {"C:/Windows", PathError::DriveLetter},
        {"c:x", PathError::DriveLetter},
        {"file:///etc/passwd", PathError::Scheme},
        {"http://host/x", PathError::Scheme},
        {"a/b:c", PathError::Scheme},
        {"a//b", PathError::EmptySegment},
        {"a/", PathError::EmptySegment},
        {".", PathError::DotSegment},
        {"./a", PathError::DotSegment},
        {"a/./b", PathError::DotSegment},
        {"..", PathError::ParentSegment},
        {"../x", PathError::ParentSegment},
        {"a/../../x", PathError::ParentSegment},
        {"a/b/..", PathError::ParentSegment},
    };
    for (const auto& c : cases) {
        SafePath sp = SafePath::resolve(scratch(), c.path);
        EXPECT_FALSE(sp.ok()) << SafePath::printable(c.path);
        EXPECT_EQ(sp.error(), c.error) << SafePath::printable(c.path) << ": " << SafePath::describe(sp.error());
        // A refusal leaves no path behind, so a caller that forgets ok() does not get a usable
        // one.
        EXPECT_TRUE(sp.path().empty());
    }
    // One trace line per refusal, with the reason and no raw control bytes.
    EXPECT_TRUE(traced("path refused (NUL byte): \"a\\x00b\""));
    EXPECT_TRUE(traced("path refused (\"..\" segment): \"../x\""));
}

TEST_F(SafePathTest, OrdinaryContentPathsResolveInsideTheBase) {
    // Dots count only when they are a whole segment, so "..." and "a..b" pass. "%2e%2e" passes
    // because it is taken literally and never decoded to "..".
    for (std::string p : {"a", "mi/common/ZBL-index", "mi/tovel/index/name_v.json", "...", "a..b/c", ".hidden",
                          "%2e%2e/x", "page?x=1", "with space/ü.mp3"}) {
        SafePath sp = SafePath::resolve(scratch(), p);
        ASSERT_TRUE(sp.ok()) << p << ": " << SafePath::describe(sp.error());
        EXPECT_EQ(sp.path(), scratch() / p);
    }
    // A base written with a trailing separator, or relative to the working folder, is the same base.
    EXPECT_TRUE(SafePath::resolve(scratch().string() + "/", "a/b").ok());
    EXPECT_TRUE(SafePath::resolve("relative/base", "a/b").ok());
    // Traces are for refusals; accepted paths leave none.
    EXPECT_TRUE(traces().empty());
}

TEST_F(SafePathTest, SymlinkLeadingOutOfTheBaseIsRefused) {
    fs::create_directories(scratch() / "base/inner");
    fs::create_directories(scratch() / "outside");
    // "escape" looks harmless as text, so only following the link can show that it leaves base.
    // "alias" is also a link, but its target lies within base.
    fs::create_directory_symlink(scratch() / "outside", scratch() / "base/escape");
    fs::create_directory_symlink(scratch() / "base/inner", scratch() / "base/alias");

    // No file named secret exists: the link in the middle of the path is enough for a refusal.
    EXPECT_EQ(SafePath::resolve(scratch() / "base", "escape/secret").error(), PathError::OutsideBase);
    EXPECT_EQ(SafePath::resolve(scratch() / "base", "escape").error(), PathError::OutsideBase);
    // A link that stays inside is fine.
    EXPECT_TRUE(SafePath::resolve(scratch() / "base", "alias/x").ok());
}

TEST_F(SafePathTest, FileResolvePathRefusesAndTheResultDoesNothing) {
    File base(scratch());
    fs::create_directories(scratch() / "keep");
    // This climbs out of the base and comes straight back to it. It is refused all the same; had
    // it been accepted, the recursive delete below would have removed scratch() along with "keep".
    File bad = base.resolvePath("../" + scratch().filename().string());
    EXPECT_FALSE(bad.valid());
    EXPECT_EQ(bad.error(), PathError::ParentSegment);
    EXPECT_FALSE(bad.exists());
    EXPECT_FALSE(bad.deleteDirectory(true));
    EXPECT_FALSE(bad.createDirectory());
    EXPECT_FALSE(bad.resolvePath("x").valid()) << "nothing below a refused path is valid";
    EXPECT_TRUE(fs::exists(scratch() / "keep"));
}
