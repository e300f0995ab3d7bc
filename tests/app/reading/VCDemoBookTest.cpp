// The demo talking books as the content build writes them into the site: each opens in the
// viewer, has one movie frame per text page, reads its first page and turns to the end.
// Skipped when the site has not been built (target demo_content).
#include <filesystem>

#include <gtest/gtest.h>

#include "TalkingBookFixture.h"
#include "app/text/ReadBtn.h"
#include "app/text/TextUtils.h"

using namespace talking_test;

namespace {

class VCDemoBookTest : public TalkingBookFixture {
protected:
    std::filesystem::path site = std::filesystem::path(ZB_BINARY_DIR) / "content/site";

    // Serves every built file of the book from memory, at its content path.
    bool serveDemo(const std::string& name) {
        const std::string movie = "mi/vocarium/books/" + name + "_v" + app::LoadFile::movieExtension();
        if (!std::filesystem::exists(site / movie) || !std::filesystem::exists(site / "ms/vocarium")) return false;
        memory->serve("/" + movie, app_test::readFile((site / movie).string()));
        memory->serve("/xml/vocarium/" + name + "_v.xml",
                      app_test::readFile((site / ("xml/vocarium/" + name + "_v.xml")).string()));
        for (const auto& f : std::filesystem::directory_iterator(site / "ms/vocarium")) {
            std::string bytes = app_test::readFile(f.path().string());
            memory->serveBytes("/ms/vocarium/" + f.path().filename().string(),
                               std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        }
        return true;
    }
};

TEST_F(VCDemoBookTest, EachDemoBookOpensReadsAndTurnsToItsEnd) {
    // The engine fixture knows only its test faces; the demo books are set in Georgia.
    app::TextUtils::setFontClassCheck([](const std::string&) { return true; });
    for (const char* name : {"pintrow", "dinosaurs"}) {
        if (!serveDemo(name)) GTEST_SKIP() << "the demo site is not built (target demo_content)";
        book =
            platform::make<app::VCBook>(&host, app::VCBookRequest{std::string("/mi/vocarium/books/") + name + "_v",
                                                                  std::string("/xml/vocarium/") + name + "_v.xml", ""});
        host.viewer = platform::WeakRef<platform::DisplayObject>(book.get());
        stage().addChildAt(book, 0);
        ASSERT_TRUE(runUntil([&] { return book->isLoaded; }, 120)) << name;
        EXPECT_EQ(book->pageCount(), 11) << name;
        EXPECT_EQ(book->movie()->totalFrames(), book->pageCount()) << name;
        EXPECT_NE(book->movie()->getChildByName("ani_mc"), nullptr) << name;
        settle();
        ASSERT_TRUE(readToEnd()) << name << ": page 1 reads to its end";
        const int closes = host.closeDowns;
        for (int p = 1; p <= book->pageCount() && !book->closed(); ++p) {
            ASSERT_TRUE(runUntil([&] { return book->soundsArrived() >= std::min(p + 1, 11); }, 200)) << name;
            settle();
            next();
            runUntil([&] { return !book->waiting(); }, 100);
        }
        EXPECT_TRUE(book->closed()) << name;
        EXPECT_EQ(host.closeDowns, closes + 1) << name;
        book = nullptr;
        app::LoadFile::resetForTests();
    }
    EXPECT_EQ(host.finished, (std::vector<std::string>{"m_vocarium_letsEat", "m_vocarium_dinosaurs"}));
}

}  // namespace
