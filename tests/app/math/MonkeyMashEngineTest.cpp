// The monkey-mash puzzle table and engine: the rules every stored case keeps, the checks of a
// drawn case with their exact trace lines, and the draws.
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/math/MonkeyMashEngine.h"
#include "platform/core/Random.h"
#include "support/TestRuntime.h"

namespace {

using app::MonkeyMashCase;
using app::MonkeyMashCases;
using app::MonkeyMashEngine;
using platform::Random;

class MonkeyMashEngineTest : public testing_support::TestRuntime {
protected:
    // The random source is shared beyond one test, and some tests install lambdas that refer to
    // their own local variables. It is cleared here so that no later draw calls into a finished
    // test.
    void TearDown() override {
        Random::setSource({});
        TestRuntime::TearDown();
    }
    // Counts lines that contain the text anywhere, so a needle such as "GENERATING CASE : " also
    // matches the closing line written when no case fits.
    int linesWith(const std::string& needle) const {
        return static_cast<int>(std::count_if(traces().begin(), traces().end(), [&](const std::string& l) {
            return l.find(needle) != std::string::npos;
        }));
    }
    static bool anyClip(const std::string&) { return true; }
};

TEST_F(MonkeyMashEngineTest, EveryStoredCaseKeepsTheRules) {
    const auto& table = MonkeyMashCases::all();
    ASSERT_EQ(table.size(), 79u);
    std::map<std::string, int> types;
    std::map<int, int> missing;
    for (std::size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        const MonkeyMashCase& k = table[i];
        ++types[k.type];
        ASSERT_EQ(k.equations.size(), 5u);
        ASSERT_EQ(k.board.size(), 3u);
        std::set<int> answers, board;
        for (const auto& [a, b, c] : k.equations) {
            // Besides the difference being true, the ranges hold for each operand: 17-9=8 passes,
            // while 12-2=10 would fail on both b and c.
            EXPECT_TRUE(a >= 7 && a <= 18 && b >= 3 && b <= 9 && c >= 3 && c <= 9 && a - b == c) << a << "-" << b;
            answers.insert(c);
        }
        EXPECT_EQ(answers.size(), 5u) << "five different answers";
        // The pattern marks the cells that the ending of this type uses. For case 0, of TYPE_IIA,
        // the marked cells hold 8 / 5 3 / 6 7, which is exactly its set of answers.
        const auto cells = MonkeyMashEngine::pattern(k.type);
        std::set<int> onPattern;
        bool distractor = false;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                const int n = k.board[r][c];
                EXPECT_TRUE(n >= 1 && n <= 10);
                board.insert(n);
                if (cells[r][c]) onPattern.insert(n);
                // A distractor is a tile that is no answer here but lies in the answer range 3 to
                // 9. In case 0 the tiles 4 and 9 qualify, while 1 and 10 do not.
                if (!answers.count(n) && n >= 3 && n <= 9) distractor = true;
            }
        ASSERT_EQ(board.size(), 9u) << "nine different tiles";
        EXPECT_EQ(onPattern, answers) << "the answers fill the ending pattern";
        EXPECT_TRUE(distractor);
        // Nine different numbers out of 1 to 10 leave exactly one out, so gone is set once. Case 0
        // lacks 2.
        int gone = 0;
        for (int n = 1; n <= 10; ++n)
            if (!board.count(n)) gone = n;
        ++missing[gone];
    }
    EXPECT_EQ(types,
              (std::map<std::string, int>{{"TYPE_IA", 20}, {"TYPE_IB", 20}, {"TYPE_IIA", 20}, {"TYPE_IIB", 19}}));
    // The counts add up to the 79 cases, and only 1, 2 or 10 is ever left out. Each board
    // therefore holds all of 3 to 9, five of them answers and two of them distractors.
    EXPECT_EQ(missing, (std::map<int, int>{{1, 32}, {2, 23}, {10, 24}}));

    using Eqs = std::vector<std::array<int, 3>>;
    // These two rows are pinned value by value because other tests build on them: the game tests
    // play case 0, and the faulty variants below start from case 4. Reordering the table breaks
    // those tests as well.
    EXPECT_EQ(table[0].type, "TYPE_IIA");
    EXPECT_EQ(table[0].equations, (Eqs{{9, 3, 6}, {17, 9, 8}, {10, 3, 7}, {11, 8, 3}, {8, 3, 5}}));
    EXPECT_EQ(table[0].board, (Eqs{{8, 9, 1}, {4, 5, 3}, {10, 6, 7}}));
    EXPECT_EQ(table[4].type, "TYPE_IA");
    EXPECT_EQ(table[4].equations, (Eqs{{12, 8, 4}, {14, 8, 6}, {9, 6, 3}, {11, 3, 8}, {15, 6, 9}}));
    EXPECT_EQ(table[4].board, (Eqs{{1, 7, 9}, {3, 8, 5}, {4, 6, 10}}));
}

