/*
 * Draws a subtraction puzzle at random and accepts it only if its sums, sound clips and board hold
 * together. generate copies a case into animationLabel, equations and grid, and verify judges
 * those members rather than the table entry. The first case that passes stays in them; if none
 * does, they keep the last one drawn.
 */
#include "app/math/MonkeyMashEngine.h"

#include <cmath>
#include <utility>

#include "platform/core/Random.h"
#include "platform/core/Trace.h"

namespace app {
using namespace platform;

namespace {
// In rows, a '1' marks a cell where an answer must lie. Each pattern has five of them, one for
// each of a case's five subtractions.
struct Pattern {
    const char* type;
    const char* rows[3];
};
constexpr Pattern PATTERNS[] = {
    {MonkeyMashEngine::TYPE_IA, {"001", "110", "110"}},
    {MonkeyMashEngine::TYPE_IB, {"010", "110", "110"}},
    {MonkeyMashEngine::TYPE_IIA, {"100", "011", "011"}},
    {MonkeyMashEngine::TYPE_IIB, {"110", "111", "000"}},
};

// Compares the text of the names. The result points into the constant table, so nobody has to free
// it, and is null for an unknown type.
const Pattern* findPattern(const std::string& type) {
    for (const Pattern& p : PATTERNS)
        if (type == p.type) return &p;
    return nullptr;
}
}  // namespace

MonkeyMashEngine::MonkeyMashEngine(ClipCheck hasClip, std::vector<MonkeyMashCase> table)
    : hasClip_(std::move(hasClip)), table_(std::move(table)) {}

std::string MonkeyMashEngine::clipOfA(int a) { return "snd_A" + std::to_string(a); }

// The number 7 shares the first operand's clip: 7 gives "snd_A7", while 5 gives "snd_B5".
std::string MonkeyMashEngine::clipOfB(int b) { return b == 7 ? clipOfA(7) : "snd_B" + std::to_string(b); }

// Results from 7 to 9 share the first operand's clips: 8 gives "snd_A8", while 6 gives "snd_C6".
std::string MonkeyMashEngine::clipOfC(int c) { return (c >= 7 && c <= 9) ? clipOfA(c) : "snd_C" + std::to_string(c); }

// An unknown type gives a grid of zeros, which no answer can match.
std::array<std::array<int, 3>, 3> MonkeyMashEngine::pattern(const std::string& type) {
    std::array<std::array<int, 3>, 3> cells{};
    if (const Pattern* p = findPattern(type))
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) cells[r][c] = p->rows[r][c] == '1' ? 1 : 0;
    return cells;
}

// Draws without replacement until a case passes, so the loop ends after at most one try per case.
// An empty table leaves the members as they were.
void MonkeyMashEngine::generate() {
    std::vector<int> left;
    for (int i = 0; i < static_cast<int>(table_.size()); ++i) left.push_back(i);
    while (!left.empty()) {
        // The first draw is floor(r x 79) over the whole table; a failed case is not drawn again.
        const std::size_t k = Random::below(left.size());
        // k is a position in left, not a case number, so the case has to be read before the erase
        // shifts the entries.
        const int n = left[k];
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
        trace("GENERATING CASE : " + std::to_string(n));
        const MonkeyMashCase& c = table_[static_cast<std::size_t>(n)];
        animationLabel = c.type;
        equations = c.equations;
        grid = c.board;
        if (verify()) return;
    }
    if (!table_.empty()) trace("GENERATING CASE : no case fits the movie; the game goes on with the last one drawn");
}

// Stops at the first fault and traces it, except for a wrong number of equations, which is refused
// silently.
bool MonkeyMashEngine::verify() const {
    if (static_cast<int>(equations.size()) != MAX_EQUATIONS) return false;
    if (!findPattern(animationLabel)) {
        trace("TYPE is not correct!!!");
        return false;
    }
    // A working copy, because the loop below uses up its cells as answers are matched.
    auto cells = pattern(animationLabel);
    // With no clip check supplied, each clip counts as missing.
    auto has = [this](const std::string& name) { return hasClip_ && hasClip_(name); };
    // For example, {12, 5, 7} passes the sum test as 12 - 5 = 7, then needs the clips snd_A12,
    // snd_B5 and snd_A7 and exactly one 7 on the board.
    for (const auto& [a, b, c] : equations) {
        if (a - b != c) {
            trace("equation is not correct!!!");
            return false;
        }
        if (!has(clipOfA(a))) {
            trace("snd_A" + std::to_string(a) + " doesn't exist!!!");
            return false;
        }
        if (!has(clipOfB(b))) {
            trace("snd_B" + std::to_string(b) + " doesn't exist!!!");
            return false;
        }
        if (!has(clipOfC(c))) {
            trace("snd_C" + std::to_string(c) + " doesn't exist!!!");
            return false;
        }
        // A row of -1 means not found yet. The scan goes on after a match, since a second cell
        // with the same number would make the answer's place ambiguous.
        int row = -1, col = -1;
        for (int r = 0; r < static_cast<int>(grid.size()); ++r)
            for (int k = 0; k < 3; ++k) {
                if (grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] != c) continue;
                if (row >= 0) {
                    trace("Answer " + std::to_string(c) + " is duplicated in the board!!!");
                    return false;
                }
                row = r;
                col = k;
            }
        if (row < 0) {
            trace("Answer " + std::to_string(c) + " is not included in the board!!!");
            return false;
        }
        // A case whose answers miss the ending pattern would end on an animation that does not
        // match the answered cells, so it is refused like the other faults.
        if (row > 2 || cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] != 1) {
            trace("Answer " + std::to_string(c) + " appears twice or doesn't match ending pattern");
            return false;
        }
        // Clearing the cell makes a later equation with the same answer fail the pattern test, so
        // each answer needs a cell of its own.
        cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = 0;
    }
    return true;
}

}  // namespace app
