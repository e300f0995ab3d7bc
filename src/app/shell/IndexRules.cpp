/*
 * Turns clip names from the index movies into button types, sections, activity names, classes,
 * paths and colours. The functions keep no state and build on one another's results: getActName()
 * makes a formed name, sectionOf() finds the section word in it, activityName() strips that word,
 * and activityClass() and bgColor() choose by the two parts. For example, "pfn_btn_folk_tales"
 * forms "folk-tales".
 */
#include "app/shell/IndexRules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "app/core/StringUtil.h"

namespace app {

namespace {
// Compared as whole names, so "info_btn" is left out while a longer name that merely holds it
// still counts as a button.
const std::array<const char*, 5> kServedByHost{"info_btn", "lock_btn", "btn_VC", "btn_math2", "btn_math"};
const std::array<const char*, 9> kSections{"pfn",    "fiction-nonfiction", "plays",      "puzzles",       "word-shapes",
                                           "comics", "greek-myths",        "folk-tales", "chinese-fables"};

}  // namespace

bool IndexRules::isButtonName(const std::string& name) {
    if (!StringUtil::contains(name, "btn")) return false;
    return std::none_of(kServedByHost.begin(), kServedByHost.end(), [&](const char* n) { return name == n; });
}

// The order of the tests decides names that fit several: one holding both "title" and "_btn_" is a
// Title, and "Bubble" or "index" also wins over "_btn_".
IndexRules::BtnType IndexRules::typeOf(const std::string& name) {
    if (StringUtil::contains(name, "title")) return BtnType::Title;
    if (StringUtil::contains(name, "btnInfo")) return BtnType::Info;
    if (StringUtil::contains(name, "Bubble")) return BtnType::Bubble;
    if (StringUtil::contains(name, "Anime")) return BtnType::Anime;
    if (StringUtil::contains(name, "index")) return BtnType::Index;
    if (StringUtil::contains(name, "_btn_") && !StringUtil::contains(name, "preference")) return BtnType::Activity;
    // What is left, including a "_btn_" name with "preference", becomes a Title unless it holds
    // "shad" in any case; only those names end as None.
    if (!StringUtil::contains(StringUtil::lower(name), "shad")) return BtnType::Title;
    return BtnType::None;
}

const char* IndexRules::typeName(BtnType t) {
    switch (t) {
        case BtnType::Title:
            return "title";
        case BtnType::Info:
            return "info";
        case BtnType::Bubble:
            return "bubble";
        case BtnType::Anime:
            return "anime";
        case BtnType::Index:
            return "index";
        case BtnType::Activity:
            return "activity";
        case BtnType::None:
            break;
    }
    return "none";
}

// A name of four characters or fewer gives "". When no "_" follows the dropped characters, the
// rest is kept whole.
std::string IndexRules::getActName(const std::string& instanceName) {
    std::string s = instanceName.size() > 4 ? instanceName.substr(4) : std::string();
    auto us = s.find('_');
    if (us != std::string::npos) s = s.substr(us + 1);
    std::replace(s.begin(), s.end(), '_', '-');
    return s;
}

std::string IndexRules::sectionOf(const std::string& formed) {
    const std::string l = StringUtil::lower(formed);
    std::string best;
    std::size_t at = std::string::npos;
    for (const char* sec : kSections) {
        std::size_t p = l.find(sec);
        // Leftmost wins; at the same place the longer word ("fiction-nonfiction" over a prefix).
        if (p != std::string::npos &&
            (at == std::string::npos || p < at || (p == at && std::string(sec).size() > best.size()))) {
            at = p;
            best = sec;
        }
    }
    return best;
}

// With section "folk-tales", "folk-tales-the-turnip" becomes "the-turnip". The section must be
// followed by "-" to be cut, so a name that is just the section stays as it is.
std::string IndexRules::activityName(const std::string& formed, const std::string& section) {
    if (section.empty()) return formed;
    const std::string needle = StringUtil::lower(section) + "-";
    std::string out = formed;
    // The search runs on a lowered copy but the cut is made in out, so the remaining letters keep
    // their case. Each search resumes at the place of the last cut, and since each cut shortens
    // the string the loop ends.
    for (std::size_t p = StringUtil::lower(out).find(needle); p != std::string::npos;
         p = StringUtil::lower(out).find(needle, p))
        out.erase(p, needle.size());
    return out;
}

// Puzzles and word shapes are settled before the name is looked at, so an "intro" in those
// sections still opens the section's own class. Any other section that is not empty gets ZBIntro
// or ZBBook.
std::string IndexRules::activityClass(const std::string& section, const std::string& actName) {
    if (section.empty()) return "";
    if (section == "puzzles") return "viewer.reading.ZBPuzzle";
    if (section == "word-shapes") return "viewer.reading.WShapes";
    if (StringUtil::contains(actName, "intro")) return "viewer.reading.ZBIntro";
    return "viewer.reading.ZBBook";
}

bool IndexRules::safeName(const std::string& name) {
    if (name.empty() || StringUtil::contains(name, "..")) return false;
    // The explicit length 4 keeps the NUL in the set; built from the literal alone, the string
    // would stop before it.
    return name.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

// Only "pfn-index" is stored under another name: it gives "/mi/tovel/index/pfn-index1.34_v", while
// "comics-index" gives "/mi/tovel/index/comics-index_v".
std::string IndexRules::indexPath(const std::string& indexName) {
    const std::string stored = indexName == "pfn-index" ? "pfn-index1.34" : indexName;
    return "/mi/tovel/index/" + stored + "_v";
}

std::uint32_t IndexRules::bgColor(const std::string& indexName, bool activityOpen, const std::string& section,
                                  const std::string& actName) {
    static const std::map<std::string, std::uint32_t> byIndex{
        {"zabrel-index", 0x0066FF},         {"pfn-index", 0xFF66CC},
        {"comics-index", 0xCC6600},         {"folk-tales-index", 0x99FF99},
        {"chinese-fables-index", 0xCCFFFF}, {"greek-myths-index", 0xFFFFCC}};
    static const std::map<std::string, std::uint32_t> byKey{
        {"puzzles", 0xE2AE67},        {"plays", 0xFFFFCC},          {"fiction-nonfiction", 0xFFFFCC},
        {"greek-myths", 0xFEDE8A},    {"chinese-fables", 0xFEDE8A}, {"comics", 0xEEEEEE},
        {"little-red-hen", 0x99CC66}, {"sky-is-falling", 0x3399FF}, {"carrot-soup", 0xFF9900},
        {"four-friends", 0x9999CC},   {"little-rooster", 0xFF3333}, {"the-turnip", 0xCC9999}};
    if (!activityOpen)
        if (auto it = byIndex.find(indexName); it != byIndex.end()) return it->second;
    // In the folk tales each story has its own colour, so "the-turnip" gives 0xCC9999. Keys must
    // match exactly; an unlisted story or an empty section ends at the default 0xFFFFCC.
    const std::string& key = section == "folk-tales" ? actName : section;
    if (auto it = byKey.find(key); it != byKey.end()) return it->second;
    return 0xFFFFCC;
}

}  // namespace app
