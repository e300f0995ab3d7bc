#include "platform/movie/JsonFields.h"

#include <cmath>

#include "platform/movie/MovieError.h"

namespace platform {

namespace {
const char* typeName(const nlohmann::json& v) {
    if (v.is_null()) return "null";
    if (v.is_boolean()) return "a boolean";
    if (v.is_number()) return "a number";
    if (v.is_string()) return "a string";
    if (v.is_array()) return "an array";
    return "an object";
}
std::string numText(double d) {
    std::string s = std::to_string(d);
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
}  // namespace

JsonFields::JsonFields(const json& v, std::string path) : v_(v), path_(std::move(path)) {
    if (!v_.is_object()) throw MovieError(path_, std::string("expected an object, found ") + typeName(v_));
}

std::string JsonFields::path(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }

std::string JsonFields::item(const std::string& arrayPath, std::size_t i) {
    return arrayPath + "[" + std::to_string(i) + "]";
}

void JsonFields::fail(const std::string& key, const std::string& problem) const {
    throw MovieError(path(key), problem);
}

bool JsonFields::has(const char* key) const { return v_.contains(key); }

const nlohmann::json* JsonFields::take(const char* key) {
    auto it = v_.find(key);
    if (it == v_.end()) return nullptr;
    read_.insert(key);
    return &*it;
}

const nlohmann::json* JsonFields::value(const char* key) { return take(key); }

double JsonFields::number(const char* key, double def, double min, double max) {
    const json* j = take(key);
    if (!j) return def;
    if (!j->is_number()) fail(key, std::string("expected a number, found ") + typeName(*j));
    double d = j->get<double>();
    if (!std::isfinite(d) || d < min || d > max)
        fail(key, "number " + numText(d) + " outside " + numText(min) + ".." + numText(max));
    return d;
}

double JsonFields::requiredNumber(const char* key, double min, double max) {
    if (!has(key)) fail(key, "missing");
    return number(key, 0, min, max);
}

int JsonFields::integer(const char* key, int def, int min, int max) {
    const json* j = take(key);
    if (!j) return def;
    if (!j->is_number_integer()) fail(key, std::string("expected a whole number, found ") + typeName(*j));
    if (j->is_number_unsigned()) {
        auto u = j->get<std::uint64_t>();
        if (u > std::uint64_t(max))
            fail(key, "number " + std::to_string(u) + " outside " + std::to_string(min) + ".." + std::to_string(max));
        return int(u);
    }
    auto i = j->get<std::int64_t>();
    if (i < min || i > max)
        fail(key, "number " + std::to_string(i) + " outside " + std::to_string(min) + ".." + std::to_string(max));
    return int(i);
}

int JsonFields::requiredInteger(const char* key, int min, int max) {
    if (!has(key)) fail(key, "missing");
    return integer(key, 0, min, max);
}

bool JsonFields::boolean(const char* key, bool def) {
    const json* j = take(key);
    if (!j) return def;
    if (!j->is_boolean()) fail(key, std::string("expected true or false, found ") + typeName(*j));
    return j->get<bool>();
}

std::string JsonFields::string(const char* key, const std::string& def, std::size_t maxLength) {
    const json* j = take(key);
    if (!j) return def;
    if (!j->is_string()) fail(key, std::string("expected a string, found ") + typeName(*j));
    const auto& s = j->get_ref<const std::string&>();
    if (s.size() > maxLength) fail(key, "string longer than " + std::to_string(maxLength) + " bytes");
    return s;
}

std::string JsonFields::requiredString(const char* key, std::size_t maxLength) {
    if (!has(key)) fail(key, "missing");
    return string(key, "", maxLength);
}

std::uint32_t JsonFields::color(const char* key, std::uint32_t def) {
    if (!has(key)) return def;
    std::string s = string(key, "", 16);
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (s.size() != 7 || s[0] != '#') fail(key, "expected a colour \"#RRGGBB\", found \"" + s + "\"");
    std::uint32_t c = 0;
    for (std::size_t i = 1; i < 7; ++i) {
        int h = hex(s[i]);
        if (h < 0) fail(key, "expected a colour \"#RRGGBB\", found \"" + s + "\"");
        c = c << 4 | std::uint32_t(h);
    }
    return c;
}

int JsonFields::choice(const char* key, int def, const char* const* words) {
    if (!has(key)) return def;
    return requiredChoice(key, words);
}

int JsonFields::requiredChoice(const char* key, const char* const* words) {
    std::string s = requiredString(key, 64);
    std::string all;
    for (int i = 0; words[i]; ++i) {
        if (s == words[i]) return i;
        all += (i ? ", " : "") + std::string(words[i]);
    }
    fail(key, "unknown value \"" + s + "\" (expected one of " + all + ")");
}

const nlohmann::json& JsonFields::array(const char* key, std::size_t maxCount) {
    static const json empty = json::array();
    const json* j = take(key);
    if (!j) return empty;
    if (!j->is_array()) fail(key, std::string("expected an array, found ") + typeName(*j));
    if (j->size() > maxCount) fail(key, "more than " + std::to_string(maxCount) + " entries");
    return *j;
}

const nlohmann::json* JsonFields::object(const char* key) {
    const json* j = take(key);
    if (j && !j->is_object()) fail(key, std::string("expected an object, found ") + typeName(*j));
    return j;
}

void JsonFields::finish() const {
    for (auto it = v_.begin(); it != v_.end(); ++it)
        if (!read_.count(it.key())) throw MovieError(path(it.key()), "unknown field");
}

}  // namespace platform
