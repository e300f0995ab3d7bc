// A demo book as the site serves it after the content build: its narration is decoded from the
// MP3s made by the content build, and a read moves the highlight through the segments at the
// cue times written into the built book text file.
#include <filesystem>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/media/SoundChannel.h"

namespace {

using namespace engine_test;

const std::string kSite = std::string(ZB_BINARY_DIR) + "/content/site";

class DemoReadTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        app::TextUtils::setFontClassCheck(nullptr);  // the demo books' faces, from the library
        ASSERT_TRUE(app_test::addCommonGroup("fonts"));
    }
    void TearDown() override {
        platform::ClassSpace::get().clear();
        EngineFixture::TearDown();
    }
    // Serves a site file from the built site.
    void serve(const std::string& path) {
        std::string b = readFile(kSite + path);
        ASSERT_FALSE(b.empty()) << path;
        memory->serveBytes(path, std::vector<std::uint8_t>(b.begin(), b.end()));
    }
    int tintedSegment(const app::TextPage& p, const std::vector<int>& seg) {
        for (std::size_t k = 0; k + 1 < seg.size(); ++k)
            if (seg[k] < seg[k + 1] && p.word_arr[static_cast<std::size_t>(seg[k])]->highlighted())
                return static_cast<int>(k);
        return -1;
    }
};

TEST_F(DemoReadTest, HighlightFollowsTheNarrationOfLittleRedHenPage3) {
    const std::string xml = "/xml/folk-tales/little-red-hen_v.xml";
    ASSERT_TRUE(std::filesystem::exists(kSite + xml)) << "build the demo_narration target";
    serve(xml);
    serve("/ms/folk-tales/little-red-hen-rd3.mp3");
    int done = 0;
    auto parse = platform::make<app::XmlParse>(
        xml,
        [&](app::XmlParse::Pages built) {
            ++done;
            pages = std::move(built);
        },
        reader->host());
    advance(100);
    ASSERT_EQ(done, 1);
    ASSERT_EQ(pages.size(), 6u);
    app::TextPage& p = *pages[2];
    reader->setPage(&p);
    app::ReadBtn& rb = *p.readBtn_arr.at(0);
    const std::vector<int> seg = *rb.segments();
    ASSERT_EQ(rb.sndTime_arr.size() + 1, seg.size());

    press(*rb.btn);
    // Wait for the sound and its 0.75 s, then follow the channel's position.
    for (int i = 0; i < 200 && !rb.channel(); ++i) rt().runFrames(1);
    ASSERT_TRUE(rb.channel());
    const double length = rb.sound()->length();
    EXPECT_GT(length, std::stod(rb.sndTime_arr.back()) * 1000);
    std::vector<int> order;
    while (rb.channel()) {
        const double pos = rb.channel()->position();
        rt().runFrames(1);
        int k = tintedSegment(p, seg);
        if (k >= 0 && (order.empty() || order.back() != k)) {
            order.push_back(k);
            // Tinted within one frame of its cue.
            EXPECT_NEAR(pos, std::stod(rb.sndTime_arr[static_cast<std::size_t>(k)]) * 1000, 1000.0 / 24 + 1) << k;
        }
        ASSERT_LT(rt().now(), 30000);
    }
    std::vector<int> expected;
    for (std::size_t k = 0; k < rb.sndTime_arr.size(); ++k) expected.push_back(static_cast<int>(k));
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(rb.sndFinish);
    EXPECT_EQ(reader->log.back(), "readCtrl true finished");
}

TEST_F(DemoReadTest, EveryWordOfEveryDemoBookHasItsSound) {
    for (const char* book : {"/xml/fiction-nonfiction/icandoit_v.xml", "/xml/folk-tales/little-red-hen_v.xml",
                             "/xml/comics/super-frog_v.xml"}) {
        SCOPED_TRACE(book);
        pages.clear();
        ASSERT_TRUE(build(readFile(kSite + book)));
        for (auto& page : pages) {
            for (auto& w : page->word_arr) {
                if (w->tappable()) {
                    EXPECT_TRUE(std::filesystem::exists(kSite + w->sndFile)) << w->sndFile;
                }
            }
            for (auto& rb : page->readBtn_arr) {
                EXPECT_TRUE(std::filesystem::exists(kSite + rb->sndFile)) << rb->sndFile;
                std::size_t own = rb->sndTime_arr.size();
                EXPECT_GE(rb->segments()->size(), own + 1) << rb->sndFile;
            }
        }
    }
}

}  // namespace
