// Clock themes by date, the turn lists they draw, and the spoken time of a turn.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/core/GlobalVars.h"
#include "app/math/ClockTurnList.h"
#include "app/math/MatchClocksSnd.h"
#include "platform/core/Random.h"
#include "platform/net/NetSettings.h"
#include "support/TestRuntime.h"

namespace {

using app::ClockTurnList;
using app::MatchClocksSnd;

// The random source, the registry and the net settings are shared by the whole process. Each test
// may change them, so TearDown puts all three back before the base class takes the runtime down.
class MatchClocksTest : public testing_support::TestRuntime {
protected:
    void TearDown() override {
        platform::Random::setSource({});
        app::GlobalVars::obj.clear();
        platform::NetSettings::reset();
        TestRuntime::TearDown();
    }

    // Feeds the random source from a list, then repeats its last value.
    static void feed(std::vector<double> values) {
        // The source outlives this call and may be copied as a function object, so the position
        // lives on the heap and is shared by every copy.
        auto i = std::make_shared<std::size_t>(0);
        platform::Random::setSource([values, i] {
            // The index stops at the last element, so a single value acts as a constant source.
            // The list must hold at least one value, since size() - 1 would wrap around on an
            // empty one.
            double v = values[std::min(*i, values.size() - 1)];
            ++*i;
            return v;
        });
    }

    static std::vector<int> types(const ClockTurnList& l) { return {l.turn(1).type, l.turn(2).type, l.turn(3).type}; }

    // Every order a three-step shuffle can give, each once.
    static std::map<std::vector<int>, int> allOrders(const std::string& theme) {
        std::map<std::vector<int>, int> counts;
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 2; ++b) {
                // Each number lies in the middle of its slice, away from rounding at the edges:
                // the first step gets 1/6, 1/2 or 5/6 and the second 1/4 or 3/4. That makes 3 x 2
                // = 6 different shuffles, one for each order of three.
                feed({(a + 0.5) / 3, (b + 0.5) / 2, 0.5});
                ++counts[types(ClockTurnList::build(theme))];
            }
        return counts;
    }
};

// The cases sit on both sides of each change of theme, where an off-by-one would show. Winter
// wraps round the year's end, and 21 June to 31 July has no theme, given as an empty string.
TEST_F(MatchClocksTest, ThemeFollowsItsDateRanges) {
    struct Case {
        int month, day;
        const char* theme;
    };
    const Case cases[] = {
        {1, 1, "winter"},    {1, 14, "winter"}, {1, 15, "valentine"}, {2, 21, "valentine"}, {2, 22, "clover"},
        {3, 21, "clover"},   {3, 22, "earth"},  {4, 22, "earth"},     {4, 23, "spring"},    {6, 20, "spring"},
        {6, 21, ""},         {7, 31, ""},       {8, 1, "fall"},       {9, 30, "fall"},      {10, 1, "pumpkin"},
        {11, 30, "pumpkin"}, {12, 1, "winter"}, {12, 31, "winter"},
    };
    for (const Case& c : cases) EXPECT_EQ(ClockTurnList::themeOn(c.month, c.day), c.theme) << c.month << "/" << c.day;
}

