/*
 * Builds text fields and formats. CreateText() copies the given properties, settles width and
 * height, then sets format, auto-size and finally the text; autoW() measures for it on a throwaway
 * field. The fields that it and GenText() return use embedded fonts and take no selection or mouse
 * input.
 */
#include "app/core/Txt.h"

#include <cctype>

#include "platform/text/TextField.h"

namespace app {
using namespace platform;

Ref<TextField> Txt::CreateText(const std::string& text, const TextFormat& format, const TextProps& props) {
    auto tf = make<TextField>();
    if (props.x) tf->setX(*props.x);
    if (props.y) tf->setY(*props.y);
    if (props.width) tf->setWidth(*props.width);
    if (props.alpha) tf->setAlpha(*props.alpha);
    if (props.name) tf->setName(*props.name);
    if (props.visible) tf->setVisible(*props.visible);
    if (props.wordWrap) tf->setWordWrap(*props.wordWrap);
    if (props.multiline) tf->setMultiline(*props.multiline);

    std::string align = props.autoAlign.value_or("left");
    // Comes after props.width, so the measured width wins when both are given. It is taken once
    // and doesn't follow later text changes.
    if (props.autoWidth) tf->setWidth(autoW(format, text));
    // Without a given height, a format of size 14 gives 24.
    tf->setHeight(props.height ? *props.height
                               : format.size.value_or(TextFormat::resolvedDefaults().size.value()) + 10);
    tf->setDefaultTextFormat(format);
    tf->setEmbedFonts(true);
    // Auto-size could resize the field again and undo the measured width, so autoWidth rules it
    // out.
    if (align != "none" && !props.autoWidth) {
        if (auto a = autoSizeFromName(align)) tf->setAutoSize(*a);
    }
    tf->setSelectable(false);
    tf->setAntiAliasType("advanced");
    tf->setGridFitType("subpixel");
    tf->setMouseEnabled(false);
    // The default format applies to text set after it, so the text comes last.
    tf->setText(text);
    return tf;
}

TextFormat Txt::setFormat(const std::string& font, double size, std::uint32_t colour, const TextFormat& props) {
    TextFormat f(font, size, colour);
    // Applied last, so a font, size or colour set in props overrides the arguments.
    f.apply(props);
    return f;
}

std::string Txt::capitalize(const std::string& text) {
    if (text.empty()) return text;
    std::string s = text;
    s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

double Txt::autoW(const TextFormat& format, const std::string& text) {
    auto probe = make<TextField>();
    probe->setDefaultTextFormat(format);
    probe->setText(text);
    return probe->textWidth() + 2;
}

Ref<TextField> Txt::GenText(const std::string& name, const std::string& align, bool wordWrap) {
    auto tf = make<TextField>();
    tf->setName(name);
    if (auto a = autoSizeFromName(align)) tf->setAutoSize(*a);
    tf->setWordWrap(wordWrap);
    tf->setMultiline(wordWrap);
    tf->setEmbedFonts(true);
    tf->setSelectable(false);
    tf->setMouseEnabled(false);
    return tf;
}

}  // namespace app
