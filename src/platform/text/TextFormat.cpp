/*
 * Combines text formats field by field and maps alignments to and from their names. eachField()
 * pairs the fields of two formats, and apply(), common() and resolved() each pass it a different
 * rule. A field added to TextFormat has to be listed there and given a value in
 * resolvedDefaults(), or resolved() leaves it unset.
 */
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
        case TextAlign::Left:
            return "left";
        case TextAlign::Center:
            return "center";
        case TextAlign::Right:
            return "right";
        case TextAlign::Justify:
            return "justify";
    }
    return "left";
}

namespace {
// Every optional field of a pair of formats, in one list, so that each way of combining
// formats covers the same fields.
template <class Op>
void eachField(TextFormat& to, const TextFormat& from, Op op) {
    op(to.font, from.font);
    op(to.size, from.size);
    op(to.color, from.color);
    op(to.bold, from.bold);
    op(to.italic, from.italic);
    op(to.align, from.align);
    op(to.leading, from.leading);
    op(to.letterSpacing, from.letterSpacing);
    op(to.indent, from.indent);
    op(to.leftMargin, from.leftMargin);
    op(to.rightMargin, from.rightMargin);
}
}  // namespace

void TextFormat::apply(const TextFormat& o) {
    eachField(*this, o, [](auto& to, const auto& from) {
        if (from) to = from;
    });
}

TextFormat TextFormat::common(const TextFormat& o) const {
    TextFormat r = *this;
    // Compares the optionals as a whole: two unset fields are equal and stay unset, while a set
    // and an unset one differ and are cleared.
    eachField(r, o, [](auto& mine, const auto& other) {
        if (mine != other) mine.reset();
    });
    return r;
}

TextFormat TextFormat::resolved() const {
    TextFormat r = *this;
    eachField(r, resolvedDefaults(), [](auto& to, const auto& from) {
        if (!to) to = from;
    });
    return r;
}

const TextFormat& TextFormat::resolvedDefaults() {
    // Built once, on the first call. The runs of a TextField start from it and their fields are
    // dereferenced without a test, so none may be left unset.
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
