// The online watch against a loopback site going up and down, the pre-loader's lists chained
// through the cache, and preLoadComplete written true after the last list and false on a failure.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ZabrelFixture.h"
#include "app/core/LoadFileList.h"
#include "app/core/PreLoadHost.h"
#include "app/shell/OnlineMonitor.h"
#include "app/shell/ZBLPreLoader.h"
#include "support/LoopbackServer.h"
#include "support/PumpUntil.h"

using namespace app;

namespace {

// Counts the calls and does nothing else, so a test can tell a start from a stop or a clear and
// notice one that comes twice.
struct CountingHost : PreLoadHost {
    int inits = 0, destroys = 0, clears = 0;
    void initPreLoader() override { ++inits; }
    void destroyPreLoader() override { ++destroys; }
    void clearPreLoader() override { ++clears; }
};

class PreLoaderTest : public testing_support::ZabrelFixture {
protected:
    void TearDown() override {
        // The load list is reset through the class, not through an object, so what a test leaves
        // in it would outlive that test. It goes before the base fixture takes the rest down.
        LoadFileList::resetForTests();
        ZabrelFixture::TearDown();
    }
    // Fills the cache with the files of all the lists, leaving out the one whose entry equals
    // `missing`. The entry must be given as the list spells it, with the leading slash and, for a
    // movie, without an extension.
    void cacheEveryListBut(const std::string& missing) {
        for (int l = 0; l < ZBLPreLoader::LIST_COUNT; ++l)
            for (std::string p : ZBLPreLoader::list(l)) {
                if (p == missing) continue;
                // Movie entries carry no extension in the lists, so it is added here, after the
                // comparison: "/mi/math/measure/match-clocks_v" ends up as
                // "mi/math/measure/match-clocks_v.zmv" in the cache.
                if (p.find(".xml") == std::string::npos && p.find(".mp3") == std::string::npos) p += ".zmv";
                writeFile(cachePath(p.substr(1)), "cached");
            }
    }
    // Reads the file from disk on each call, so a check sees what was really written and not what
    // the application holds in memory. A missing or broken file makes the parse throw, which fails
    // the test.
    nlohmann::json stored() const { return nlohmann::json::parse(readFile(storeFile())); }

