// The coin sample as a child meets it on the demo content: opened from its sample screen and
// closed in the middle of a scene.
#include <filesystem>

#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "app/core/SparkleGenerator.h"
#include "app/math/CoinMonkeyAct.h"
#include "platform/core/ClassRegistry.h"
#include "platform/media/SoundMixer.h"

using namespace app;
using platform::MovieClip;
using platform::Ref;

namespace {

class CoinSampleTest : public testing_support::ScreensFixture {
protected:
    static int hintsUnder(platform::DisplayObjectContainer& c) {
        int n = 0;
        for (int i = 0; i < c.numChildren(); ++i) {
            platform::DisplayObject* o = c.getChildAt(i);
            if (dynamic_cast<SparkleGenerator*>(o)) ++n;
            if (auto* sub = dynamic_cast<platform::DisplayObjectContainer*>(o)) n += hintsUnder(*sub);
        }
        return n;
    }
};

}  // namespace

// Closed while a tapped coin is on its way to the tray: the sample screen comes back, and
// nothing of the sample (hints, flights, sounds, the idle stop) runs on over it.
TEST_F(CoinSampleTest, ClosedMidSceneNothingOfItRunsOn) {
    const auto movie = std::filesystem::path(ZB_BINARY_DIR) / "content/site/mi/math/money/coin-monkey_v.zmv";
    if (!std::filesystem::exists(movie)) GTEST_SKIP() << "the demo site is not built (target demo_content)";
    memory->serve("http://site/mi/math/money/coin-monkey_v.zmv", readFile(movie));
    startToIndex(true);
    // The real sample, made by the sample screen as always; the test keeps a weak look at it.
    platform::WeakRef<CoinMonkeyAct> weak;
    platform::ClassRegistry::instance().add(
        CoinMonkeyAct::CLASS_NAME, [&](const platform::ClassArgs& a) -> Ref<platform::Object> {
            SampleHost* host = nullptr;
            Ref<MovieClip> root, next;
            std::string season;
            if (!platform::ClassRegistry::arg(a, 0, host) || !platform::ClassRegistry::arg(a, 1, root) ||
                !platform::ClassRegistry::arg(a, 2, next) || !platform::ClassRegistry::arg(a, 3, season))
                return nullptr;
            Ref<CoinMonkeyAct> made = platform::make<CoinMonkeyAct>(host, root, next, season);
            weak = platform::WeakRef<CoinMonkeyAct>(made.get());
            return made;
        });
    press(idx("btn_math"));
    // Closed while the first scene's hint points at the coin, then while a tapped coin flies.
    for (bool tapped : {false, true}) {
        SCOPED_TRACE(tapped ? "a coin flying" : "the hint showing");
        press(idx("btn_sample1"));
        ASSERT_TRUE(runUntil([&] { return weak.get() != nullptr; }, 60));
        CoinMonkeyAct* act = weak.get();
        auto coin = [&] { return act->stage() ? clip(act->stage(), "obj1") : nullptr; };
        ASSERT_TRUE(runUntil([&] { return coin() && coin()->mouseEnabled() && coin()->buttonMode(); }, 60));
        rt().runFrames(1);
        EXPECT_EQ(hintsUnder(stage()), 1) << "the first scene points at its coin at once";
        if (tapped) {
            press(coin());
            ASSERT_TRUE(runUntil([&] { return act->trayCount() == 1; }, 100)) << "the coin flies to the tray";
            rt().advance(100);
        }

        Ref<MovieClip> bar = app->navMc();
        ASSERT_NE(bar, nullptr);
        press(find(bar.get(), "close_btn"));
        EXPECT_FALSE(weak.get()) << "the sample is let go";
        EXPECT_EQ(app->mainIndex()->currentFrame(), 4);
        EXPECT_TRUE(app->mainIndex()->visible());
        EXPECT_TRUE(listens(idx("btn_sample1")));
        EXPECT_EQ(hintsUnder(stage()), 0);
        rt().advance(3000);  // the close sound ends
        const std::size_t lines = traces().size();
        rt().advance(70000);
        EXPECT_EQ(hintsUnder(stage()), 0);
        EXPECT_TRUE(platform::SoundMixer::channels().empty());
        EXPECT_EQ(traces().size(), lines) << traces().back();
    }
    platform::ClassRegistry::instance().remove(CoinMonkeyAct::CLASS_NAME);
    CoinMonkeyAct::registerClass();
}
