#pragma once
// Text fields with embedded fonts, text formats, and small text helpers. Class-level only.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Object.h"
#include "platform/text/TextFormat.h"

namespace platform {
class TextField;
}

namespace app {

// The fields CreateText may be given. The two "auto" fields steer the sizing and are not
// copied onto the field; every other given field is.
struct TextProps {
    std::optional<double> x, y, width, height, alpha;
    std::optional<std::string> name;
    std::optional<bool> visible, wordWrap, multiline;
    std::optional<std::string> autoAlign;  // "left" (default), "center", "right" or "none"
    bool autoWidth = false;                // width = measured text width + 2
};

class Txt {
public:
    Txt() = delete;
    static platform::Ref<platform::TextField> CreateText(const std::string& text, const platform::TextFormat& format,
                                                         const TextProps& props = {});
    // A format of the font, size and colour, with every field props sets copied over.
    static platform::TextFormat setFormat(const std::string& font, double size, std::uint32_t colour = 0,
                                          const platform::TextFormat& props = {});
    // The first character in upper case, the rest unchanged.
    static std::string capitalize(const std::string& text);
    // The measured width of the text in the format, + 2.
    static double autoW(const platform::TextFormat& format, const std::string& text);
    // Kept for callers that may want it; the app itself does not use it.
    static platform::Ref<platform::TextField> GenText(const std::string& name, const std::string& align, bool wordWrap);
};

}  // namespace app
