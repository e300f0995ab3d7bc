#include <filesystem>
#include <string>

#include "TestSampleHost.h"
#include "app/core/EventHandler.h"
#include "app/core/LoadEvent.h"
#include "app/core/LoadFile.h"
#include "app/core/LoadFixture.h"
#include "app/math/CoinMonkeyAct.h"
#include "platform/core/Random.h"
#include "platform/events/MouseEvent.h"
#include "platform/timeline/Timeline.h"

using namespace platform;

namespace {

using NoHost = testing_support::TestSampleHost;


class CoinDemoMovieTest : public testing_support::LoadFixture {
protected:
    void TearDown() override {
        app::EventHandler::removeAllEvents();
        Random::setSource({});
        LoadFixture::TearDown();
    }
};

}  // namespace

// The built demo movie carries every clip and label the coin sample drives: the first stage
// plays through to its Next.
TEST_F(CoinDemoMovieTest, TheFirstStageOfTheDemoMoviePlaysThroughToNext) {
    const auto file = std::filesystem::path(ZB_BINARY_DIR) / "content/site/mi/math/money/coin-monkey_v.zmv";
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "the demo site is not built (target demo_content)";
    app::AppFuncs::moreURL = "http://site";
    memory->serve("http://site/mi/math/money/coin-monkey_v.zmv", app_test::readFile(file.string()));
    Ref<MovieClip> root;
    app::LoadRequest req;
    req.onInit = [](app::LoadEvent& e) {
        if (MovieClip* r = e.content()) MovieClip::stopAll(*r);
    };
    req.onComplete = [&](app::LoadEvent* e, const app::LoadRequest::Bytes&, const std::string&) {
        if (e) root = Ref<MovieClip>(e->content());
    };
    app::LoadFile::load("/mi/math/money/coin-monkey_v", req);
    ASSERT_TRUE(runUntil([&] { return static_cast<bool>(root); }, 30));
    stage().addChild(root);
    Ref<MovieClip> next = make<MovieClip>(std::make_shared<Timeline>());
    stage().addChild(next);
    Random::setSource([] { return 0.5; });
    NoHost host;
    auto act = make<app::CoinMonkeyAct>(&host, root, next, std::string("winter"));
    ASSERT_NE(act->stage(), nullptr);
    auto item = [&](int i) { return dynamic_cast<MovieClip*>(act->stage()->getChildByName("obj" + std::to_string(i))); };
    for (int guard = 0; guard < 3000 && !next->visible(); ++guard) {
        for (int i = 3; i >= 1; --i) {
            if (MovieClip* c = item(i); c && c->mouseEnabled() && c->buttonMode()) {
                MouseEvent e(MouseEvent::MOUSE_DOWN);
                c->dispatchEvent(e);
            }
        }
        rt().advance(42);
    }
    EXPECT_TRUE(next->visible());
    EXPECT_EQ(act->total(), 5);
    EXPECT_FALSE(traced("no stage clip"));
}
