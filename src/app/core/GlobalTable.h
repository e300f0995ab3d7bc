#pragma once
// The registry's map from text keys to values. Reading never creates a key: a key that was never
// written, or was deleted, reads as the unset value.
#include <map>
#include <string>
#include <vector>

#include "app/core/GlobalValue.h"

namespace app {

class GlobalTable {
public:
    const GlobalValue& operator[](const std::string& key) const { return get(key); }
    const GlobalValue& get(const std::string& key) const;
    void set(const std::string& key, GlobalValue value);
    bool has(const std::string& key) const { return map_.count(key) != 0; }
    void erase(const std::string& key) { map_.erase(key); }
    std::vector<std::string> keys() const;
    std::size_t size() const { return map_.size(); }
    void clear() { map_.clear(); }

private:
    std::map<std::string, GlobalValue> map_;
};

}  // namespace app
