/*
 * Checks the number and list helpers: numbers spelled as words, shuffled lists, bounded random
 * numbers, and picks and removals on vectors. Where an exact result is expected, feed replaces the
 * platform's random source with a fixed list, so the outcome can be worked out by hand. Where only
 * a property matters, such as no duplicates, the tests seed the ordinary source and look at many
 * draws or at a result that any order satisfies.
 */
#include <algorithm>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "app/core/ArrayUtil.h"
#include "app/core/Common.h"
#include "app/core/NumToWord.h"
#include "app/core/Shuffle.h"
#include "platform/core/Random.h"
#include "support/TestRuntime.h"

namespace {

// Feeds the platform's random source from a list, cycling.
class NumberUtils : public testing_support::TestRuntime {
protected:
    // The position sits behind a shared pointer because the source may be copied, and all copies
    // must go on from the same place. The list must not be empty, since its size is the divisor.
    // After feed({0.5, 0.0, 0.99}) the fourth draw is 0.5 again.
    void feed(std::vector<double> values) {
        auto i = std::make_shared<std::size_t>(0);
        platform::Random::setSource([values, i] { return values[(*i)++ % values.size()]; });
    }
    void TearDown() override {
        // The source is global, so a list left in place would feed the tests that follow.
        platform::Random::setSource(nullptr);
        TestRuntime::TearDown();
    }
};

TEST_F(NumberUtils, TypeBTable) {
    // The spacing is part of the expected text. After a thousand or million, a rest below one
    // hundred follows "and" with two spaces, as in 1005 and 3000042, while 1234 has one.
    const std::vector<std::pair<long long, std::string>> cases = {
        {0, "Zero"},
        {13, "Thirteen"},
        {20, "Twenty"},
        {21, "Twenty-One"},
        {40, "Forty"},
        {99, "Ninety-Nine"},
        {100, "One Hundred"},
        {105, "One Hundred and Five"},
        {999, "Nine Hundred and Ninety-Nine"},
        {1000, "One Thousand"},
        {1005, "One Thousand and  Five"},
        {1234, "One Thousand and Two Hundred and Thirty-Four"},
        {21000, "Twenty-One Thousand"},
        {2000000, "Two Million"},
        {3000042, "Three Million and  Forty-Two"},
    };
    for (const auto& [n, words] : cases) EXPECT_EQ(app::NumToWord::typeB(n), words) << n;
}

TEST_F(NumberUtils, TypeASpellsGroupsAndFractionsAndRefusesLongNumbers) {
    EXPECT_EQ(app::NumToWord::typeA(0), "Zero");
    // Unlike typeB, this form puts no "and" between the groups.
    EXPECT_EQ(app::NumToWord::typeA(1234567), "One Million Two Hundred Thirty-Four Thousand Five Hundred Sixty-Seven");
    EXPECT_EQ(app::NumToWord::typeA(2000000000000), "Two Trillion");
    // Digits after the point are read one by one, and 12.25 has an exact binary value, so no stray
    // digits appear.
    EXPECT_EQ(app::NumToWord::typeA(12.25), "Twelve point Two Five");
    EXPECT_EQ(app::NumToWord::typeA(1e15), "Too big");
}

TEST_F(NumberUtils, ListsTakeFromTheNumbersLeft) {
    // 0.99 always takes the last number left, 0 the first.
    feed({0.99});
    EXPECT_EQ(app::Shuffle::listA(4), (std::vector<int>{4, 3, 2, 1}));
    // The first argument is the range and the second the number of draws: three numbers out of 1
    // to 12.
    feed({0});
    EXPECT_EQ(app::Shuffle::listB(12, 3), (std::vector<int>{1, 2, 3}));
    // Of 1, 2, 3 the draw 0.5 takes index 1, the number 2; 0.0 then takes 1 from what is left, and
    // 0.99 takes the remaining 3.
    feed({0.5, 0.0, 0.99});
    EXPECT_EQ(app::Shuffle::listA(3), (std::vector<int>{2, 1, 3}));
}

TEST_F(NumberUtils, ListsArePermutationsAndDistinctDraws) {
    platform::Random::seed(7);
    for (int round = 0; round < 20; ++round) {
        std::vector<int> a = app::Shuffle::listA(12);
        std::vector<int> sorted = a;
        std::sort(sorted.begin(), sorted.end());
        // Twelve sorted values equal to 1 to 12 mean that none is missing or repeated.
        for (int i = 0; i < 12; ++i) EXPECT_EQ(sorted[static_cast<std::size_t>(i)], i + 1);
        std::vector<int> b = app::Shuffle::listB(4, 3);
        EXPECT_EQ(b.size(), 3u);
        EXPECT_EQ(std::set<int>(b.begin(), b.end()).size(), 3u);
        for (int v : b) EXPECT_TRUE(v >= 1 && v <= 4);
    }
    std::vector<std::string> given = {"a", "b", "c"};
    std::vector<std::string> out = app::Shuffle::listC(given);
    // listC takes its items out of the caller's vector, so a caller who still needs the list must
    // pass a copy.
    EXPECT_TRUE(given.empty());
    std::sort(out.begin(), out.end());
    EXPECT_EQ(out, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(NumberUtils, GetRndRedrawsUntilAtLeastMin) {
    // floor(0.1*10) = 1 < 5 is drawn again; floor(0.7*10) = 7 is kept.
    feed({0.1, 0.2, 0.7});
    EXPECT_EQ(app::Common::getRnd(10, 5), 7);
    // floor(0.999*10) is 9, so the upper bound itself is not drawn.
    feed({0.999});
    EXPECT_EQ(app::Common::getRnd(10), 9);
    EXPECT_EQ(app::Common::getRnd(0), 0);
    platform::Random::setSource(nullptr);
    platform::Random::seed(3);
    for (int i = 0; i < 200; ++i) {
        int v = app::Common::getRnd(6, 2);
        EXPECT_TRUE(v >= 2 && v < 6) << v;
    }
}

TEST_F(NumberUtils, GetRndWithARangeNoDrawCanMeetDoesNotHang) {
    // floor(r*3) is at most 2, so redrawing could never reach the minimum of 3; the call has to
    // give up and leave a trace line.
    EXPECT_EQ(app::Common::getRnd(3, 3), 3);
    EXPECT_TRUE(traced("getRnd: no number below 3 is at least 3"));
}

TEST_F(NumberUtils, ArrayPicksAndRemovals) {
    feed({0.5});
    std::vector<int> coins = {1, 5, 10, 25};
    // Index -1 asks for a random cell: 0.5 of 4 cells is index 2, the value 10. The cell is also
    // removed unless the third argument is false.
    EXPECT_EQ(app::ArrayUtil::returnCellVal(coins, -1), 10);
    EXPECT_EQ(coins, (std::vector<int>{1, 5, 25}));
    EXPECT_EQ(app::ArrayUtil::returnCellVal(coins, 0, false), 1);
    EXPECT_EQ(coins.size(), 3u);
    EXPECT_EQ(app::ArrayUtil::returnCellVal(coins, 7), std::nullopt);

    std::vector<int> list = {3, 7, 3, 9};
    // Only the first match goes; the later 3 stays.
    app::ArrayUtil::rmvVal(list, 3);
    EXPECT_EQ(list, (std::vector<int>{7, 3, 9}));
    app::ArrayUtil::rmvVal(list, 42);
    EXPECT_EQ(list, (std::vector<int>{7, 3, 9}));

    std::vector<int> twice = {4, 8, 4};
    EXPECT_EQ(app::ArrayUtil::returnIndex(4, twice), 0);
    // With 0 as third argument the match at index 0 is passed over and the one at index 2 is
    // found.
    EXPECT_EQ(app::ArrayUtil::returnIndex(4, twice, 0), 2);
    EXPECT_EQ(app::ArrayUtil::returnIndex(5, twice), -1);

    std::vector<int> all = {1, 2, 3};
    std::vector<int> shuffled = app::ArrayUtil::rndArr(all);
    EXPECT_TRUE(all.empty());
    EXPECT_EQ(shuffled.size(), 3u);
    EXPECT_TRUE(app::ArrayUtil::areEqual(std::vector<int>{1, 2}, std::vector<int>{1, 2}));
    EXPECT_FALSE(app::ArrayUtil::areEqual(std::vector<int>{1, 2}, std::vector<int>{2, 1}));
}

TEST_F(NumberUtils, BuildNumArrGivesDistinctNumbersWithoutTheExcludedOne) {
    platform::Random::seed(11);
    std::vector<int> v = app::ArrayUtil::buildNumArr(5, 1, 6, 3);
    EXPECT_EQ(v.size(), 5u);
    // Leaving 3 out of 1 to 6 gives exactly five numbers, so the set is the same for any seed.
    EXPECT_EQ(std::set<int>(v.begin(), v.end()), (std::set<int>{1, 2, 4, 5, 6}));
    EXPECT_EQ(app::ArrayUtil::buildNumArr(9, 1, 3, 0).size(), 3u) << "a short range gives what it holds";
    feed({0});
    // A draw of 0 takes the first number left: 7, then 9 because 8 is excluded. One-digit numbers
    // get a leading zero.
    EXPECT_EQ(app::ArrayUtil::buildNumArrText(2, 7, 12, 8), (std::vector<std::string>{"07", "09"}));
}

}  // namespace
