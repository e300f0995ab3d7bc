#pragma once
// The registry's map from keys to values. Reading never creates a key: a key that was never
// written, or was deleted, reads as the unset value.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/core/GlobalValue.h"
#include "app/core/RegistryKey.h"

namespace app {

class GlobalTable {
public:
    const GlobalValue& operator[](RegistryKey key) const { return get(key); }
    const GlobalValue& get(RegistryKey key) const;
    void set(RegistryKey key, GlobalValue value);
    bool has(RegistryKey key) const { return map_.count(key.name()) != 0; }
    void erase(RegistryKey key) { map_.erase(key.name()); }
    // Deletes every key whose name `drop` is true for.
    void eraseIf(const std::function<bool(const std::string&)>& drop);
    // The names of the keys set.
    std::vector<std::string> keys() const;
    std::size_t size() const { return map_.size(); }
    void clear() { map_.clear(); }

private:
    std::map<std::string, GlobalValue, std::less<>> map_;
};

}  // namespace app
