#pragma once
// Reads the fields of one JSON object strictly: each getter checks the type and range
// and names the field path on failure; finish() rejects every field nobody asked for.
// The path is made only for a message: a reader inside another knows its place by its
// parent, the member and the item.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/movie/JsonTree.h"

namespace platform {

class JsonFields {
public:
    using Value = JsonTree::Value;
    static constexpr std::size_t kNoItem = std::size_t(-1);

    // Throws MovieError when v is not an object.
    JsonFields(Value v, std::string path);
    // The object at parent's member key (item index of it, when it is an array). The parent
    // must outlive this reader.
    JsonFields(Value v, const JsonFields& parent, const char* key, std::size_t index = kNoItem);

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
    Value array(const char* key, std::size_t maxCount);
    // The object under key, or an empty handle when absent.
    Value object(const char* key);
    // A raw value, marked as read (an empty handle when absent).
    Value value(const char* key);

    // Throws for the first field that was not read (in name order).
    void finish() const;

    // This object's path, and the path of one of its fields.
    std::string path() const;
    std::string path(const std::string& key) const;
    static std::string item(const std::string& arrayPath, std::size_t i);
    [[noreturn]] void fail(const std::string& key, const std::string& problem) const;

private:
    Value take(const char* key);
    Value required(const char* key);  // throws "missing"
    // The checks of one value read under key.
    double numberIn(Value j, const char* key, double min, double max) const;
    int integerIn(Value j, const char* key, int min, int max) const;
    std::string stringIn(Value j, const char* key, std::size_t maxLength) const;
    int choiceIn(Value j, const char* key, const char* const* words) const;
    bool isRead(std::size_t member) const;
    void markRead(std::size_t member);

    Value v_;
    std::string path_;  // for a reader without a parent
    const JsonFields* parent_ = nullptr;
    const char* key_ = nullptr;
    std::size_t index_ = kNoItem;
    // Which members were read: bits for the first 64, then a list.
    std::uint64_t read_ = 0;
    std::vector<bool> readMore_;
};

}  // namespace platform