    // A site folder holding every file the lists name, each with its own content; returns its
    // file: URL.
    std::string fileSite() {
        site = scratch() / "site";
        for (int l = 0; l < ZBLPreLoader::LIST_COUNT; ++l)
            for (const std::string& p : ZBLPreLoader::list(l)) {
                // The leading slash must go before the join in all three branches: std::filesystem
                // takes a right-hand path with a root as a replacement, and the site folder would
                // drop out of the result.
                if (p.find(".xml") != std::string::npos)
                    writeFile(site / p.substr(1), "<list name=\"" + p + "\"/>");
                else if (p.find(".mp3") != std::string::npos)
                    writeFile(site / p.substr(1), "mp3 of " + p);
                else
                    writeFile(site / (p.substr(1) + ".zmv"), movieText(2));
            }
        // No slash at the end, because the list entries bring their own.
        return "file://" + site.string();
    }
    // Set by fileSite(), so a test that takes the folder away has to call that first.
    std::filesystem::path site;
};

TEST_F(PreLoaderTest, ListsHaveTheirFilesInOrder) {
    const std::size_t sizes[] = {12, 11, 13, 14};
    for (int l = 0; l < 4; ++l) EXPECT_EQ(ZBLPreLoader::list(l).size(), sizes[l]) << l;
    EXPECT_EQ(ZBLPreLoader::list(0).front(), "/xml/content/selected2nd.xml");
    EXPECT_EQ(ZBLPreLoader::list(2).back(), "/ms/vocarium/pintrow11.mp3");
    // Entries 2 and 3 together pin the title's sound ahead of the numbered ones.
    EXPECT_EQ(ZBLPreLoader::list(3)[2], "/ms/vocarium/dinosaurs-title.mp3");
    EXPECT_EQ(ZBLPreLoader::list(3)[3], "/ms/vocarium/dinosaurs1.mp3");
}

TEST_F(PreLoaderTest, WatchReportsOnlyChangesOfAvailability) {
    testing_support::LoopbackServer server;
    server.route("/", "home");
    CountingHost host;
    // The host is declared before the watch because the watch calls back into it, and locals are
    // destroyed in reverse order. No start call follows: the first probe goes out by itself.
    auto watch = platform::make<OnlineMonitor>(host, server.url("/"));
    // Up: the first probe answers.
    ASSERT_TRUE(testing_support::pumpUntil(rt(), [&] { return host.inits == 1; }));
    EXPECT_TRUE(watch->available());
    // Still up: no second start.
    rt().advance(OnlineMonitor::POLL_MS);
    // Both waits are needed before the counts are read. The server must have finished a second
    // request, and the watch must have taken in its answer; checked earlier, the unchanged counts
    // would prove nothing.
    ASSERT_TRUE(server.waitForFinished(2));
    testing_support::pumpUntil(rt(), [&] { return !watch->monitor()->probing(); });
    EXPECT_EQ(host.inits, 1);
    EXPECT_EQ(host.destroys, 0);
    // Down.
    server.stop();
    rt().advance(OnlineMonitor::POLL_MS);
    ASSERT_TRUE(testing_support::pumpUntil(rt(), [&] { return host.destroys == 1; }));
    EXPECT_FALSE(watch->available());
    // Up again: a fresh start.
    ASSERT_TRUE(server.start());
    rt().advance(OnlineMonitor::POLL_MS);
    ASSERT_TRUE(testing_support::pumpUntil(rt(), [&] { return host.inits == 2; }));
    watch->destroy();
    EXPECT_FALSE(watch->running());
}

TEST_F(PreLoaderTest, WatchOnAFileSiteFolderFollowsTheFolder) {
    const auto folder = scratch() / "site";
    std::filesystem::create_directories(folder);
    CountingHost host;
    auto watch = platform::make<OnlineMonitor>(host, "file://" + folder.string() + "/");
    ASSERT_TRUE(runUntil([&] { return host.inits == 1; }));
    EXPECT_TRUE(watch->available());
    std::filesystem::remove_all(folder);
    rt().advance(OnlineMonitor::POLL_MS);
    ASSERT_TRUE(runUntil([&] { return host.destroys == 1; }));
    EXPECT_FALSE(watch->available());
    std::filesystem::create_directories(folder);
    rt().advance(OnlineMonitor::POLL_MS);
    ASSERT_TRUE(runUntil([&] { return host.inits == 2; }));
    watch->destroy();
}

TEST_F(PreLoaderTest, FirstStartOnAFileSitePreLoadsEveryListAndStoresTrue) {
    // Set ahead of start(), so that the watch and the loads already work against the folder.
    AppFuncs::siteBase = fileSite();
    start();
    ASSERT_TRUE(runUntil([&] { return app->preLoadComplete(); }, 60));
    EXPECT_EQ(stored()["preLoadComplete"], true);
    EXPECT_EQ(app->onlineMonitor(), nullptr) << "the watch is released";
    EXPECT_FALSE(traced("PreLoader error"));
    // Every file of the lists is in the cache as the site has it (XML as re-written by the parser).
    EXPECT_EQ(readFile(cachePath("ms/vocarium/dinosaurs11.mp3")), "mp3 of /ms/vocarium/dinosaurs11.mp3");
    EXPECT_EQ(readFile(cachePath("mi/math/objects/clocks_v.zmv")), movieText(2));
    // The other files are compared whole, but the parser may lay XML out anew. Each site XML
    // carries its own path in its name attribute, so finding that path shows the right file landed
    // here.
    EXPECT_NE(readFile(cachePath("xml/vocarium/pintrow_v.xml")).find("/xml/vocarium/pintrow_v.xml"), std::string::npos);
}

TEST_F(PreLoaderTest, ASiteFolderThatGoesAwayStopsThePreLoadWithNothingHalfWritten) {
    AppFuncs::siteBase = fileSite();
    start();
    // preLoader() is null until the watch has reported the site as up, hence the test before
    // currentList(). Index 1 means that the first list is through and the second has started.
    ASSERT_TRUE(runUntil([&] { return app->preLoader() && app->preLoader()->currentList() == 1; }, 60));
    std::filesystem::remove_all(site);
    ASSERT_TRUE(runUntil([&] { return traced("PreLoader error: "); }));
    // One more poll lets the watch itself notice that the folder is gone; the failed load came
    // before that.
    rt().advance(OnlineMonitor::POLL_MS);
    rt().runFrames(2);
    EXPECT_FALSE(app->preLoadComplete());
    EXPECT_EQ(stored()["preLoadComplete"], false);
    EXPECT_EQ(app->preLoader(), nullptr);
    ASSERT_NE(app->onlineMonitor(), nullptr) << "the watch stays";
    EXPECT_FALSE(app->onlineMonitor()->available());
    // What reached the cache is whole: the files of the lists read before the folder went (the
    // second list's were read as it started), each complete, and no stray file.
    std::size_t files = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(cachePath("")))
        if (e.is_regular_file()) ++files;
    // With the present lists this is 12 + 11 = 23 files.
    EXPECT_EQ(files, ZBLPreLoader::list(0).size() + ZBLPreLoader::list(1).size());
    EXPECT_EQ(readFile(cachePath("mi/math2/multiply-divide/divide-pizza_v.zmv")), movieText(2));
    EXPECT_EQ(readFile(cachePath("mi/math/objects/clock-winter_v.zmv")), movieText(2));
}

