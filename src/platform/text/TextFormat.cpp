#include "platform/text/TextFormat.h"

namespace platform {

std::optional<TextAlign> textAlignFromName(std::string_view n) {
    if (n == "left") return TextAlign::Left;
    if (n == "center") return TextAlign::Center;
    if (n == "right") return TextAlign::Right;
    if (n == "justify") return TextAlign::Justify;
    return std::nullopt;
}

const char* textAlignName(TextAlign a) {
    switch (a) {
        case TextAlign::Left: return "left";
        case TextAlign::Center: return "center";
        case TextAlign::Right: return "right";
        case TextAlign::Justify: return "justify";
    }
    return "left";
}

namespace {
template <class T>
void take(std::optional<T>& to, const std::optional<T>& from) {
    if (from) to = from;
}
template <class T>
void keepEqual(std::optional<T>& mine, const std::optional<T>& other) {
    if (mine != other) mine.reset();
}
template <class T>
void fill(std::optional<T>& to, const std::optional<T>& from) {
    if (!to) to = from;
}
}  // namespace

void TextFormat::apply(const TextFormat& o) {
    take(font, o.font);
    take(size, o.size);
    take(color, o.color);
    take(bold, o.bold);
    take(italic, o.italic);
    take(align, o.align);
    take(leading, o.leading);
    take(letterSpacing, o.letterSpacing);
    take(indent, o.indent);
    take(leftMargin, o.leftMargin);
    take(rightMargin, o.rightMargin);
}

TextFormat TextFormat::common(const TextFormat& o) const {
    TextFormat r = *this;
    keepEqual(r.font, o.font);
    keepEqual(r.size, o.size);
    keepEqual(r.color, o.color);
    keepEqual(r.bold, o.bold);
    keepEqual(r.italic, o.italic);
    keepEqual(r.align, o.align);
    keepEqual(r.leading, o.leading);
    keepEqual(r.letterSpacing, o.letterSpacing);
    keepEqual(r.indent, o.indent);
    keepEqual(r.leftMargin, o.leftMargin);
    keepEqual(r.rightMargin, o.rightMargin);
    return r;
}

TextFormat TextFormat::resolved() const {
    TextFormat r = *this;
    const TextFormat& d = resolvedDefaults();
    fill(r.font, d.font);
    fill(r.size, d.size);
    fill(r.color, d.color);
    fill(r.bold, d.bold);
    fill(r.italic, d.italic);
    fill(r.align, d.align);
    fill(r.leading, d.leading);
    fill(r.letterSpacing, d.letterSpacing);
    fill(r.indent, d.indent);
    fill(r.leftMargin, d.leftMargin);
    fill(r.rightMargin, d.rightMargin);
    return r;
}

const TextFormat& TextFormat::resolvedDefaults() {
    static const TextFormat d = [] {
        TextFormat f("DejaVu Sans", 12, 0);
        f.bold = false;
        f.italic = false;
        f.align = TextAlign::Left;
        f.leading = 0;
        f.letterSpacing = 0;
        f.indent = 0;
        f.leftMargin = 0;
        f.rightMargin = 0;
        return f;
    }();
    return d;
}

}  // namespace platform
