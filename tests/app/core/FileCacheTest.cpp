// The file cache folder: made (and emptied) at start, its size texts and its upkeep.
#include <gtest/gtest.h>

#include "app/core/FileCache.h"
#include "app/core/LoadFixture.h"

using namespace app;

namespace {

// Starts each test with a freshly initialised cache folder, so the files a test finds there are
// those it wrote itself.
class FileCacheTest : public testing_support::LoadFixture {
protected:
    void SetUp() override {
        LoadFixture::SetUp();
        initCache();
    }
};

TEST_F(FileCacheTest, InitEmptiesTheCacheAndLogsItsFolder) {
    // Written after SetUp has already run initCache, so it is the second call that has to delete
    // it.
    writeFile(cachePath("mi/old_v.zmv"), "old");
    initCache();
    EXPECT_FALSE(std::filesystem::exists(cachePath("mi/old_v.zmv")));
    EXPECT_TRUE(std::filesystem::is_directory(cachePath("")));
    EXPECT_TRUE(traced(cachePath("").parent_path().string()));
    EXPECT_TRUE(FileCache::cacheUsable());
}

TEST_F(FileCacheTest, StorageSizeTexts) {
    struct Case {
        std::uint64_t bytes;
        const char* text;
    } cases[] = {
        {0, "0 KB"},
        {1536, "2 KB"},
        {1049999, "1025 KB"},
        {1050000, "1 MB"},
        {5u * 1024 * 1024, "5 MB"},
        {1024ull * 1024 * 1024, "1.0 GB"},
        {1610612736ull, "1.5 GB"},
    };
    // Kilobytes and megabytes are rounded to whole numbers, gigabytes keep one decimal: 1536 /
    // 1024 = 1.5 gives 2 KB. The step to MB comes at 1050000 bytes, not at 1048576, which is why
    // 1049999 still reads 1025 KB.
    for (const Case& c : cases) EXPECT_EQ(FileCache::sizeText(c.bytes), c.text) << c.bytes;
}

TEST_F(FileCacheTest, HousekeepingOperations) {
    writeFile(cachePath("a.xml"), "a");
    writeFile(cachePath("b.xml"), "b");
    writeFile(cachePath("mi/x/books/c_v.zmv"), "c");
    writeFile(cachePath("ms/books/d.mp3"), "d");
    FileCache::removeFiles({"a.xml"});
    EXPECT_FALSE(std::filesystem::exists(cachePath("a.xml")));
    EXPECT_TRUE(std::filesystem::exists(cachePath("b.xml")));
    FileCache::removeDirectory("books");  // depth first: mi/x/books goes, ms/books stays
    EXPECT_FALSE(std::filesystem::exists(cachePath("mi/x/books")));
    EXPECT_TRUE(std::filesystem::exists(cachePath("ms/books/d.mp3")));
    platform::File b = FileCache::storageDir().resolvePath("b.xml");
    // b.xml was written a moment ago, so it is newer than 20000101 and older than 99990101.
    // CANCEL_FILE_CHECK passes without a date.
    EXPECT_TRUE(FileCache::fileCheck(b, FileCache::CANCEL_FILE_CHECK));
    EXPECT_TRUE(FileCache::fileCheck(b, "20000101"));
    EXPECT_FALSE(FileCache::fileCheck(b, "99990101"));
    FileCache::clearCache();
    // is_empty throws on a missing path, so this also requires that the folder itself survives the
    // clearing.
    EXPECT_TRUE(std::filesystem::is_empty(cachePath("")));
}

}  // namespace
