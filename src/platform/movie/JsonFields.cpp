/*
 * Reads the members of one JSON object and turns each mismatch into a MovieError that carries the
 * field's path. The getters fetch through take(), which marks the member as read; finish() belongs
 * after the last of them, because it rejects whatever has no mark. A nested reader keeps a pointer
 * to its parent and climbs it only when a path is asked for. has() leaves no mark, so a field
 * merely tested with it still counts as unread.
 */
#include "platform/movie/JsonFields.h"

#include <cmath>

#include "platform/movie/MovieError.h"

namespace platform {

namespace {
using Type = JsonTree::Type;

const char* typeName(JsonTree::Value v) {
    switch (v.type()) {
        case Type::Null:
            return "null";
        case Type::Boolean:
            return "a boolean";
        case Type::Integer:
        case Type::Unsigned:
        case Type::Float:
            return "a number";
        case Type::String:
            return "a string";
        case Type::Array:
            return "an array";
        default:
            return "an object";
    }
}
// to_string writes six decimals; trailing zeros go first, then a bare point. 2.500000 becomes 2.5,
// and 100.000000 becomes 100, because the point stops the stripping before the whole part.
std::string numText(double d) {
    std::string s = std::to_string(d);
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
}  // namespace

JsonFields::JsonFields(Value v, std::string path) : v_(v), path_(std::move(path)) {
    if (!v_.isObject()) throw MovieError(path_, std::string("expected an object, found ") + typeName(v_));
}

// Only pointers are stored, so key must live as long as this reader, as a string literal does.
JsonFields::JsonFields(Value v, const JsonFields& parent, const char* key, std::size_t index)
    : v_(v), parent_(&parent), key_(key), index_(index) {
    if (!v_.isObject()) throw MovieError(path(), std::string("expected an object, found ") + typeName(v_));
}

// For item 2 of the member "frames" in a root whose path is empty, this gives "frames[2]", and
// path("x") gives "frames[2].x".
std::string JsonFields::path() const {
    if (!parent_) return path_;
    std::string p = parent_->path(key_);
    return index_ == kNoItem ? p : item(p, index_);
}

std::string JsonFields::path(const std::string& key) const {
    std::string p = path();
    return p.empty() ? key : p + "." + key;
}

std::string JsonFields::item(const std::string& arrayPath, std::size_t i) {
    return arrayPath + "[" + std::to_string(i) + "]";
}

void JsonFields::fail(const std::string& key, const std::string& problem) const {
    throw MovieError(path(key), problem);
}

bool JsonFields::has(const char* key) const { return bool(v_.find(key)); }

bool JsonFields::isRead(std::size_t member) const {
    if (member < 64) return read_ >> member & 1;
    // The list reaches only as far as the highest member marked, so anything past its end is
    // unread.
    return member - 64 < readMore_.size() && readMore_[member - 64];
}

void JsonFields::markRead(std::size_t member) {
    if (member < 64) {
        read_ |= std::uint64_t(1) << member;
        return;
    }
    // Member 64 is slot 0, hence a size of member - 63: member 70 needs 7 slots and sets slot 6.
    if (readMore_.size() <= member - 64) readMore_.resize(member - 63);
    readMore_[member - 64] = true;
}

// Marks go by position, so this walks the members itself instead of calling find(). An empty
// handle means the field is absent.
JsonFields::Value JsonFields::take(const char* key) {
    // Every member of that name counts as read; the last one is the value.
    const std::string_view name(key);
    Value found;
    std::size_t i = 0;
    for (Value m : v_) {
        if (m.key() == name) {
            markRead(i);
            found = m;
        }
        ++i;
    }
    return found;
}

JsonFields::Value JsonFields::value(const char* key) { return take(key); }

// The default is returned without a range check. A field that holds null is present, so it fails
// the type check and does not fall back to the default.
double JsonFields::number(const char* key, double def, double min, double max) {
    Value j = take(key);
    return j ? numberIn(j, key, min, max) : def;
}

double JsonFields::numberIn(Value j, const char* key, double min, double max) const {
    if (!j.isNumber()) fail(key, std::string("expected a number, found ") + typeName(j));
    double d = j.number();
    // Both comparisons are false for NaN, so isfinite() has to be asked as well.
    if (!std::isfinite(d) || d < min || d > max)
        fail(key, "number " + numText(d) + " outside " + numText(min) + ".." + numText(max));
    return d;
}

double JsonFields::requiredNumber(const char* key, double min, double max) {
    return numberIn(required(key), key, min, max);
}

JsonFields::Value JsonFields::required(const char* key) {
    Value j = take(key);
    if (!j) fail(key, "missing");
    return j;
}

int JsonFields::integer(const char* key, int def, int min, int max) {
    Value j = take(key);
    return j ? integerIn(j, key, min, max) : def;
}

int JsonFields::integerIn(Value j, const char* key, int min, int max) const {
    // This goes by how the number was stored, not by its value: 2.0 is read as a float and
    // refused.
    if (!j.isWholeNumber()) fail(key, std::string("expected a whole number, found ") + typeName(j));
    if (j.isUnsigned()) {
        auto u = j.unsignedInteger();
        if (u > std::uint64_t(max))
            fail(key, "number " + std::to_string(u) + " outside " + std::to_string(min) + ".." + std::to_string(max));
        return int(u);
    }
    auto i = j.integer();
    if (i < min || i > max)
        fail(key, "number " + std::to_string(i) + " outside " + std::to_string(min) + ".." + std::to_string(max));
    return int(i);
}

int JsonFields::requiredInteger(const char* key, int min, int max) { return integerIn(required(key), key, min, max); }

bool JsonFields::boolean(const char* key, bool def) {
    Value j = take(key);
    if (!j) return def;
    if (!j.isBoolean()) fail(key, std::string("expected true or false, found ") + typeName(j));
    return j.boolean();
}

std::string JsonFields::string(const char* key, const std::string& def, std::size_t maxLength) {
    Value j = take(key);
    return j ? stringIn(j, key, maxLength) : def;
}

// The limit counts bytes, so an accented letter in UTF-8 uses two or more. The result is a copy
// and may outlive the tree.
std::string JsonFields::stringIn(Value j, const char* key, std::size_t maxLength) const {
    if (!j.isString()) fail(key, std::string("expected a string, found ") + typeName(j));
    std::string_view s = j.string();
    if (s.size() > maxLength) fail(key, "string longer than " + std::to_string(maxLength) + " bytes");
    return std::string(s);
}

std::string JsonFields::requiredString(const char* key, std::size_t maxLength) {
    return stringIn(required(key), key, maxLength);
}

std::uint32_t JsonFields::color(const char* key, std::uint32_t def) {
    Value j = take(key);
    if (!j) return def;
    // The limit of 16 also bounds the text that the messages below quote.
    std::string s = stringIn(j, key, 16);
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // The length is tested first, so s[0] and the six digits are known to exist.
    if (s.size() != 7 || s[0] != '#') fail(key, "expected a colour \"#RRGGBB\", found \"" + s + "\"");
    std::uint32_t c = 0;
    for (std::size_t i = 1; i < 7; ++i) {
        int h = hex(s[i]);
        if (h < 0) fail(key, "expected a colour \"#RRGGBB\", found \"" + s + "\"");
        // Each digit moves the earlier ones up four bits, so "#1a2B3c" ends as 0x1A2B3C, with red
        // highest.
        c = c << 4 | std::uint32_t(h);
    }
    return c;
}

int JsonFields::choice(const char* key, int def, const char* const* words) {
    Value j = take(key);
    return j ? choiceIn(j, key, words) : def;
}

int JsonFields::requiredChoice(const char* key, const char* const* words) {
    return choiceIn(required(key), key, words);
}

// The null pointer at the end of words is what stops the loop. Matching is exact, including case,
// and the words passed over are gathered for the message.
int JsonFields::choiceIn(Value j, const char* key, const char* const* words) const {
    std::string s = stringIn(j, key, 64);
    std::string all;
    for (int i = 0; words[i]; ++i) {
        if (s == words[i]) return i;
        all += (i ? ", " : "") + std::string(words[i]);
    }
    // fail() does not return, so no index is needed after it.
    fail(key, "unknown value \"" + s + "\" (expected one of " + all + ")");
}

// Absent and empty arrays both give a loop no turns; a caller that must tell them apart tests the
// handle.
JsonFields::Value JsonFields::array(const char* key, std::size_t maxCount) {
    Value j = take(key);
    if (!j) return Value();
    if (!j.isArray()) fail(key, std::string("expected an array, found ") + typeName(j));
    if (j.size() > maxCount) fail(key, "more than " + std::to_string(maxCount) + " entries");
    return j;
}

JsonFields::Value JsonFields::object(const char* key) {
    Value j = take(key);
    if (j && !j.isObject()) fail(key, std::string("expected an object, found ") + typeName(j));
    return j;
}

// Covers this object's own members only; a reader made for a nested object needs its own finish().
void JsonFields::finish() const {
    // The first unknown field by name, as a sorted object would list them.
    std::string_view first;
    // A member name may be the empty string, so first alone could not show whether one was found.
    bool any = false;
    std::size_t i = 0;
    for (Value m : v_) {
        // With "zoom" and "alpha" both unread, the error names "alpha", whatever their order in
        // the document.
        if (!isRead(i) && (!any || m.key() < first)) {
            first = m.key();
            any = true;
        }
        ++i;
    }
    if (any) throw MovieError(path(std::string(first)), "unknown field");
}

}  // namespace platform
