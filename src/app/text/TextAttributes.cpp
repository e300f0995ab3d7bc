/*
 * Looks attributes up by scanning the list in document order.
 */
#include "app/text/TextAttributes.h"

namespace app {

// The first of duplicate names wins. The pointer leads into items_, so a later add may invalidate
// it.
const std::string* TextAttributes::find(const std::string& name) const {
    for (const auto& [n, v] : items_)
        if (n == name) return &v;
    return nullptr;
}

std::optional<std::string> TextAttributes::get(const std::string& name) const {
    if (const std::string* v = find(name)) return *v;
    return std::nullopt;
}

std::string TextAttributes::value(const std::string& name, const std::string& fallback) const {
    const std::string* v = find(name);
    return v ? *v : fallback;
}

}  // namespace app
