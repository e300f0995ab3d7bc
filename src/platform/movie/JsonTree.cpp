/*
 * Builds the flat tree from parser events and reads values back out of it. parse() gives a Builder
 * to nlohmann's sax_parse, which calls it for each value, key and bracket in document order, so
 * nodes and characters are only ever appended. A container's node is found again through the stack
 * when its bracket closes, to set the end that iteration uses to jump over nested values.
 */
#include "platform/movie/JsonTree.h"

#include <nlohmann/json.hpp>

#include "platform/movie/MovieError.h"

namespace platform {

// Call this only when isNumber() holds: the default branch reads the union as a double. Whole
// numbers beyond 2^53 may be rounded.
double JsonTree::Value::number() const {
    switch (type()) {
        case Type::Integer:
            return double(node().v.i);
        case Type::Unsigned:
            return double(node().v.u);
        default:
            return node().v.d;
    }
}

// The loop must not stop at a match: {"a":1,"a":2} has to give 2.
JsonTree::Value JsonTree::Value::find(std::string_view key) const {
    Value found;
    for (Value m : *this)
        if (m.key() == key) found = m;
    return found;
}

// Receives the reader's events and appends nodes; the open containers are on a stack.
class JsonTree::Builder {
public:
    using json = nlohmann::json;
    Builder(JsonTree& t, int maxDepth) : t_(t), maxDepth_(std::size_t(maxDepth)) {}

    bool null() {
        add(Type::Null);
        return true;
    }
    bool boolean(bool v) {
        add(Type::Boolean).v.b = v;
        return true;
    }
    bool number_integer(json::number_integer_t v) {
        add(Type::Integer).v.i = v;
        return true;
    }
    bool number_unsigned(json::number_unsigned_t v) {
        add(Type::Unsigned).v.u = v;
        return true;
    }
    bool number_float(json::number_float_t v, const json::string_t&) {
        add(Type::Float).v.d = v;
        return true;
    }
    bool string(json::string_t& v) {
        add(Type::String).v.text = keep(v);
        return true;
    }
    bool binary(json::binary_t&) { return false; }  // never produced from JSON text
    bool start_object(std::size_t) { return open(Type::Object); }
    bool start_array(std::size_t) { return open(Type::Array); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(json::string_t& k) {
        // A member's name sits one level inside its object.
        checkDepth(open_.size());
        // The name waits here until add() copies it into the node of the value that follows.
        key_ = keep(k);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        // A throw copies by static type, so the cast comes first; callers then still get the byte
        // position.
        if (auto* p = dynamic_cast<const json::parse_error*>(&e)) throw *p;
        if (auto* o = dynamic_cast<const json::out_of_range*>(&e)) throw *o;
        throw std::runtime_error(e.what());
    }

private:
    void checkDepth(std::size_t depth) const {
        if (depth > maxDepth_) throw MovieError("", "nested deeper than " + std::to_string(maxDepth_) + " levels");
    }
    // The reference lasts only until the next add(), which may move the nodes; the stack holds
    // indexes for the same reason.
    Node& add(Type type) {
        // Depth is the number of containers open around the value: with a limit of 2, [[1]] passes
        // and [[[1]]] throws.
        checkDepth(open_.size());
        if (t_.nodes_.size() >= UINT32_MAX) throw std::length_error("JSON document too large");
        Node& n = t_.nodes_.emplace_back();
        n.type = type;
        // Final for a plain value; a container gets its real end in close().
        n.end = std::uint32_t(t_.nodes_.size());
        if (!open_.empty()) {
            ++t_.nodes_[open_.back()].v.count;
            if (t_.nodes_[open_.back()].type == Type::Object) n.key = key_;
        }
        return n;
    }
    bool open(Type type) {
        add(type).v.count = 0;
        open_.push_back(std::uint32_t(t_.nodes_.size() - 1));
        return true;
    }
    bool close() {
        // In [1,[2],3] the inner array is node 2 and gets end 4, the index of the 3.
        t_.nodes_[open_.back()].end = std::uint32_t(t_.nodes_.size());
        open_.pop_back();
        return true;
    }
    Span keep(const std::string& s) {
        Span span{std::uint32_t(t_.chars_.size()), std::uint32_t(s.size())};
        t_.chars_ += s;
        return span;
    }

    JsonTree& t_;
    std::size_t maxDepth_;
    std::vector<std::uint32_t> open_;
    Span key_;
};

// Handles point at the tree object itself, so take root() from the tree where it will stay.
JsonTree JsonTree::parse(std::string_view bytes, int maxDepth) {
    JsonTree t;
    // About one node per eight bytes of a typical movie; the characters are fewer than the bytes.
    t.nodes_.reserve(bytes.size() / 8 + 1);
    t.chars_.reserve(bytes.size() / 2);
    Builder b(t, maxDepth);
    nlohmann::json::sax_parse(bytes.begin(), bytes.end(), &b);
    return t;
}

}  // namespace platform
