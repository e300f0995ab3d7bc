/*
 * Turns arbitrary bytes into valid UTF-8, then counts and walks the code points in it. Only
 * sanitized checks its input; length, byteOffset and next take well-formed sequences for granted,
 * so text has to go through sanitized first for their indexes to mean anything.
 */
#include "platform/text/Utf8.h"

namespace platform::utf8 {

namespace {
// Length of the well-formed sequence at s[i], or 0.
std::size_t validAt(std::string_view s, std::size_t i) {
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    if (c == 0) return 0;
    if (c < 0x80) return 1;
    std::size_t n;
    char32_t cp, min;
    if ((c & 0xE0) == 0xC0) {
        n = 2;
        cp = c & 0x1F;
        min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        cp = c & 0x0F;
        min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        cp = c & 0x07;
        min = 0x10000;
    } else
        return 0;
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // min turns away overlong forms: C0 80 decodes to 0, below the 0x80 that a two-byte sequence
    // must reach. Surrogates and values above 0x10FFFF are refused too.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}
}  // namespace

std::string sanitized(std::string_view s, bool* changed) {
    std::string out;
    out.reserve(s.size());
    bool any = false;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = validAt(s, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            any = true;
            // Skips one byte only, so a valid sequence right after a bad byte is still found; a
            // truncated E2 82 gives two replacements.
            ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    if (changed) *changed = any;
    return out;
}

std::size_t length(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::size_t byteOffset(std::string_view s, std::size_t i) {
    std::size_t pos = 0;
    while (pos < s.size() && i > 0) {
        ++pos;
        while (pos < s.size() && (static_cast<unsigned char>(s[pos]) & 0xC0) == 0x80) ++pos;
        --i;
    }
    return pos;
}

char32_t next(std::string_view s, std::size_t& pos) {
    unsigned char c = static_cast<unsigned char>(s[pos++]);
    if (c < 0x80) return c;
    int extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : 3;
    // Keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or three continuation
    // bytes.
    char32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra && pos < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[pos++]) & 0x3F);
    return cp;
}

}  // namespace platform::utf8
