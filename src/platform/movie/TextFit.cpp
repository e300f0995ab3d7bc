/*
 * Builds each text symbol that has text and a fixed box as a real field, measures it and lists
 * those needing more room than they have. Wording a misfit is a separate step, so the caller
 * decides what to do with the list. A null movie gives an empty list, just like one where
 * everything fits.
 */
#include "platform/movie/TextFit.h"

#include <cmath>

#include "platform/movie/MovieLibrary.h"
#include "platform/text/TextField.h"

namespace platform {
namespace {

std::string px(double v) {
    // Rounds up to a tenth, then strips zeros: 12.31 becomes "12.400000" and shows as 12.4, while
    // 12 shows without a point.
    double r = std::ceil(v * 10) / 10;
    std::string s = std::to_string(r);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// The text as a message shows it: one line, long texts shortened.
std::string shown(const std::string& text) {
    std::string s;
    for (char c : text) s += (c == '\n' || c == '\r') ? ' ' : c;
    if (s.size() > 60) {
        // 57 bytes and the dots make 60. The cut moves back to the first byte of a UTF-8
        // character, so the result may be shorter.
        std::size_t cut = 57;
        while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;  // whole characters
        s = s.substr(0, cut) + "...";
    }
    return s;
}

}  // namespace

std::vector<TextMisfit> TextFit::check(const std::shared_ptr<const MovieData>& movie) {
    std::vector<TextMisfit> out;
    if (!movie) return out;
    auto library = MovieLibrary::create(movie);
    for (std::size_t i = 0; i < movie->symbols.size(); ++i) {
        const SymbolDef& s = movie->symbols[i];
        if (s.kind != SymbolKind::Text || s.text.text.empty() || s.text.autoSize != TextFieldAutoSize::None) continue;
        Ref<DisplayObject> obj = library->createInstance(i);
        auto* field = dynamic_cast<TextField*>(obj.get());
        if (!field) continue;
        TextMisfit m;
        m.symbol = s.id;
        m.text = s.text.text;
        m.neededWidth = field->textWidth() + 2 * TextField::kGutter;
        m.neededHeight = field->textHeight() + 2 * TextField::kGutter;
        m.boxWidth = field->fieldWidth();
        m.boxHeight = field->fieldHeight();
        // One side too small is enough. With the slack, a box 100 wide accepts a need of 100.5 but
        // not 100.6.
        if (m.neededWidth > m.boxWidth + kSlack || m.neededHeight > m.boxHeight + kSlack) out.push_back(std::move(m));
    }
    return out;
}

std::string TextFit::describe(const std::string& file, const TextMisfit& m) {
    return file + ": text symbol \"" + m.symbol + "\" (\"" + shown(m.text) + "\") needs " + px(m.neededWidth) + " x " +
           px(m.neededHeight) + ", its box is " + px(m.boxWidth) + " x " + px(m.boxHeight);
}

}  // namespace platform
