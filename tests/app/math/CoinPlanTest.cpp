/*
 * Checks the rules by which CoinPlan deals coins and objects into scenes, with no movie or act
 * involved. Tests that draw at random hold a seeded guard, so a failing layout can be repeated.
 */
#include <algorithm>
#include <numeric>

#include <gtest/gtest.h>

#include "app/math/CoinPlan.h"
#include "platform/core/Random.h"

using app::CoinPlan;

namespace {

// Seeds the global random source for one scope and resets it on the way out, even when a fatal
// assertion leaves the test early.
struct SeededRandom {
    explicit SeededRandom(std::uint64_t s) { platform::Random::seed(s); }
    ~SeededRandom() { platform::Random::setSource({}); }
};

}  // namespace

TEST(CoinPlan, SharesAreEvenAndAddUp) {
    SeededRandom r(7);
    struct Case {
        int coins, groups;
    } cases[] = {{3, 3}, {5, 4}, {9, 4}, {2, 2}, {4, 2}};
    for (const Case& c : cases) {
        std::vector<int> s = CoinPlan::shares(c.coins, c.groups);
        // Must be fatal: the minimum and maximum below are dereferenced, which an empty result
        // would not allow.
        ASSERT_EQ(static_cast<int>(s.size()), c.groups);
        EXPECT_EQ(std::accumulate(s.begin(), s.end(), 0), c.coins);
        auto [lo, hi] = std::minmax_element(s.begin(), s.end());
        // For example, 9 coins over 4 groups must give three groups of 2 and one of 3, in whatever
        // order.
        EXPECT_LE(*hi - *lo, 1) << c.coins << " over " << c.groups;
    }
}

TEST(CoinPlan, EveryStageLaysOutAllItsCoinsInOrder) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SeededRandom r(seed);
        for (const auto& seq : CoinPlan::sequences()) {
            for (int n = 1; n <= 4; ++n) {
                // Stages count from 1, the sequence from 0.
                const std::string& stage = seq[static_cast<std::size_t>(n - 1)];
                std::vector<std::string> laid;
                for (const auto& scene : CoinPlan::scenes(stage, n, seed % 2 ? "fall" : "")) {
                    // The price stage fills all three slots in each scene; an earlier stage may
                    // also show a single item, which the next check then requires to be a coin.
                    EXPECT_EQ(scene.size(), n == 4 ? 3u : (scene.size() == 1 ? 1u : 3u));
                    EXPECT_TRUE(std::any_of(scene.begin(), scene.end(), CoinPlan::isCoin)) << stage;
                    for (const auto& item : scene)
                        if (CoinPlan::isCoin(item)) laid.push_back(item);
                }
                // Comparing whole lists catches a coin that is lost, repeated or out of order
                // across the scenes.
                EXPECT_EQ(laid, CoinPlan::coins(stage)) << stage;
            }
        }
    }
}

TEST(CoinPlan, FirstObjectOfAGroupIsTheSeasonsAndObjectsComeFromTheKind) {
    SeededRandom r(3);
    for (const auto& scene : CoinPlan::scenes("Stage1", 1, "halloween")) {
        if (scene.size() == 1 || CoinPlan::isCoin(scene[0])) continue;
        EXPECT_EQ(scene[0], "Pumpkin");
    }
    // With no season given, every object has to come from this stage's own kind.
    const auto plain = CoinPlan::objects("line");
    for (const auto& scene : CoinPlan::scenes("Stage1", 1, ""))
        for (const auto& item : scene) {
            if (!CoinPlan::isCoin(item)) {
                EXPECT_NE(std::find(plain.begin(), plain.end(), item), plain.end()) << item;
            }
        }
}

TEST(CoinPlan, NamesPricesAndSeasonLabels) {
    EXPECT_EQ(CoinPlan::stageClip("Stage2_10P"), "Stage2");
    EXPECT_EQ(CoinPlan::stageClip("Stage1"), "Stage1");
    EXPECT_EQ(CoinPlan::stageClip("StageEnd_25"), "StageEnd");
    EXPECT_EQ(CoinPlan::price("StageEnd_5"), 5);
    EXPECT_EQ(CoinPlan::price("StageEnd_10"), 10);
    // The 5 in this name is no price: a stage other than the closing one gives 0.
    EXPECT_EQ(CoinPlan::price("Stage3_5N"), 0);
    EXPECT_EQ(CoinPlan::seasonLabel("clover"), "StPatricksDay");
    EXPECT_EQ(CoinPlan::seasonLabel("valentine"), "ValentinesDay");
    // An unknown season and an empty one both fall back to the default label.
    EXPECT_EQ(CoinPlan::seasonLabel("summer"), "Default");
    EXPECT_EQ(CoinPlan::seasonLabel(""), "Default");
}
