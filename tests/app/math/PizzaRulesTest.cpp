// The pizza activity's rules that need no stage, as tables.
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/math/PizzaRules.h"

using app::PizzaRules;

namespace {

// Eats a pizza cut into `division` from slice 1 on, one bite after another, and writes each
// share left as "sound num/den" (or "zero 0").
std::vector<std::string> eatAll(int division) {
    std::vector<std::string> out;
    // Index 0 stands for slice 1. The pizza is tracked as eight slices whatever the cut, so a half
    // fills four places at once.
    std::array<bool, 8> gone{};
    int left = 8;
    for (int s = 1; s <= 8; ++s) {
        // A slice that went with an earlier bite is skipped, so each piece is bitten once. Cut in
        // fourths, slice 1 takes 1 and 2, slice 2 is skipped and slice 3 bites again: four shares
        // in all.
        if (gone[static_cast<std::size_t>(s - 1)]) continue;
        PizzaRules::Bite b = PizzaRules::bite(division, s);
        for (int g : b.slices) gone[static_cast<std::size_t>(g - 1)] = true;
        left -= b.eighths;
        PizzaRules::Share sh = PizzaRules::shareLeft(left, division);
        out.push_back(sh.sound + " " + (sh.whole.empty() ? sh.numerator + "/" + sh.denominator : sh.whole));
    }
    return out;
}

}  // namespace

TEST(PizzaRulesTest, TheShareLeftAfterEachBiteIsWrittenInLowestTermsAndSpoken) {
    EXPECT_EQ(eatAll(2), (std::vector<std::string>{"remains4-8 1/2", "zero 0"}));
    // The share depends on the cut as well as on the amount. Four eighths read 1/2 with
    // "remains4-8" after a cut in 2 or 8, but 2/4 with a sound of its own, "remains4-82", after a
    // cut in 4.
    EXPECT_EQ(eatAll(4), (std::vector<std::string>{"remains6-8 3/4", "remains4-82 2/4", "remains2-8 1/4", "zero 0"}));
    EXPECT_EQ(eatAll(8),
              (std::vector<std::string>{"remains7-8 7/8", "remains6-8 3/4", "remains5-8 5/8", "remains4-8 1/2",
                                        "remains3-8 3/8", "remains2-8 1/4", "remains1-8 1/8", "zero 0"}));
    // A count that cannot happen shows as nothing left, never as a wrong share.
    for (int bad : {-1, 8, 12}) EXPECT_EQ(PizzaRules::shareLeft(bad, 8).sound, "zero");
}

TEST(PizzaRulesTest, ABiteTakesTheWholePieceOfTheCutWithItsOwnSmoke) {
    struct Case {
        int division, slice;
        std::vector<int> slices;
        const char* smoke;
    };
    // Any slice of a piece yields the whole piece: in fourths, slice 4 gives 3 and 4 with smoke
    // 42. The halves number their smoke the other way round, so slices 1 to 4 go with smoke 21's
    // opposite, 22.
    for (const Case& c : {Case{2, 3, {1, 2, 3, 4}, "smoke22"}, Case{2, 6, {5, 6, 7, 8}, "smoke21"},
                          Case{4, 1, {1, 2}, "smoke41"}, Case{4, 4, {3, 4}, "smoke42"}, Case{4, 5, {5, 6}, "smoke43"},
                          Case{4, 8, {7, 8}, "smoke44"}, Case{8, 7, {7}, "smoke87"}, Case{8, 1, {1}, "smoke81"}}) {
        SCOPED_TRACE(std::to_string(c.division) + " slice " + std::to_string(c.slice));
        PizzaRules::Bite b = PizzaRules::bite(c.division, c.slice);
        EXPECT_EQ(b.slices, c.slices);
        EXPECT_EQ(b.smoke, c.smoke);
        // eatAll counts down by `eighths` but marks `slices`, so the two must agree or the share
        // left would drift from the slices still there.
        EXPECT_EQ(b.eighths, static_cast<int>(c.slices.size()));
    }
    // An unknown cut, or a slice outside 1 to 8, takes nothing.
    for (auto [d, s] : {std::pair{3, 1}, {0, 1}, {8, 0}, {8, 9}}) EXPECT_TRUE(PizzaRules::bite(d, s).slices.empty());
}

