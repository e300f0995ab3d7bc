#include "app/core/GlobalTable.h"

namespace app {

const GlobalValue& GlobalTable::get(const std::string& key) const {
    static const GlobalValue unset;
    auto it = map_.find(key);
    return it == map_.end() ? unset : it->second;
}

void GlobalTable::set(const std::string& key, GlobalValue value) { map_[key] = std::move(value); }

std::vector<std::string> GlobalTable::keys() const {
    std::vector<std::string> k;
    k.reserve(map_.size());
    for (const auto& [key, v] : map_) k.push_back(key);
    return k;
}

}  // namespace app