TEST_F(MatchClocksTest, ThemeTurnsCarryLetterColourAndStar) {
    feed({0.0});
    ClockTurnList w = ClockTurnList::build("winter");
    for (int i = 1; i <= 3; ++i) {
        const app::ClockTurn& t = w.turn(i);
        EXPECT_EQ(t.holiday, "winter");
        EXPECT_EQ(t.clock, "W");
        // Colour depends on the type and not on the turn: type 1 has colour 2, types 2 and 3 have
        // colour 5.
        EXPECT_EQ(t.color, t.type == 1 ? 2 : 5);
        EXPECT_EQ(t.star, "winter" + std::to_string(t.type));
        // value() looks a field up by its name with the turn number attached and returns text, so
        // the same data must come out both ways.
        EXPECT_EQ(w.value("type" + std::to_string(i)), std::to_string(t.type));
        EXPECT_EQ(w.value("star" + std::to_string(i)), t.star);
    }
    // The order depends on the shuffle, so the types are sorted before the check that each occurs
    // once.
    std::vector<int> seen = types(w);
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    // A turn past the third or an unknown field gives an empty string rather than an error.
    EXPECT_EQ(w.value("type4"), "");
    EXPECT_EQ(w.value("nothing1"), "");

    EXPECT_EQ(ClockTurnList::colorOf("earth", 3), 6);
    EXPECT_EQ(ClockTurnList::colorOf("clover", 1), 1);
    EXPECT_EQ(ClockTurnList::letterOf("fall"), "F");
    EXPECT_EQ(ClockTurnList::clockMoviePath("spring"), "/mi/math/objects/clock-spring_v");
    // The empty theme has a file name of its own and is not just the themed name with the theme
    // left out.
    EXPECT_EQ(ClockTurnList::clockMoviePath(""), "/mi/math/objects/clocks_v");
}

TEST_F(MatchClocksTest, TypeTwoNeverComesLastInWinterValentineClover) {
    // The counts add up to the six shuffles. The two orders that would end in 2 are absent, and
    // the two that begin with 2 come up twice instead, so avoiding a last 2 doubles their chance.
    const std::map<std::vector<int>, int> expected = {{{2, 1, 3}, 2}, {{2, 3, 1}, 2}, {{1, 2, 3}, 1}, {{3, 2, 1}, 1}};
    for (const char* theme : {"winter", "valentine", "clover"}) EXPECT_EQ(allOrders(theme), expected) << theme;
    // Pumpkin keeps every order, each once.
    std::map<std::vector<int>, int> pumpkin = allOrders("pumpkin");
    EXPECT_EQ(pumpkin.size(), 6u);
    for (const auto& [order, n] : pumpkin) EXPECT_EQ(n, 1);
}

TEST_F(MatchClocksTest, TwoOrderThemesPickEitherOrder) {
    struct Case {
        const char* theme;
        std::vector<int> first, second;
    };
    const Case cases[] = {
        {"earth", {1, 3, 2}, {3, 1, 2}},
        {"spring", {1, 2, 3}, {2, 1, 3}},
        {"fall", {3, 2, 1}, {2, 1, 3}},
    };
    // These themes choose between two fixed orders with one draw: 0.25 falls in the lower half and
    // gives the first, 0.75 in the upper half gives the second.
    for (const Case& c : cases) {
        feed({0.25});
        EXPECT_EQ(types(ClockTurnList::build(c.theme)), c.first) << c.theme;
        feed({0.75});
        EXPECT_EQ(types(ClockTurnList::build(c.theme)), c.second) << c.theme;
    }
}

TEST_F(MatchClocksTest, PlainClocksDrawThreeDifferentTypesOfEight) {
    // With a fixed seed the 150 types drawn in 50 runs are the same each time, so expecting all
    // eight to turn up is not left to luck.
    platform::Random::seed(7);
    std::set<int> everSeen;
    for (int run = 0; run < 50; ++run) {
        ClockTurnList l = ClockTurnList::build("");
        std::set<int> turnTypes;
        for (int i = 1; i <= 3; ++i) {
            const app::ClockTurn& t = l.turn(i);
            EXPECT_GE(t.type, 1);
            EXPECT_LE(t.type, 8);
            EXPECT_EQ(t.holiday, "");
            EXPECT_EQ(t.clock, "");
            EXPECT_EQ(t.color, 4);
            EXPECT_EQ(t.star, std::to_string(t.type));
            turnTypes.insert(t.type);
            everSeen.insert(t.type);
        }
        EXPECT_EQ(turnTypes.size(), 3u);
    }
    EXPECT_EQ(everSeen.size(), 8u);
}