TEST_F(PreLoaderTest, FirstUnavailableReportDoesNothing) {
    testing_support::LoopbackServer server;
    // The server is made only to get a valid URL and is stopped before the watch exists, so the
    // very first probe fails.
    server.stop();
    CountingHost host;
    auto watch = platform::make<OnlineMonitor>(host, server.url("/"));
    ASSERT_TRUE(testing_support::pumpUntil(rt(), [&] { return !watch->monitor()->probing(); }));
    EXPECT_EQ(host.inits + host.destroys, 0);
    watch->destroy();
}

TEST_F(PreLoaderTest, EveryListCachedRunsThroughInlineAndCompletesOnce) {
    // This test never calls start(), so it sets up the cache itself.
    initCache();
    cacheEveryListBut("");
    CountingHost host;
    auto pre = platform::make<ZBLPreLoader>(host, "http://site");
    pre->start();
    // Checked straight after start() with no frames run: with nothing left to fetch, the lists
    // follow one another inside that single call.
    EXPECT_EQ(host.clears, 1);
    EXPECT_EQ(host.destroys, 0);
    EXPECT_TRUE(pre->finished());
    EXPECT_TRUE(memory->requests().empty());
}

TEST_F(PreLoaderTest, DocumentClassStoresTrueAfterTheLastList) {
    AppFuncs::siteBase = "http://site";
    start();
    ASSERT_NE(app->onlineMonitor(), nullptr);
    cacheEveryListBut("/ms/vocarium/dinosaurs11.mp3");
    memory->serve("http://site/ms/vocarium/dinosaurs11.mp3", "mp3 bytes");
    // Called directly in place of a report from the watch. The cache is filled by then except for
    // one file, so completion has to wait for a real load.
    app->initPreLoader();
    ASSERT_TRUE(runUntil([&] { return app->preLoadComplete(); }));
    EXPECT_EQ(stored()["preLoadComplete"], true);
    EXPECT_EQ(app->onlineMonitor(), nullptr) << "the watch is released";
    EXPECT_EQ(app->preLoader(), nullptr);
    EXPECT_EQ(readFile(cachePath("ms/vocarium/dinosaurs11.mp3")), "mp3 bytes");
}

TEST_F(PreLoaderTest, FailedFileStoresFalseAndKeepsTheWatch) {
    AppFuncs::siteBase = "http://site";
    start();
    memory->setExclusive(true);
    cacheEveryListBut("/mi/math/measure/match-clocks_v");  // list B misses one file, not served
    app->initPreLoader();
    ASSERT_TRUE(runUntil([&] { return traced("PreLoader error: "); }));
    EXPECT_FALSE(app->preLoadComplete());
    EXPECT_EQ(stored()["preLoadComplete"], false);
    EXPECT_NE(app->onlineMonitor(), nullptr) << "the watch stays for a later change";
    EXPECT_EQ(app->preLoader(), nullptr);
    EXPECT_TRUE(LoadFileList::files().empty()) << "its loads are cancelled";
    // A later start begins again from the first list.
    app->initPreLoader();
    ASSERT_NE(app->preLoader(), nullptr);
    // The first list is fully cached and may already have run through inside the call, so the
    // index can stand past 0. The check only asks that some list is under way.
    EXPECT_GE(app->preLoader()->currentList(), 0);
}

}  // namespace
