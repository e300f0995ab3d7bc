/*
 * Checks path lookup, file facts, creation, deletion and free space on real files under scratch(),
 * mostly by calling File and then asking it or std::filesystem what happened. Two kinds of
 * process-wide state are touched: the StorageLocations settings, which TearDown resets, and
 * environment variables, which EnvVar restores when its scope ends. Most tests start from a File
 * on scratch() and reach everything else through resolvePath, while put() supplies content behind
 * File's back.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/storage/File.h"
#include "platform/storage/StorageLocations.h"
#include "support/TestRuntime.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class FileTest : public testing_support::TestRuntime {
protected:
    // The locations are static, so a folder set in one test would still be in force for the next
    // one.
    void TearDown() override {
        StorageLocations::reset();
        TestRuntime::TearDown();
    }
    void put(const fs::path& p, const std::string& bytes) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
};

// Sets an environment variable for one scope.
class EnvVar {
public:
    // Only the pointer to the name is kept, so the name must outlive the object, as a literal
    // does. The old value is copied because the text getenv returns may be changed by the setenv
    // below.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value removes the variable, which is not the same as setting it to an empty text.
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // Restores the earlier value, or removes the variable if there was none. Objects in one scope
    // are destroyed in reverse order, so even two for the same name would end at the first value.
    ~EnvVar() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST_F(FileTest, BaseFoldersFollowXdgUnlessSet) {
    // The program names the app's folder; the platform does not know it.
    const std::string oldId = StorageLocations::appId();
    ASSERT_TRUE(StorageLocations::setAppId("zabrel"));
    // Each of these would give no folder of its own or more than one path level. A refused id
    // leaves the accepted one in place, as the next check shows.
    for (const char* bad : {"", ".", "..", "a/b", "/abs"}) EXPECT_FALSE(StorageLocations::setAppId(bad)) << bad;
    EXPECT_EQ(StorageLocations::appId(), "zabrel");
    {
        EnvVar cache("XDG_CACHE_HOME", "/var/tmp/xc");
        EnvVar data("XDG_DATA_HOME", "/var/tmp/xd");
        EXPECT_EQ(File::cacheDirectory().path(), fs::path("/var/tmp/xc/zabrel"));
        EXPECT_EQ(File::applicationStorageDirectory().path(), fs::path("/var/tmp/xd/zabrel"));
    }
    {
        // A relative XDG value is ignored, as the base-directory rules say.
        EnvVar home("HOME", "/home/reader");
        // With the relative value ignored and XDG_DATA_HOME unset, both folders are built from
        // HOME: /home/reader plus .cache or .local/share, then the app id.
        EnvVar cache("XDG_CACHE_HOME", "relative/cache");
        EnvVar data("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(File::cacheDirectory().path(), fs::path("/home/reader/.cache/zabrel"));
        EXPECT_EQ(File::applicationStorageDirectory().path(), fs::path("/home/reader/.local/share/zabrel"));
    }
    // A folder set by hand is used exactly as given: the result is scratch()/c, without "zabrel"
    // added.
    StorageLocations::setCacheDirectory(scratch() / "c");
    StorageLocations::setStorageDirectory(scratch() / "s");
    StorageLocations::setApplicationDirectory(scratch() / "pkg");
    EXPECT_EQ(File::cacheDirectory().path(), scratch() / "c");
    EXPECT_EQ(File::applicationStorageDirectory().path(), scratch() / "s");
    EXPECT_EQ(File::applicationDirectory().path(), scratch() / "pkg");
    StorageLocations::reset();
    EXPECT_TRUE(File::applicationDirectory().path().is_absolute()) << "defaults to the program's folder";
    StorageLocations::setAppId(oldId);
}

TEST_F(FileTest, ExistsSizeAndDates) {
    File base(scratch());
    File f = base.resolvePath("pelloway_v/mi/a.json");
    EXPECT_FALSE(f.exists());
    // Asking about a missing file is no error: the size is 0 and the date is an empty optional.
    EXPECT_EQ(f.size(), 0u);
    EXPECT_FALSE(f.creationDate());
    put(f.path(), "12345");
    // Lies one level deeper than a.json, so the folder's sum of 5 + 1000 = 1005 needs a walk
    // through all levels.
    put(scratch() / "pelloway_v/mi/deep/b.mp3", std::string(1000, 'x'));
    EXPECT_TRUE(f.exists());
    EXPECT_FALSE(f.isDirectory());
    EXPECT_EQ(f.size(), 5u);
    EXPECT_EQ(f.name(), "a.json");
    File folder = base.resolvePath("pelloway_v");
    EXPECT_TRUE(folder.isDirectory());
    EXPECT_EQ(folder.size(), 1005u) << "a folder's size is every file below it";

    auto now = std::chrono::system_clock::now();
    ASSERT_TRUE(f.creationDate());
    ASSERT_TRUE(f.modificationDate());
    EXPECT_LT(std::chrono::abs(*f.creationDate() - now), std::chrono::hours(1));
    // The second of slack keeps the order check from failing on small differences between the two
    // time stamps.
    EXPECT_LE(*f.creationDate(), *f.modificationDate() + std::chrono::seconds(1));
}

TEST_F(FileTest, CreateAndDeleteFoldersAndFiles) {
    File base(scratch());
    File cache = base.resolvePath("pelloway_v");
    EXPECT_TRUE(cache.resolvePath("a/b/c").createDirectory());
    EXPECT_TRUE(cache.resolvePath("a/b/c").isDirectory());
    EXPECT_TRUE(cache.createDirectory()) << "an existing folder is fine";
    put(scratch() / "pelloway_v/a/b/c/f.bin", "x");
    put(scratch() / "pelloway_v/top.xml", "<a/>");

    // Without the recursive flag a folder must be empty; this one still holds "a" and "top.xml",
    // and both must survive for the steps below.
    EXPECT_FALSE(cache.deleteDirectory(false)) << "not empty";
    EXPECT_FALSE(cache.deleteFile()) << "a folder is not a file";
    EXPECT_FALSE(cache.resolvePath("top.xml").deleteDirectory(true)) << "a file is not a folder";
    EXPECT_TRUE(cache.resolvePath("top.xml").deleteFile());
    EXPECT_FALSE(cache.resolvePath("top.xml").deleteFile()) << "already gone";

    // With top.xml gone only "a" is left directly below; the nested b, c and f.bin are not listed.
    auto listing = cache.getDirectoryListing();
    ASSERT_EQ(listing.size(), 1u);
    EXPECT_EQ(listing[0].name(), "a");

    EXPECT_TRUE(cache.deleteDirectory(true));
    EXPECT_FALSE(cache.exists());

    // A file in the way of a folder.
    put(scratch() / "blocker", "x");
    EXPECT_FALSE(base.resolvePath("blocker/sub").createDirectory());
    EXPECT_TRUE(traced("create folder failed: "));
}

TEST_F(FileTest, DeletingAFolderRemovesSymlinksWithoutFollowingThem) {
    put(scratch() / "outside/precious.txt", "keep me");
    fs::create_directories(scratch() / "cache");
    // If the recursive delete followed this link, it would empty the outside folder and take
    // precious.txt with it.
    fs::create_directory_symlink(scratch() / "outside", scratch() / "cache/link");
    EXPECT_TRUE(File(scratch() / "cache").deleteDirectory(true));
    EXPECT_FALSE(fs::exists(scratch() / "cache"));
    EXPECT_TRUE(fs::exists(scratch() / "outside/precious.txt"));
}

TEST_F(FileTest, FreeSpaceIsKnownEvenBeforeTheFolderExists) {
    File base(scratch());
    EXPECT_GT(base.spaceAvailable(), 0u);
    EXPECT_GT(base.resolvePath("not/yet/made").spaceAvailable(), 0u);
    // A default File names no place at all, so its answer is 0 rather than the space of the
    // working folder.
    EXPECT_EQ(File().spaceAvailable(), 0u);
}
