#include <algorithm>
#include <filesystem>
#include <string>

#include "TestSampleHost.h"
#include "app/core/EventHandler.h"
#include "app/core/LoadEvent.h"
#include "app/core/LoadFile.h"
#include "app/core/LoadFixture.h"
#include "app/math/CoinMonkeyAct.h"
#include "app/math/CoinPlan.h"
#include "platform/core/Random.h"
#include "platform/events/MouseEvent.h"
#include "platform/media/SoundMixer.h"
#include "platform/movie/ClassSpace.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/movie/MovieParser.h"
#include "platform/timeline/Timeline.h"

using namespace platform;

namespace {

using NoHost = testing_support::TestSampleHost;

class CoinDemoMovieTest : public testing_support::LoadFixture {
protected:
    void TearDown() override {
        act = nullptr;
        app::EventHandler::removeAllEvents();
        Random::setSource({});
        LoadFixture::TearDown();
    }

    // The built demo movie, loaded as the sample screen loads it, on the stage; false when the
    // demo site is not built.
    bool loadDemo() {
        const auto file = std::filesystem::path(ZB_BINARY_DIR) / "content/site/mi/math/money/coin-monkey_v.zmv";
        if (!std::filesystem::exists(file)) return false;
        app::AppFuncs::moreURL = "http://site";
        memory->serve("http://site/mi/math/money/coin-monkey_v.zmv", app_test::readFile(file.string()));
        app::LoadRequest req;
        req.onInit = [](app::LoadEvent& e) {
            if (MovieClip* r = e.content()) MovieClip::stopAll(*r);
        };
        req.onComplete = [&](app::LoadEvent* e, const app::LoadRequest::Bytes&, const std::string&) {
            if (e) root = Ref<MovieClip>(e->content());
        };
        app::LoadFile::load("/mi/math/money/coin-monkey_v", req);
        EXPECT_TRUE(runUntil([&] { return static_cast<bool>(root); }, 30));
        if (!root) return false;
        stage().addChild(root);
        next = make<MovieClip>(std::make_shared<Timeline>());
        stage().addChild(next);
        return true;
    }
    // The built common library, whose sounds the sample plays by name.
    bool loadLibrary() {
        const auto file = std::filesystem::path(ZB_BINARY_DIR) / "content/package/mi/common/app-common.zmv";
        if (!std::filesystem::exists(file)) return false;
        auto r = MovieParser::parse(app_test::readFile(file.string()), "app-common");
        EXPECT_TRUE(r) << r.error;
        if (!r) return false;
        ClassSpace::get().add(MovieLibrary::create(r.movie));
        return true;
    }
    MovieClip* item(int i) const {
        return dynamic_cast<MovieClip*>(act->stage()->getChildByName("obj" + std::to_string(i)));
    }
    // Taps every item that takes a tap, the last slot first; presses Next when it shows.
    void tapAll() {
        for (int i = 3; i >= 1; --i) {
            if (MovieClip* c = item(i); c && c->mouseEnabled() && c->buttonMode()) {
                MouseEvent e(MouseEvent::MOUSE_DOWN);
                c->dispatchEvent(e);
            }
        }
    }

    Ref<MovieClip> root, next;
    Ref<app::CoinMonkeyAct> act;
    NoHost host;
};

}  // namespace

// The built demo movie carries every clip and label the coin sample drives: the first stage
// plays through to its Next.
TEST_F(CoinDemoMovieTest, TheFirstStageOfTheDemoMoviePlaysThroughToNext) {
    if (!loadDemo()) GTEST_SKIP() << "the demo site is not built (target demo_content)";
    Random::setSource([] { return 0.5; });
    act = make<app::CoinMonkeyAct>(&host, root, next, std::string("winter"));
    ASSERT_NE(act->stage(), nullptr);
    for (int guard = 0; guard < 3000 && !next->visible(); ++guard) {
        tapAll();
        rt().advance(42);
    }
    EXPECT_TRUE(next->visible());
    EXPECT_EQ(act->total(), 5);
    EXPECT_FALSE(traced("no stage clip"));
}

// The sample opens to its music: the root's snd_music sounds through every second of its tune,
// then comes to rest silent (only the music can sound here: the library is not loaded).
TEST_F(CoinDemoMovieTest, TheMusicPlaysFromTheStartToItsEnd) {
    if (!loadDemo()) GTEST_SKIP() << "the demo site is not built (target demo_content)";
    act = make<app::CoinMonkeyAct>(&host, root, next, std::string("winter"));
    auto* music = dynamic_cast<MovieClip*>(root->getChildByName("snd_music"));
    ASSERT_NE(music, nullptr);
    const double seconds = (music->totalFrames() - 1) / 24.0;
    ASSERT_GE(seconds, 8) << "a tune, not a blip";
    for (int second = 0; second + 1 < seconds; ++second) {
        float loudest = 0;
        for (int ms = 0; ms < 1000; ms += 42) {
            rt().advance(42);
            loudest = std::max(loudest, SoundMixer::lastMixPeak());
        }
        EXPECT_GT(loudest, 0.02f) << "second " << second;
    }
    for (int ms = 0; ms < 3000; ms += 42) rt().advance(42);
    EXPECT_EQ(music->currentFrame(), 1);
    EXPECT_EQ(SoundMixer::lastMixPeak(), 0.0f);
}

// Each of the four stage sequences plays from the first stage through the price stage to the
// close, on the demo movie with the demo library: every sound it asks for is there, and no
// listener is asked for twice.
TEST_F(CoinDemoMovieTest, EverySequencePlaysThroughWithItsSoundsAndNoLedgerFault) {
    if (!loadDemo() || !loadLibrary()) GTEST_SKIP() << "the demo content is not built (target demo_content)";
    Ref<MovieClip> movie = root;
    struct Case {
        double r;
        int price;
    } cases[] = {{0.1, 25}, {0.3, 5}, {0.6, 10}, {0.9, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        Random::setSource([r = c.r] { return r; });
        host.closes = 0;
        act = make<app::CoinMonkeyAct>(&host, movie, next, std::string("fall"));
        ASSERT_EQ(app::CoinPlan::price(act->sequence().back()), c.price);
        std::vector<int> totals;
        int stageNo = 1;
        for (int guard = 0; guard < 20000 && host.closes == 0; ++guard) {
            if (next->visible()) {
                totals.push_back(act->total());
                MouseEvent e(MouseEvent::MOUSE_DOWN);
                next->dispatchEvent(e);
                if (act->stageNumber() > stageNo) stageNo = act->stageNumber();
            }
            tapAll();
            rt().advance(42);
        }
        EXPECT_EQ(host.closes, 1);
        EXPECT_EQ(stageNo, 4);
        EXPECT_EQ(totals, (std::vector<int>{5, 10, 25, c.price}));
        EXPECT_FALSE(traced("no such library sound"));
        EXPECT_FALSE(traced("EventHandler Error"));
        app::EventHandler::removeAllEvents();
        act = nullptr;
    }
}
