/*
 * Stores registry values by key name and hands them out by reference, with one shared empty value
 * standing in for absent keys.
 */
#include "app/core/GlobalTable.h"

namespace app {

const GlobalValue& GlobalTable::get(RegistryKey key) const {
    // Static because callers get a reference, which must outlive this call.
    static const GlobalValue unset;
    auto it = map_.find(std::string_view(key.name()));
    return it == map_.end() ? unset : it->second;
}

void GlobalTable::set(RegistryKey key, GlobalValue value) { map_[key.name()] = std::move(value); }

void GlobalTable::eraseIf(const std::function<bool(const std::string&)>& drop) {
    std::erase_if(map_, [&](const auto& entry) { return drop(entry.first); });
}

std::vector<std::string> GlobalTable::keys() const {
    std::vector<std::string> k;
    k.reserve(map_.size());
    for (const auto& [key, v] : map_) k.push_back(key);
    return k;
}

}  // namespace app
