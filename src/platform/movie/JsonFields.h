#pragma once
// Reads the fields of one JSON object strictly: each getter checks the type and range
// and names the field path on failure; finish() rejects every field nobody asked for.
#include <cstdint>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class JsonFields {
public:
    using json = nlohmann::json;
    // Throws MovieError when v is not an object.
    JsonFields(const json& v, std::string path);

    bool has(const char* key) const;
    double number(const char* key, double def, double min, double max);
    double requiredNumber(const char* key, double min, double max);
    int integer(const char* key, int def, int min, int max);
    int requiredInteger(const char* key, int min, int max);
    bool boolean(const char* key, bool def);
    std::string string(const char* key, const std::string& def, std::size_t maxLength);
    std::string requiredString(const char* key, std::size_t maxLength);
    // "#RRGGBB".
    std::uint32_t color(const char* key, std::uint32_t def);
    // One of the given words (null-terminated list); returns its index.
    int choice(const char* key, int def, const char* const* words);
    int requiredChoice(const char* key, const char* const* words);
    // The array under key (empty when absent), at most maxCount long.
    const json& array(const char* key, std::size_t maxCount);
    // The object under key, or null when absent.
    const json* object(const char* key);
    // A raw value, marked as read (null when absent).
    const json* value(const char* key);

    // Throws for the first field that was not read.
    void finish() const;

    std::string path(const std::string& key) const;
    static std::string item(const std::string& arrayPath, std::size_t i);
    [[noreturn]] void fail(const std::string& key, const std::string& problem) const;

private:
    const json* take(const char* key);
    const json& v_;
    std::string path_;
    std::set<std::string> read_;
};

}  // namespace platform