TEST(PizzaRulesTest, CuttingStepsMoveTheSlicesApartByTenPixels) {
    // Summed over the steps of each cut, from the table of moves.
    struct Case {
        int division;
        const char* name;
        const char* sound;
        double delay;
        std::array<std::pair<double, double>, 8> total;
    };
    const Case cases[] = {
        {2,
         "halves",
         "halvesEqual",
         0.7,
         {{{10, 0}, {10, 0}, {10, 0}, {10, 0}, {-10, 0}, {-10, 0}, {-10, 0}, {-10, 0}}}},
        {4,
         "fourths",
         "fourthsEqual",
         1.2,
         {{{10, -10}, {10, -10}, {10, 10}, {10, 10}, {-10, 10}, {-10, 10}, {-10, -10}, {-10, -10}}}},
        {8,
         "eighths",
         "eighthsEqual",
         1.7,
         {{{10, -20}, {20, -10}, {20, 10}, {10, 20}, {-10, 20}, {-20, 10}, {-20, -10}, {-10, -20}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PizzaRules::cutName(c.division), c.name);
        EXPECT_EQ(PizzaRules::equalSound(c.division), c.sound);
        EXPECT_DOUBLE_EQ(PizzaRules::equalDelay(c.division), c.delay);
        for (int s = 1; s <= 8; ++s) {
            double x = 0, y = 0;
            // cutOffset gets the step and the slice but not the division, so a given step moves a
            // slice alike in every cut; only the number of steps summed differs. Changing one step
            // can therefore shift the totals of several cuts.
            for (int k = 1; k <= PizzaRules::cutSteps(c.division); ++k) {
                x += PizzaRules::cutOffset(k, s).x;
                y += PizzaRules::cutOffset(k, s).y;
            }
            // The totals are compared exactly, which works for small whole numbers of pixels;
            // offsets with fractions could need a tolerance.
            EXPECT_EQ(std::pair(x, y), c.total[static_cast<std::size_t>(s - 1)]) << "slice " << s;
        }
    }
    EXPECT_EQ(PizzaRules::cutSteps(3), 0);
    EXPECT_EQ(PizzaRules::cutName(0), "");
    EXPECT_EQ(PizzaRules::cutOffset(4, 1).x, 0);
}

TEST(PizzaRulesTest, QuarterSoundsCountThePiecesInAndHintsPointAtTheNextPiece) {
    // Only the first entry names its type and the other braces convert to it, so whichever entry
    // comes first has to be spelt out.
    for (auto [n, sound] : {std::pair{1, "quarter1"}, {2, "quarter2"}, {3, "quarter3"}, {4, "quarter4"}})
        EXPECT_EQ(PizzaRules::quarterSound(n), sound);
    EXPECT_EQ(PizzaRules::nextHalf(false), "rightHalf");
    EXPECT_EQ(PizzaRules::nextHalf(true), "leftHalf");
    struct Q {
        std::array<bool, 4> in;
        int next;
    };
    // The answer is the number, from 1, of the first quarter not yet in, whatever lies after it:
    // with 1 and 3 in, it is 2. Zero means that all four are in.
    for (const Q& q :
         {Q{{false, false, false, false}, 1}, Q{{true, false, true, false}, 2}, Q{{false, true, true, true}, 1},
          Q{{true, true, true, false}, 4}, Q{{true, true, true, true}, 0}})
        EXPECT_EQ(PizzaRules::nextQuarter(q.in), q.next);
    // The steps toward the middle of the whole-pizza animation.
    for (auto [piece, x, y] : {std::tuple{"leftHalf", 12, 0},
                               {"rightHalf", -12, 0},
                               {"quarter1", -12, 12},
                               {"quarter2", 12, 12},
                               {"quarter3", 12, -12},
                               {"quarter4", -12, -12}}) {
        // With y growing downward, quarter 1 moves left and down, so it sits at the top right, and
        // quarter 2 at the top left. The quarters thus run counter-clockwise, while the slices in
        // the cutting test run clockwise.
        EXPECT_EQ(PizzaRules::stepToMiddle(piece).x, x) << piece;
        EXPECT_EQ(PizzaRules::stepToMiddle(piece).y, y) << piece;
    }
}

TEST(PizzaRulesTest, LabelsGoInTheOrderOneFourthOneEighthOneHalf) {
    const auto& t = PizzaRules::labelTurns();
    // These fields are C strings, so the text has to be compared with STREQ; EXPECT_EQ would
    // compare pointers.
    EXPECT_STREQ(t[0].label, "label14");
    EXPECT_STREQ(t[1].fraction, "oneEighth");
    EXPECT_STREQ(t[2].piece, "half");
    // Piece names and label names both lead to a turn, counted from 0; a name with no turn gives
    // -1.
    EXPECT_EQ(PizzaRules::turnOf("eighth"), 1);
    EXPECT_EQ(PizzaRules::turnOf("label12"), 2);
    EXPECT_EQ(PizzaRules::turnOf("pizza"), -1);
    struct Case {
        std::array<bool, 3> picked;
        std::array<bool, 3> inTurn;
        int next;
    };
    for (const Case& c :
         {Case{{false, false, false}, {true, false, false}, 0}, Case{{true, false, false}, {true, true, false}, 1},
          // the half waits for both the fourth and the eighth
          Case{{false, true, false}, {true, false, false}, 0}, Case{{true, true, false}, {true, true, true}, 2},
          Case{{true, true, true}, {true, true, true}, -1}}) {
        // A turn is open once all the turns before it are picked, and its own flag plays no part.
        // With only the eighth picked, the eighth itself is still not in turn and the next is 0.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(PizzaRules::inTurn(i, c.picked), c.inTurn[static_cast<std::size_t>(i)]);
        EXPECT_EQ(PizzaRules::nextTurn(c.picked), c.next);
    }
}

TEST(PizzaRulesTest, TitleSoundsByFrameAndTheEndActions) {
    const char* titles[] = {"",         "makeApizza", "halves", "quarters", "labelPizza", "letsCutPizzaTitle",
                            "eatPizza", "",           ""};
    // The frame is the index into `titles`, so the loop's bound and the nine entries must change
    // together.
    for (int f = 0; f <= 8; ++f) EXPECT_EQ(PizzaRules::titleSound(f), titles[f]) << "frame " << f;
    using A = PizzaRules::EndAction;
    // The labels are "end_" plus a sound name, among them the shareLeft sounds "remains4-82" and
    // "zero". A share still left and an empty plate lead to different actions.
    for (auto [label, action] : {std::pair{"end_remains4-82", A::Remains},
                                 {"end_remains1-8", A::Remains},
                                 {"end_eatPizza", A::FreeChildren},
                                 {"end_zero", A::FreeChildren},
                                 {"end_bell", A::None},
                                 {"end_pizza", A::None},
                                 {"", A::None}})
        EXPECT_EQ(PizzaRules::endAction(label), action) << label;
}
