#pragma once
// What a book mini-game hands the next page when the reader turns forward: which of its word
// and read buttons show, which clips of the book frame show, and who won the race. Every field
// is optional; indexes are 1-based.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct PageRecord {
    // Word buttons listed here are hidden, all others shown.
    std::optional<std::vector<int>> clearWords;
    // Read buttons listed here are hidden; the others are hidden in auto-read, else shown.
    std::optional<std::vector<int>> clearReads;
    // Children of the book clip made visible, then those made invisible (missing ones skipped).
    std::optional<std::vector<std::string>> mcShow;
    std::optional<std::vector<std::string>> mcHide;
    // "girl" or "boy": decides where auto-read begins or ends on the race's next page.
    std::optional<std::string> winner;
};

}  // namespace app
