#pragma once
// A parsed JSON document held flat: one node per value in document order, strings in one
// buffer, so reading a movie costs no allocation per value. Acceptance, error positions and
// the depth limit are those of the nlohmann reader it is built from (its SAX interface); a
// key given twice in an object reads as its last value, as there.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class JsonTree {
public:
    enum class Type : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

private:
    struct Span {
        std::uint32_t offset = 0, length = 0;
    };
    // 24 bytes: what a value holds shares one field with what a container counts.
    struct Node {
        Type type = Type::Null;
        std::uint32_t end = 0;  // one past the last node inside this one
        Span key;               // when inside an object
        union {
            bool b;
            std::int64_t i;
            std::uint64_t u;
            double d;
            Span text;            // a string's characters
            std::uint32_t count;  // an array's items or an object's members
        } v{};
    };
    static_assert(sizeof(Node) == 24);

public:
    // A handle to one value of a tree; an empty handle stands for "absent" and reads as an
    // empty array. Valid while its tree lives.
    class Value {
    public:
        Value() = default;
        explicit operator bool() const { return tree_ != nullptr; }
        Type type() const { return node().type; }
        bool isNull() const { return tree_ && type() == Type::Null; }
        bool isBoolean() const { return tree_ && type() == Type::Boolean; }
        bool isNumber() const {
            return tree_ && (type() == Type::Integer || type() == Type::Unsigned || type() == Type::Float);
        }
        bool isWholeNumber() const { return tree_ && (type() == Type::Integer || type() == Type::Unsigned); }
        bool isUnsigned() const { return tree_ && type() == Type::Unsigned; }
        bool isString() const { return tree_ && type() == Type::String; }
        bool isArray() const { return tree_ && type() == Type::Array; }
        bool isObject() const { return tree_ && type() == Type::Object; }

        bool boolean() const { return node().v.b; }
        double number() const;
        std::int64_t integer() const { return node().v.i; }
        std::uint64_t unsignedInteger() const { return node().v.u; }
        std::string_view string() const { return tree_->text(node().v.text); }
        // The member name of a value inside an object.
        std::string_view key() const { return tree_->text(node().key); }

        // Items of an array or members of an object.
        std::size_t size() const { return isArray() || isObject() ? node().v.count : 0; }
        class Iterator {
        public:
            Iterator(const JsonTree* t, std::uint32_t i) : tree_(t), i_(i) {}
            Value operator*() const { return Value(tree_, i_); }
            Iterator& operator++() {
                i_ = tree_->nodes_[i_].end;
                return *this;
            }
            bool operator!=(const Iterator& o) const { return i_ != o.i_; }

        private:
            const JsonTree* tree_;
            std::uint32_t i_;
        };
        Iterator begin() const { return tree_ ? Iterator(tree_, index_ + 1) : Iterator(nullptr, 0); }
        Iterator end() const { return tree_ ? Iterator(tree_, node().end) : Iterator(nullptr, 0); }
        // The member of an object named key (its last one), or an empty handle.
        Value find(std::string_view key) const;

    private:
        friend class JsonTree;
        Value(const JsonTree* t, std::uint32_t i) : tree_(t), index_(i) {}
        const Node& node() const { return tree_->nodes_[index_]; }
        const JsonTree* tree_ = nullptr;
        std::uint32_t index_ = 0;
    };

    // Throws nlohmann's exceptions for bad JSON (parse_error with its byte, or out_of_range
    // for a number too large), and MovieError for nesting deeper than maxDepth.
    static JsonTree parse(std::string_view bytes, int maxDepth);

    Value root() const { return nodes_.empty() ? Value() : Value(this, 0); }

private:
    class Builder;

    std::string_view text(Span s) const { return std::string_view(chars_).substr(s.offset, s.length); }

    std::vector<Node> nodes_;
    std::string chars_;
};

}  // namespace platform
