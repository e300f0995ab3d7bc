#pragma once
// UTF-8 helpers for text fields: indexes in code points, bytes for Pango.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::utf8 {

// Copy of s with every malformed sequence and every NUL byte replaced by U+FFFD; `changed` tells
// whether anything was replaced.
std::string sanitized(std::string_view s, bool* changed = nullptr);
// Number of code points of valid UTF-8.
std::size_t length(std::string_view s);
// Byte offset of code point index i (clamped to the end).
std::size_t byteOffset(std::string_view s, std::size_t i);
// The code point starting at byte offset pos of valid UTF-8; pos moves past it.
char32_t next(std::string_view s, std::size_t& pos);

}  // namespace platform::utf8
