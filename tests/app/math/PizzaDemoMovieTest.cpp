// The built demo pizza movie, spoken sounds and all: every range of its sound strip holds its
// whole sound, so no sound is cut off at its end label and no end comes long after the words.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/support/TestFiles.h"
#include "platform/media/Sound.h"
#include "platform/movie/MovieParser.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {
class PizzaDemoMovieTest : public testing_support::TestRuntime {};
}  // namespace

TEST_F(PizzaDemoMovieTest, EveryStripRangeHoldsItsWholeSound) {
    const auto file = std::filesystem::path(ZB_BINARY_DIR) / "content/site/mi/math2/multiply-divide/divide-pizza_v.zmv";
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "the demo site is not built (target demo_content)";
    auto r = MovieParser::parse(app_test::readFile(file.string()), "divide-pizza_v");
    ASSERT_TRUE(r) << r.error;
    const MovieData& m = *r.movie;
    const SymbolDef* strip = m.find("sound_strip");
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->clip.sounds.size(), 37u);
    for (const FrameSoundDef& s : strip->clip.sounds) {
        const SymbolDef* snd = m.find(s.sound);
        ASSERT_TRUE(snd) << s.sound;
        const double seconds = Sound::fromBytes(snd->sound.mp3)->length() / 1000.0;
        const double room = s.frames / m.frameRate;
        EXPECT_GT(seconds, 0.2) << s.sound;
        EXPECT_LE(seconds, room) << s.sound << " is cut off";
        EXPECT_LT(room - seconds, 1.5) << s.sound << " ends long after its words";
    }
}
