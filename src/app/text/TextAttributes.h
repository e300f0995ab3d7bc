#pragma once
// The attributes of one element of a book text file, in document order, read as text.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

class TextAttributes {
public:
    using Item = std::pair<std::string, std::string>;

    TextAttributes() = default;
    TextAttributes(std::initializer_list<Item> items) : items_(items) {}

    void add(std::string name, std::string value) { items_.emplace_back(std::move(name), std::move(value)); }
    bool has(const std::string& name) const { return find(name) != nullptr; }
    // The value, or nullopt when the attribute is absent.
    std::optional<std::string> get(const std::string& name) const;
    // The value, or fallback when absent.
    std::string value(const std::string& name, const std::string& fallback = "") const;
    const std::vector<Item>& items() const { return items_; }

private:
    const std::string* find(const std::string& name) const;
    std::vector<Item> items_;
};

}  // namespace app
