#!/usr/bin/env python3
"""Writes the monkey-mash puzzle table (src/app/math/MonkeyMashCases.cpp).

The table is fixed data: 79 cases, each a type (its ending pattern), five subtractions a - b = c
in play order and a 3 x 3 board. Cases 0 and 4 are given; the others are drawn here once with a
fixed seed, checked against the rules below, and written out. Run it again only to change the
table:

  python3 tools/monkey_cases.py src/app/math/MonkeyMashCases.cpp

Rules every case keeps:
  * 7 <= a <= 18, 3 <= b <= 9, 3 <= c <= 9, a - b = c; the five answers are different;
  * the board holds nine different numbers from 1 to 10, the missing one being 1, 2 or 10;
  * the answers stand exactly on the pattern's cells; at least one other tile is from 3 to 9.
Over the table: 20, 20, 20 and 19 cases of the four types, mixed; the missing number is 1 in 32
cases, 2 in 23 and 10 in 24; every number sound the table reads is used somewhere.
"""
import random
import sys

PATTERNS = {
    "TYPE_IA": ["001", "110", "110"],
    "TYPE_IB": ["010", "110", "110"],
    "TYPE_IIA": ["100", "011", "011"],
    "TYPE_IIB": ["110", "111", "000"],
}
TYPE_COUNTS = {"TYPE_IA": 20, "TYPE_IB": 20, "TYPE_IIA": 20, "TYPE_IIB": 19}
MISSING_COUNTS = {1: 32, 2: 23, 10: 24}

GIVEN = {
    0: ("TYPE_IIA", [(9, 3, 6), (17, 9, 8), (10, 3, 7), (11, 8, 3), (8, 3, 5)],
        [[8, 9, 1], [4, 5, 3], [10, 6, 7]]),
    4: ("TYPE_IA", [(12, 8, 4), (14, 8, 6), (9, 6, 3), (11, 3, 8), (15, 6, 9)],
        [[1, 7, 9], [3, 8, 5], [4, 6, 10]]),
}


def cells(kind):
    return [(r, c) for r in range(3) for c in range(3) if PATTERNS[kind][r][c] == "1"]


def check(kind, eqs, board):
    assert kind in PATTERNS
    assert len(eqs) == 5
    answers = [c for _, _, c in eqs]
    for a, b, c in eqs:
        assert 7 <= a <= 18 and 3 <= b <= 9 and 3 <= c <= 9 and a - b == c, (a, b, c)
    assert len(set(answers)) == 5
    flat = [n for row in board for n in row]
    assert len(flat) == 9 and len(set(flat)) == 9 and all(1 <= n <= 10 for n in flat)
    missing = (set(range(1, 11)) - set(flat)).pop()
    assert missing in (1, 2, 10)
    on_pattern = sorted(board[r][c] for r, c in cells(kind))
    assert on_pattern == sorted(answers)
    assert any(3 <= n <= 9 and n not in answers for n in flat)
    return missing


def draw_case(rng, kind, missing):
    answers = rng.sample(range(3, 10), 5)
    eqs = []
    for c in answers:
        bs = [b for b in range(3, 10) if 7 <= b + c <= 18]
        b = rng.choice(bs)
        eqs.append((b + c, b, c))
    others = [n for n in range(1, 11) if n != missing and n not in answers]
    rng.shuffle(others)
    board = [[0] * 3 for _ in range(3)]
    spots = cells(kind)
    order = answers[:]
    rng.shuffle(order)
    for (r, c), n in zip(spots, order):
        board[r][c] = n
    free = [(r, c) for r in range(3) for c in range(3) if (r, c) not in spots]
    for (r, c), n in zip(free, others):
        board[r][c] = n
    return kind, eqs, board


def sounds(eqs):
    used = set()
    for a, b, c in eqs:
        used.add("A%d" % a)
        used.add("A7" if b == 7 else "B%d" % b)
        used.add("A%d" % c if c in (7, 8, 9) else "C%d" % c)
    return used


def build(seed=1729):
    rng = random.Random(seed)
    kinds = []
    left = dict(TYPE_COUNTS)
    for n, (kind, _, _) in GIVEN.items():
        left[kind] -= 1
    pool = [k for k, n in left.items() for _ in range(n)]
    rng.shuffle(pool)
    miss_left = dict(MISSING_COUNTS)
    for n, g in GIVEN.items():
        miss_left[check(*g)] -= 1
    misses = [m for m, n in miss_left.items() for _ in range(n)]
    rng.shuffle(misses)
    table = []
    for i in range(79):
        if i in GIVEN:
            table.append(GIVEN[i])
            continue
        table.append(draw_case(rng, pool.pop(), misses.pop()))
    return table


def main(out):
    for seed in range(1729, 1829):
        table = build(seed)
        used = set()
        for case in table:
            check(*case)
            used |= sounds(case[1])
        want = {"A%d" % a for a in range(7, 19)} | {"B%d" % b for b in (3, 4, 5, 6, 8, 9)} | \
               {"C%d" % c for c in (3, 4, 5, 6)}
        if used == want:
            break
    else:
        sys.exit("no seed gives a table that reads every number sound")
    lines = [
        "// The monkey-mash puzzle table, written by tools/monkey_cases.py (run it to change the table).",
        "#include \"app/math/MonkeyMashCases.h\"",
        "",
        "namespace app {",
        "",
        "const std::vector<MonkeyMashCase>& MonkeyMashCases::all() {",
        "    static const std::vector<MonkeyMashCase> table = {",
    ]
    for i, (kind, eqs, board) in enumerate(table):
        e = ", ".join("{%d, %d, %d}" % q for q in eqs)
        b = ", ".join("{%s}" % ", ".join(str(n) for n in row) for row in board)
        lines.append("        {\"%s\", {%s}, {%s}},  // %d" % (kind, e, b, i))
    lines += ["    };", "    return table;", "}", "", "}  // namespace app", ""]
    with open(out, "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main(sys.argv[1])