TEST_F(MatchClocksTest, SpokenTimeNamesAndSentences) {
    struct Case {
        int hour;
        bool half;
        const char* name;
        const char* sentence;
    };
    const Case cases[] = {
        {3, false, "3oclock", "It is three o'clock."},
        {12, true, "12thirty", "It is twelve-thirty."},
        {11, false, "11oclock", "It is eleven o'clock."},
        {1, true, "1thirty", "It is one-thirty."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MatchClocksSnd::timeName(c.hour, c.half), c.name);
        EXPECT_EQ(MatchClocksSnd::sentenceFor(c.hour, c.half), c.sentence);
    }
    // The path is put together from the registry's folder, so the key must be set before soundPath
    // is called.
    app::GlobalVars::obj.set(app::RegKey::ms_folder, "ms/");
    EXPECT_EQ(MatchClocksSnd::soundPath("3oclock"), "ms/math/narvo/3oclock.mp3");
}

#ifdef ZB_CLOCK_FIXTURES
TEST_F(MatchClocksTest, SpokenTimeStreamsFromThePackageAndEndsOnce) {
    const std::filesystem::path pkg = scratch() / "package";
    std::filesystem::create_directories(pkg / "ms/math/narvo");
    // The same short tone stands in for the recording; what matters is that its file name matches
    // the time asked for, 4oclock.
    std::filesystem::copy_file(std::filesystem::path(ZB_CLOCK_FIXTURES) / "tone.mp3",
                               pkg / "ms/math/narvo/4oclock.mp3");
    platform::NetSettings::get().packageFolder = pkg;
    app::GlobalVars::obj.set(app::RegKey::ms_folder, "ms/");

    auto snd = platform::make<MatchClocksSnd>();
    snd->loadTimeSnd(4, false);
    EXPECT_EQ(snd->sentence(), "It is four o'clock.");
    // Loading takes some frames, so the loop polls with a limit of 200 and the ASSERT after it
    // reports a load that never finished.
    for (int i = 0; i < 200 && !snd->hasSound("4oclock"); ++i) rt().runFrames(1);
    ASSERT_TRUE(snd->hasSound("4oclock"));

    int ends = 0;
    snd->say([&] { ++ends; });
    EXPECT_TRUE(snd->speaking());
    // With a sound loaded the callback must come later, when the tone ends, and not inside say()
    // itself.
    EXPECT_EQ(ends, 0);
    rt().advance(3000);
    rt().runFrames(2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(snd->speaking());

    // Stopped early, the sentence never reports its end.
    snd->say([&] { ++ends; });
    // stop() has to drop the callback: a sentence cut short must not later trigger the step that
    // was waiting for it.
    snd->stop();
    rt().advance(3000);
    rt().runFrames(2);
    EXPECT_EQ(ends, 1);
}
#endif

TEST_F(MatchClocksTest, MissingSpokenTimeIsTracedAndSkipped) {
    const std::filesystem::path pkg = scratch() / "package";
    // The package folder exists but is empty, so it is the file lookup that fails.
    std::filesystem::create_directories(pkg);
    platform::NetSettings::get().packageFolder = pkg;
    app::GlobalVars::obj.set(app::RegKey::ms_folder, "ms/");

    auto snd = platform::make<MatchClocksSnd>();
    snd->loadTimeSnd(7, true);
    for (int i = 0; i < 200 && !traced("ioErrorHandler: "); ++i) rt().runFrames(1);
    EXPECT_TRUE(traced("ioErrorHandler: "));
    EXPECT_TRUE(traced("ms/math/narvo/7thirty.mp3"));
    EXPECT_FALSE(snd->hasSound("7thirty"));

    int ends = 0;
    snd->say([&] { ++ends; });
    // Without a sound the callback runs inside say(), so whoever waits for the sentence carries on
    // instead of hanging.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(snd->speaking());
}

}  // namespace
