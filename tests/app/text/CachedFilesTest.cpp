// Files the loader finds in its file cache answer inside the call: a book text file builds its
// pages and completes before XmlParse's constructor returns, the same pages as downloaded; a
// cached narration (MP3 bytes) is decoded and plays after the usual wait, without a load handle.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/media/SoundChannel.h"
#include "platform/storage/StorageLocations.h"

namespace {

using namespace engine_test;

// Points the file cache at a folder under the scratch directory and turns hybridApp on, so a test
// can place a file with cache() and have it found there without a download.
class CachedFilesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::StorageLocations::setCacheDirectory(scratch() / "cache");
        app::FileCache::init();
        app::GlobalVars::obj.set(app::RegKey::hybridApp, true);
    }
    void TearDown() override {
        app::LoadFile::resetForTests();
        platform::StorageLocations::reset();
        EngineFixture::TearDown();
    }
    // The path must begin with a slash, which is cut off: joining an absolute path with / would
    // throw away the folders to its left. So "/ms/t/r.mp3" lands in ms/t/r.mp3 under the cache
    // folder.
    void cache(const std::string& path, const std::string& bytes) {
        std::filesystem::path f = scratch() / "cache" / app::FileCache::CACHE_FOLDER / path.substr(1);
        std::filesystem::create_directories(f.parent_path());
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before the engine looks for it.
        std::ofstream(f, std::ios::binary) << bytes;
    }
};

TEST_F(CachedFilesTest, CachedBookCompletesInsideTheCallWithTheSamePages) {
    const std::string xml = book(para("One two. Three.", "xPos=\"10\" yPos=\"20\" sndFile=\"/ms/t/r.mp3\""));
    cache("/xml/t/cached_v.xml", xml);
    int done = 0;
    auto keep = [&](app::XmlParse::Pages built) {
        ++done;
        pages.insert(pages.end(), built.begin(), built.end());
    };
    auto p = platform::make<app::XmlParse>("/xml/t/cached_v.xml", keep, reader->host());
    // No frame has run since the constructor, so a count of 1 here can only come from a completion
    // inside it.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(p->loader(), nullptr);
    ASSERT_EQ(pages.size(), 1u);

    // The second book has another path and hybridApp off, so it goes through the download; keep
    // appends its page behind the cached one, as pages[1].
    app::GlobalVars::obj.set(app::RegKey::hybridApp, false);
    memory->serve("/xml/t/fetched_v.xml", xml);
    auto q = platform::make<app::XmlParse>("/xml/t/fetched_v.xml", keep, reader->host());
    advance(100);
    ASSERT_EQ(done, 2);
    ASSERT_EQ(pages.size(), 2u);
    app::TextPage& a = *pages[0];
    app::TextPage& b = *pages[1];
    ASSERT_EQ(a.word_arr.size(), b.word_arr.size());
    for (std::size_t i = 0; i < a.word_arr.size(); ++i) {
        EXPECT_EQ(a.word_arr[i]->getTextVal(), b.word_arr[i]->getTextVal());
        EXPECT_DOUBLE_EQ(a.word_arr[i]->btn->x(), b.word_arr[i]->btn->x());
    }
    EXPECT_EQ(*a.readBtn_arr[0]->segments(), *b.readBtn_arr[0]->segments());
}

TEST_F(CachedFilesTest, CachedNarrationIsDecodedAndPlaysWithoutALoadHandle) {
    show(book(para("One.", "xPos=\"10\" yPos=\"20\" sndFile=\"/ms/t/r.mp3\" sndTime=\"0\"")));
    cache("/ms/t/r.mp3", readFile(fixture("para8.mp3")));
    app::ReadBtn& rb = *page(0).readBtn_arr[0];
    press(*rb.btn);
    EXPECT_TRUE(rb.sndLoaded);
    EXPECT_FALSE(rb.loading());
    ASSERT_TRUE(rb.sound());
    EXPECT_GT(rb.sound()->length(), 7900);
    EXPECT_TRUE(memory->requests().empty());
    // The wait is 750 ms: at 700 there is still no channel, and 850 leaves room for the frame on
    // which the delayed call fires.
    advance(700);
    EXPECT_EQ(rb.channel(), nullptr);
    advance(150);
    ASSERT_TRUE(rb.channel());
}

}  // namespace