// A subtrahend of 7 and answers from 7 up borrow the clip of the same number as a minuend. The
// other subtrahends and the answers 3 to 6 have clips of their own.
TEST_F(MonkeyMashEngineTest, NumbersAreReadWithTheirClips) {
    EXPECT_EQ(MonkeyMashEngine::clipOfA(18), "snd_A18");
    EXPECT_EQ(MonkeyMashEngine::clipOfB(7), "snd_A7");
    EXPECT_EQ(MonkeyMashEngine::clipOfB(8), "snd_B8");
    EXPECT_EQ(MonkeyMashEngine::clipOfC(7), "snd_A7");
    EXPECT_EQ(MonkeyMashEngine::clipOfC(9), "snd_A9");
    EXPECT_EQ(MonkeyMashEngine::clipOfC(6), "snd_C6");
}

// One good case, and one bad variant per check: the case is refused with the check's own line.
TEST_F(MonkeyMashEngineTest, AFaultyCaseIsRefusedWithItsLine) {
    const MonkeyMashCase good = MonkeyMashCases::all()[4];  // 12-8=4 14-8=6 9-6=3 11-3=8 15-6=9
    // One row of the table: a label for the failure output, an edit made to a copy of the good
    // case, the clips the movie is said to have, and the trace line expected.
    struct Bad {
        const char* what;
        std::function<void(MonkeyMashCase&)> change;
        std::function<bool(const std::string&)> clips;
        const char* line;
    };
    // The inner lambda captures the name by value because it outlives this call and its parameter.
    auto without = [](std::string missing) { return [missing](const std::string& n) { return n != missing; }; };
    // 14-7=7 is true and in range, so the clip check is the first one it can fail. The expected
    // line names the number by its place in the equation, snd_B7, although the clip asked for is
    // snd_A7.
    MonkeyMashCase seven = good;  // b = 7 and an answer of 7 are read with snd_A7
    seven.equations[0] = {14, 7, 7};
    const std::vector<Bad> cases = {
        {"wrong type", [](MonkeyMashCase& k) { k.type = "TYPE_III"; }, anyClip, "TYPE is not correct!!!"},
        {"false sum",
         [](MonkeyMashCase& k) {
             // 9-5 is 4, not 3. All three numbers stay in range, so the false difference is the
             // only fault in this equation.
             k.equations[2] = {9, 5, 3};
         },
         anyClip, "equation is not correct!!!"},
        {"no minuend", [](MonkeyMashCase&) {}, without("snd_A14"), "snd_A14 doesn't exist!!!"},
        {"no subtrahend 8", [](MonkeyMashCase&) {}, without("snd_B8"), "snd_B8 doesn't exist!!!"},
        {"no subtrahend 7", [&](MonkeyMashCase& k) { k = seven; }, without("snd_A7"), "snd_B7 doesn't exist!!!"},
        {"no answer 6", [](MonkeyMashCase&) {}, without("snd_C6"), "snd_C6 doesn't exist!!!"},
        {"no answer 8", [](MonkeyMashCase&) {}, without("snd_A8"), "snd_C8 doesn't exist!!!"},
        {"twice in a row",
         [](MonkeyMashCase& k) {
             // The second 3 replaces the 5, which is no answer, so the duplicate is the only thing
             // wrong with the answers on the board.
             k.board[1] = {3, 8, 3};
         },
         anyClip, "Answer 3 is duplicated in the board!!!"},
        {"twice over rows",
         [](MonkeyMashCase& k) {
             // The 6 in the top row repeats the 6 in the bottom row, so the search for duplicates
             // has to span the whole board and not one row at a time.
             k.board[0] = {1, 7, 6};
         },
         anyClip, "Answer 6 is duplicated in the board!!!"},
        {"not on the board",
         [](MonkeyMashCase& k) {
             k.board[2] = {4, 2, 10};
         },
         anyClip, "Answer 6 is not included in the board!!!"},
        {"off the pattern",
         [](MonkeyMashCase& k) {
             // Tiles 1 and 4 swap corners. The board still holds the same nine numbers, so neither
             // the duplicate check nor the missing-answer check can catch it, only the pattern
             // check.
             k.board[0] = {4, 7, 9};
             k.board[2] = {1, 6, 10};
         },
         anyClip, "Answer 4 appears twice or doesn't match ending pattern"},
        {"one answer twice",
         [](MonkeyMashCase& k) {
             // 7-3=4 is a true equation, but 4 is already the answer of 12-8. The board itself is
             // untouched, so the repeat comes to light in the pattern check, with the same line as
             // a misplaced answer.
             k.equations[1] = {7, 3, 4};
         },
         anyClip, "Answer 4 appears twice or doesn't match ending pattern"},
    };
    for (const Bad& b : cases) {
        SCOPED_TRACE(b.what);
        // The sink is emptied for each variant, so the count of one line below covers this
        // verify() alone.
        platform::TraceSink::clear();
        MonkeyMashCase k = good;
        b.change(k);
        MonkeyMashEngine e(b.clips, {k});
        e.animationLabel = k.type;
        e.equations = k.equations;
        e.grid = k.board;
        EXPECT_FALSE(e.verify());
        EXPECT_EQ(linesWith(b.line), 1);
        EXPECT_EQ(traces().size(), 1u) << "one line, the first failure's";
    }
    MonkeyMashEngine ok(anyClip, {good});
    ok.animationLabel = good.type;
    ok.equations = good.equations;
    ok.grid = good.board;
    EXPECT_TRUE(ok.verify());
    // A wrong number of equations is refused without a trace line, unlike the faults above.
    // Removing one from a case that has just passed isolates that check.
    ok.equations.pop_back();
    platform::TraceSink::clear();
    EXPECT_FALSE(ok.verify()) << "four equations";
    EXPECT_TRUE(traces().empty());
}

