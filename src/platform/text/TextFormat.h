#pragma once
// The look of a run of text. Every field is optional: an unset field means "leave as it is"
// when a format is applied to text, and "differs across the range" when a format is read back
// from a range. `resolvedDefaults()` is the fully set format new text starts from.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

enum class TextAlign { Left, Center, Right, Justify };

// "left", "center", "right", "justify" (as movie files and the app write them); nullopt otherwise.
std::optional<TextAlign> textAlignFromName(std::string_view name);
const char* textAlignName(TextAlign a);

struct TextFormat {
    // The sizes the text layer draws: below 1 px nothing shows; far past the tallest stage the
    // rasteriser's glyph cache gives up and the text vanishes.
    static constexpr double kMinSize = 1;
    static constexpr double kMaxSize = 500;

    // A font class name ("Georgia", "VAGzGlimBold") or a font name ("Comic Sans MS") from the font
    // table, or any fontconfig family name.
    std::optional<std::string> font;
    std::optional<double> size;          // pixels (points at 72 dpi)
    std::optional<std::uint32_t> color;  // 0xRRGGBB
    std::optional<bool> bold;
    std::optional<bool> italic;
    // Paragraph properties: a field takes them from its first character.
    std::optional<TextAlign> align;
    std::optional<double> leading;        // extra pixels below every line
    std::optional<double> letterSpacing;  // extra pixels between characters
    std::optional<double> indent;         // first line of each paragraph
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;

    TextFormat() = default;
    TextFormat(std::string fontName, double px, std::uint32_t rgb = 0)
        : font(std::move(fontName)), size(px), color(rgb) {}

    // Copies every field that o sets.
    void apply(const TextFormat& o);
    // Keeps the fields both set to the same value, clears the rest.
    TextFormat common(const TextFormat& o) const;
    // This format with every unset field filled from resolvedDefaults().
    TextFormat resolved() const;
    // font "DejaVu Sans" (the table's fallback), size 12, colour 0, not bold, not italic,
    // left aligned, no leading, spacing, indent or margins.
    static const TextFormat& resolvedDefaults();

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

}  // namespace platform
