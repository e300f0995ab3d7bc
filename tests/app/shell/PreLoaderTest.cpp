// The online watch against a loopback site going up and down, the pre-loader's lists chained
// through the cache, and preLoadComplete written true after the last list and false on a failure.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/core/LoadFileList.h"
#include "app/shell/OnlineMonitor.h"
#include "app/core/PreLoadHost.h"
#include "app/shell/ZBLPreLoader.h"
#include "support/LoopbackServer.h"
#include "support/PumpUntil.h"
#include "ZabrelFixture.h"

using namespace app;

namespace {

struct CountingHost : PreLoadHost {
    int inits = 0, destroys = 0, clears = 0;
    void initPreLoader() override { ++inits; }
    void destroyPreLoader() override { ++destroys; }
    void clearPreLoader() override { ++clears; }
};

class PreLoaderTest : public testing_support::ZabrelFixture {
protected:
    void TearDown() override {
        LoadFileList::resetForTests();
        ZabrelFixture::TearDown();
    }
    void cacheEveryListBut(const std::string& missing) {
        for (int l = 0; l < ZBLPreLoader::LIST_COUNT; ++l)
            for (std::string p : ZBLPreLoader::list(l)) {
                if (p == missing) continue;
                if (p.find(".xml") == std::string::npos && p.find(".mp3") == std::string::npos) p += ".zmv";
                writeFile(cachePath(p.substr(1)), "cached");
            }
    }
    nlohmann::json stored() const { return nlohmann::json::parse(readFile(storeFile())); }
};

TEST_F(PreLoaderTest, ListsHaveTheirFilesInOrder) {
    const std::size_t sizes[] = {12, 11, 13, 14};
    for (int l = 0; l < 4; ++l) EXPECT_EQ(ZBLPreLoader::list(l).size(), sizes[l]) << l;
    EXPECT_EQ(ZBLPreLoader::list(0).front(), "/xml/content/selected2nd.xml");
    EXPECT_EQ(ZBLPreLoader::list(2).back(), "/ms/vocarium/pintrow11.mp3");
    EXPECT_EQ(ZBLPreLoader::list(3)[2], "/ms/vocarium/dinosaurs-title.mp3");
    EXPECT_EQ(ZBLPreLoader::list(3)[3], "/ms/vocarium/dinosaurs1.mp3");
}

TEST_F(PreLoaderTest, WatchReportsOnlyChangesOfAvailability) {
    testing_support::LoopbackServer site;
    site.route("/", "home");
    CountingHost host;
    auto watch = platform::make<OnlineMonitor>(host, site.url("/"));
    // Up: the first probe answers.
    ASSERT_TRUE(testing_support::pumpUntil(rt(), [&] { return host.inits == 1; }));
    EXPECT_TRUE(watch->available());
    // Still up: no second start.
    rt().advance(OnlineMonitor::POLL_MS);
    ASSERT_TRUE(site.waitForFinished(2));
    testing_support::pumpUntil(rt(), [&] { return !watch->monitor()->probing(); });
    EXPECT_EQ(host.inits, 1);
    EXPECT_EQ(host.destroys, 0);
    // Down.
    site.stop();
    rt().advance(OnlineMonitor::POLL_MS);
    ASSERT_TRUE(testing_support::pumpUntil(rt(), [&] { return host.destroys == 1; }));
    EXPECT_FALSE(watch->available());
    // Up again: a fresh start.
    ASSERT_TRUE(site.start());
    rt().advance(OnlineMonitor::POLL_MS);
    ASSERT_TRUE(testing_support::pumpUntil(rt(), [&] { return host.inits == 2; }));
    watch->destroy();
    EXPECT_FALSE(watch->running());
}

TEST_F(PreLoaderTest, FirstUnavailableReportDoesNothing) {
    testing_support::LoopbackServer site;
    site.stop();
    CountingHost host;
    auto watch = platform::make<OnlineMonitor>(host, site.url("/"));
    ASSERT_TRUE(testing_support::pumpUntil(rt(), [&] { return !watch->monitor()->probing(); }));
    EXPECT_EQ(host.inits + host.destroys, 0);
    watch->destroy();
}

TEST_F(PreLoaderTest, EveryListCachedRunsThroughInlineAndCompletesOnce) {
    initCache();
    cacheEveryListBut("");
    CountingHost host;
    auto pre = platform::make<ZBLPreLoader>(host, "http://site");
    pre->start();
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
    EXPECT_GE(app->preLoader()->currentList(), 0);
}

}  // namespace