TEST_F(MonkeyMashEngineTest, NothingIsDrawnBeforeGenerate) {
    MonkeyMashEngine e(anyClip);
    // The label has a default value before any draw, so it can't tell whether a puzzle exists. The
    // empty grid and equations can.
    EXPECT_EQ(e.animationLabel, "TYPE_IA");
    EXPECT_TRUE(e.grid.empty());
    EXPECT_TRUE(e.equations.empty());
}

TEST_F(MonkeyMashEngineTest, AMovieWithEveryClipTakesTheFirstDraw) {
    for (double r : {0.0, 0.5, 0.9999}) {
        platform::TraceSink::clear();
        Random::setSource([r] { return r; });
        MonkeyMashEngine e(anyClip);
        e.generate();
        // The draw scales the random value by the number of cases and truncates: 0.0 gives case 0,
        // 0.5 gives 39 (from 39.5) and 0.9999 gives 78 (from 78.99), the last one.
        const int n = static_cast<int>(r * 79);
        EXPECT_EQ(linesWith("GENERATING CASE : "), 1);
        EXPECT_TRUE(traced("GENERATING CASE : " + std::to_string(n)));
        EXPECT_EQ(e.animationLabel, MonkeyMashCases::all()[n].type);
        EXPECT_EQ(e.grid, MonkeyMashCases::all()[n].board);
    }
}

// Without snd_B9 every case that takes 9 away is drawn once at most and refused; the game gets
// a case without it.
TEST_F(MonkeyMashEngineTest, DrawsGoOnUntilACaseFitsTheMovie) {
    const auto& table = MonkeyMashCases::all();
    auto takesNine = [](const MonkeyMashCase& k) {
        return std::any_of(k.equations.begin(), k.equations.end(), [](const auto& q) { return q[1] == 9; });
    };
    const auto nines = std::count_if(table.begin(), table.end(), takesNine);
    ASSERT_GT(nines, 0);
    Random::setSource([] { return 0.0; });  // always the first case left: every nine comes before a fit
    MonkeyMashEngine e([](const std::string& n) { return n != "snd_B9"; });
    e.generate();
    // Refused cases leave the draw, so a source of 0.0 walks the table in order. If the first
    // fitting case has index n, there are n refusals and n + 1 draws. Case 0 contains 17-9, so at
    // least one refusal takes place.
    const auto first = std::find_if_not(table.begin(), table.end(), takesNine) - table.begin();
    EXPECT_EQ(linesWith("GENERATING CASE : "), first + 1);
    EXPECT_EQ(linesWith("snd_B9 doesn't exist!!!"), first);
    EXPECT_EQ(e.grid, table[static_cast<std::size_t>(first)].board);
    for (const auto& q : e.equations) EXPECT_NE(q[1], 9);
}

TEST_F(MonkeyMashEngineTest, AMovieThatFitsNoCaseEndsTheDrawsOnTheLastOne) {
    std::vector<double> rs = {0.7, 0.2, 0.99};
    std::size_t i = 0;
    Random::setSource([&] { return rs[i++ % rs.size()]; });
    // Each equation needs a minuend clip, and those names start with "snd_A", so this movie
    // refuses the whole table.
    MonkeyMashEngine e([](const std::string& n) { return n.rfind("snd_A", 0) != 0; });
    e.generate();
    EXPECT_EQ(linesWith("GENERATING CASE : "), 80) << "79 draws and the closing line";
    std::set<std::string> drawn;
    // The set keeps whole lines, so a case drawn a second time would collapse into its first entry
    // and leave fewer than 80.
    for (const std::string& l : traces())
        if (l.rfind("GENERATING CASE : ", 0) == 0) drawn.insert(l);
    EXPECT_EQ(drawn.size(), 80u) << "no case drawn twice";
    EXPECT_TRUE(traced("no case fits the movie"));
    ASSERT_EQ(e.equations.size(), 5u) << "the game still has a puzzle";
    std::string last;
    // Keeps the last numbered draw. The closing line has the same prefix and must be passed over,
    // since std::stoi would throw on its text.
    for (const std::string& l : traces())
        if (l.rfind("GENERATING CASE : ", 0) == 0 && l.find("no case") == std::string::npos) last = l;
    const int n = std::stoi(last.substr(std::string("GENERATING CASE : ").size()));
    // The last refused case stays in the engine's fields, so the game can go on with it although
    // verify() turned it down.
    EXPECT_EQ(e.grid, MonkeyMashCases::all()[static_cast<std::size_t>(n)].board);
}

}  // namespace
