#pragma once
// The naming rules of the index movies: which clips are buttons and of what type, the names
// that index and activity buttons form, the section of a name, the class that opens an
// activity, the paths of section index movies and the background colours. Class-level only.
#include <cstdint>
#include <string>

namespace app {

class IndexRules {
public:
    IndexRules() = delete;

    enum class BtnType { None, Title, Info, Bubble, Anime, Index, Activity };

    // A child whose name holds "btn", other than the five the document class serves.
    static bool isButtonName(const std::string& name);
    // The first matching rule wins; None for a name that is no button. Expects a button name.
    static BtnType typeOf(const std::string& name);
    static const char* typeName(BtnType t);

    // Drops 4 characters, then everything through the first "_", then "_" -> "-".
    static std::string getActName(const std::string& instanceName);
    // The leftmost of the nine section words in the formed name, any case; "" when none.
    static std::string sectionOf(const std::string& formed);
    // The formed name without any "<section>-", any case.
    static std::string activityName(const std::string& formed, const std::string& section);
    // The full class name of the activity; "" when there is no section.
    static std::string activityClass(const std::string& section, const std::string& actName);

    // A formed name that may be put into a content path: no "/", "\", ":", NUL or "..".
    static bool safeName(const std::string& name);
    // "/mi/tovel/index/" + the name the index is stored under + "_v".
    static std::string indexPath(const std::string& indexName);

    // The colour by index name with no activity open; else (or for an unlisted index) by the
    // activity name in the folk tales, by the section elsewhere.
    static std::uint32_t bgColor(const std::string& indexName, bool activityOpen, const std::string& section,
                                 const std::string& actName);
};

}  // namespace app
