/*
 * Holds the current book's settings and the text rules that tokenising, styling and word sounds
 * share. setGlobal() comes first for each book: it parses the attributes, checks the font and then
 * measures it to derive word space and line height. fontFormat() and checkAbbrev() read those
 * settings later, while parseWord() and the sound path rule work from their arguments alone.
 * Buttons reach the reader through the host that setGlobal() installs, until clearHost() or
 * resetAll() removes it.
 */
#include "app/text/TextUtils.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "app/core/StringUtil.h"
#include "app/text/FieldMeasure.h"
#include "platform/core/Trace.h"
#include "platform/movie/ClassSpace.h"

namespace app {

TextUtils::Settings TextUtils::settings;
std::optional<TextHost> TextUtils::inst;
double TextUtils::vol = FULL_VOLUME;
TextUtils::Measure TextUtils::measure_ = FieldMeasure::measure;
TextUtils::FontClassCheck TextUtils::fontCheck_;

namespace {

bool isAsciiAlnum(unsigned char c) { return c < 0x80 && std::isalnum(c); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Bytes of the UTF-8 character that starts with c (1 for a stray continuation byte).
std::size_t charLength(unsigned char c) {
    // Bytes 0x80 to 0xBF and those from 0xF8 up count as one, so a scan over malformed text still
    // moves forward.
    if (c >= 0xF0 && c <= 0xF7) return 4;
    if (c >= 0xE0) return c <= 0xEF ? 3 : 1;
    if (c >= 0xC0) return 2;
    return 1;
}

std::optional<double> parseNumber(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    // The whole string must be used up, so "12px" is refused rather than read as 12.
    if (end != s.c_str() + s.size() || !std::isfinite(d)) return std::nullopt;
    return d;
}

// A line or word spacing factor: a number from 0 to 10 (past that one line or word fills a page).
std::optional<double> spacingFactor(const std::string& s) {
    auto d = parseNumber(s);
    if (!d || *d < 0 || *d > 10) return std::nullopt;
    return d;
}

// "0x" + hex digits, or a decimal number.
std::optional<std::uint32_t> parseColour(const std::string& s) {
    if (s.empty()) return std::nullopt;
    const char* p = s.c_str();
    int base = 10;
    // A bare "0x" falls through to base 10, stops at the "x" and is refused. Values keep their low
    // 24 bits: "0x11223344" becomes 0x223344.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        p += 2;
        base = 16;
    }
    char* end = nullptr;
    unsigned long v = std::strtoul(p, &end, base);
    if (end == p || *end != '\0') return std::nullopt;
    return static_cast<std::uint32_t>(v & 0xFFFFFF);
}

std::uint32_t colourSetting(const TextAttributes& a, const std::string& name, std::uint32_t fallback) {
    auto v = a.get(name);
    if (!v) return fallback;
    if (auto c = parseColour(*v)) return *c;
    platform::traceAll("book settings: bad colour ", name, ": ", *v);
    return fallback;
}

// A font class of the loaded common library.
bool defaultFontClass(const std::string& name) { return platform::ClassSpace::get().font(name).has_value(); }

}  // namespace

const std::vector<std::string>& TextUtils::fmtStr() {
    static const std::vector<std::string> tags = {"_br",    "_b",  "/_b", "_i",   "/_i",     "_bi", "/_bi",
                                                  "&nbsp;", "/_n", "_hl", "/_hl", "_pShift", "_0x", "/_0x"};
    return tags;
}

void TextUtils::setMeasure(Measure m) { measure_ = m ? std::move(m) : Measure(FieldMeasure::measure); }
void TextUtils::setFontClassCheck(FontClassCheck check) { fontCheck_ = std::move(check); }
bool TextUtils::hasFontClass(const std::string& className) {
    return fontCheck_ ? fontCheck_(className) : defaultFontClass(className);
}

void TextUtils::resetAll() {
    // The measuring function and the font check are not touched, so replacements given by a test
    // stay in force.
    settings = {};
    inst.reset();
    vol = FULL_VOLUME;
}

bool TextUtils::setGlobal(const TextAttributes& a, std::optional<TextHost> host) {
    // The host is installed before any check, so it is in place even when the load fails. After a
    // false return the flags and colours are the new book's, while defaultFmt, abbrv_arr,
    // wordSpace and lineHeight still hold their earlier values.
    inst = std::move(host);
    const Settings start;
    settings.rateVal = a.value("rateVal");

    // The flags have different defaults: HLbg is on unless the text is exactly "false", autoRead
    // is off unless it is exactly "true", and manBreaks is on whenever the attribute is present,
    // whatever its value.
    settings.HLbg = a.get("HLbg") != std::optional<std::string>("false");
    settings.manBreaks = a.has("manBreaks");
    settings.autoRead = a.get("autoRead") == std::optional<std::string>("true");
    settings.readBtnClass = settings.autoRead ? ReadBtnClass::PlayPauseBtn : ReadBtnClass::EarButton;

    settings.txtColor = colourSetting(a, "txtColor", start.txtColor);
    settings.HLtxtColor = colourSetting(a, "HLColor", start.HLtxtColor);
    settings.HLbgColor = colourSetting(a, "HLbgColor", start.HLbgColor);
    settings.loadGlimColor = start.loadGlimColor;

    // Starting again from the default matters because Georgia takes 0.2 off further down; without
    // it, each Georgia book loaded in a row would tighten the lines further.
    settings.lineSpc = start.lineSpc;
    if (auto v = a.get("lineSpc")) {
        if (auto d = spacingFactor(*v))
            settings.lineSpc = *d;
        else
            platform::traceAll("book settings: bad lineSpc: ", *v);
    }

    std::string face = a.value("fontFace");
    if (face.empty()) {
        platform::trace("book settings error: fontFace missing");
        return false;
    }
    // Capitalising first lets "vag" and "Vag" both reach the VAG rule, and "georgia" become the
    // class name "Georgia".
    face[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(face[0])));
    if (face == "Vag") face = "VAGzGlimLight";
    settings.fontFace = face;

    std::optional<double> size;
    if (auto v = a.get("fontSize")) size = parseNumber(*v);
    if (!size || *size <= 0) {
        platform::traceAll("book settings error: fontSize missing or not a number: ", a.value("fontSize"));
        return false;
    }
    if (*size < platform::TextFormat::kMinSize || *size > platform::TextFormat::kMaxSize) {
        platform::traceAll("book settings error: fontSize out of range (", platform::TextFormat::kMinSize, " to ",
                           platform::TextFormat::kMaxSize, "): ", a.value("fontSize"));
        return false;
    }
    // The fraction is cut off after the range check: 24.7 gives a 24 point format.
    const double fontSize = std::trunc(*size);
    if (!hasFontClass(settings.fontFace)) {
        platform::traceAll("book settings error: no font class ", settings.fontFace);
        return false;
    }
    settings.defaultFmt = platform::TextFormat(settings.fontFace, fontSize, settings.txtColor);

    settings.abbrv_arr = StringUtil::splitCommas(a.value("abbrev"));

    if (settings.fontFace == "Georgia") settings.lineSpc -= 0.2;
    // Measuring needs defaultFmt, so it has to follow the font checks.
    TextExtent mm = measure_("mm", settings.defaultFmt);
    TextExtent mSpace = measure_("m m", settings.defaultFmt);
    // Both samples hold the same two letters, so the difference leaves the width of the space,
    // less 8 percent of the font size. With size 25 and widths 58 and 50 that is 58 - 50 - 2 = 6;
    // a wordSpc of 1.5 makes it 9, and double spacing then 18.
    double d = mSpace.width - mm.width - 0.08 * fontSize;
    if (auto v = a.get("wordSpc")) {
        if (auto f = spacingFactor(*v))
            d *= *f;
        else
            platform::traceAll("book settings: bad wordSpc: ", *v);
    }
    if (a.get("spacing") == std::optional<std::string>("double")) d *= 2;
    settings.wordSpace = d;
    // Rounding up keeps line steps whole: a height of 31 at spacing 0.8 is 24.8 and becomes 25.
    settings.lineHeight = std::ceil(mm.height * settings.lineSpc);
    return true;
}

// Looks at the first and last byte, not at the whole token. A non-ASCII first byte counts as
// punctuation, which covers curly quotes. A token ending in "'" or ":" is exempt, so parseWord()
// can treat those two by position.
bool TextUtils::checkForPunc(std::string_view t) {
    if (t.empty()) return false;
    return !isAsciiAlnum(static_cast<unsigned char>(t.front())) && t.back() != '\'' && t.back() != ':';
}

bool TextUtils::isTappable(std::string_view s) {
    std::size_t chars = 0;
    // Counting bytes would make a curly quote, three bytes long, look like a longer word and take
    // presses.
    for (std::size_t i = 0; i < s.size(); ++chars) i += charLength(static_cast<unsigned char>(s[i]));
    if (chars > 1) return true;
    return chars == 1 && !checkForPunc(s) && s != "'" && s != ":";
}

bool TextUtils::checkIfOutside(std::string_view t) { return !t.empty() && (t.back() == '\'' || t.back() == ':'); }

bool TextUtils::checkForNum(std::string_view t) { return std::any_of(t.begin(), t.end(), isDigit); }

bool TextUtils::checkIfHom(std::string_view t) {
    // One trailing digit after a non-digit marks a homograph: "read2" passes, "12" and "7" do not.
    return t.size() >= 2 && isDigit(t.back()) && !isDigit(t[t.size() - 2]);
}

bool TextUtils::checkForSntEnd(const std::vector<std::string>& tokens, int i) {
    if (i < 0 || i >= static_cast<int>(tokens.size())) return false;
    const std::string& t = tokens[static_cast<std::size_t>(i)];
    // In an ellipsis cut into three "." tokens the first two are refused and the last one ends the
    // sentence. A dot after a listed abbreviation, such as "Mr" when the book lists it, does not
    // end it.
    if (t == ".") {
        if (i + 1 < static_cast<int>(tokens.size()) && tokens[static_cast<std::size_t>(i + 1)] == ".") return false;
        if (i > 0 && checkAbbrev(tokens[static_cast<std::size_t>(i - 1)])) return false;
    }
    return !t.empty() && sntEnd_str.find(t.back()) != std::string_view::npos;
}

// The match is exact, including case.
bool TextUtils::checkAbbrev(std::string_view word) {
    return std::find(settings.abbrv_arr.begin(), settings.abbrv_arr.end(), word) != settings.abbrv_arr.end();
}

bool TextUtils::isMarkupTag(std::string_view p) {
    for (const std::string& t : fmtStr())
        if (p == t) return true;
    // The list holds bare "_pShift" and "_0x", while tags in use carry values, so "_0xFF0000" is
    // recognised by its beginning.
    return p.starts_with("_pShift_") || p.starts_with("_0x") || p.starts_with("/_0x");
}

// Builds a class name from family and style, such as "GeorgiaBold"; the regular VAG face needs
// "Light" added. Closing tags are tested first so that "/_0x" is not read as a colour. Any closing
// tag returns to the regular face and page colour, so styles do not nest. Bold and italic tags
// keep the running colour, but a colour tag goes back to the regular face.
platform::TextFormat TextUtils::fontFormat(std::string_view tag, platform::TextFormat format, std::uint32_t pageColor) {
    const bool vag = settings.fontFace.starts_with("VAG");
    const std::string base = vag ? "VAGzGlim" : settings.fontFace;
    const std::string regular = vag ? "Light" : "";
    std::string suffix;
    if (StringUtil::contains(tag, "/_")) {
        suffix = regular;
        format.color = pageColor;
    } else if (tag == "_b") {
        suffix = "Bold";
    } else if (tag == "_i") {
        suffix = "Ital";
    } else if (tag == "_bi") {
        suffix = "BoldItal";
    } else if (StringUtil::contains(tag, "0x")) {
        suffix = regular;
        std::size_t at = tag.find("_0x");
        std::string_view hex = at == std::string_view::npos ? tag.substr(tag.find("0x") + 2) : tag.substr(at + 3);
        hex = hex.substr(0, 6);
        std::size_t n = 0;
        while (n < hex.size() && std::isxdigit(static_cast<unsigned char>(hex[n]))) ++n;
        // With fewer than six digits the colour stays as it was, though the regular face is still
        // applied.
        if (n == 6)
            format.color = static_cast<std::uint32_t>(std::strtoul(std::string(hex).c_str(), nullptr, 16));
        else
            platform::traceAll("colour tag without six hex digits: ", tag);
    } else {
        return format;
    }
    std::string name = base + suffix;
    if (!hasFontClass(name)) {
        platform::traceAll("missing font class ", name, ", using ", base + regular);
        name = base + regular;
    }
    format.font = name;
    return format;
}

std::vector<std::string> TextUtils::parseWord(std::string_view in) {
    std::string piece(in);
    // "New~York" thus stays a single word with a space in it, because the caller has already cut
    // the text at real spaces.
    std::replace(piece.begin(), piece.end(), '~', ' ');
    std::vector<std::string> out;
    std::string word;
    auto flush = [&] {
        if (!word.empty()) out.push_back(std::move(word));
        // A moved-from string has unspecified contents, so it is cleared before the next word is
        // collected.
        word.clear();
    };
    const bool rebus = StringUtil::contains(piece, "rebus_");
    if (!rebus && isMarkupTag(piece)) return {piece};

    const std::size_t n = piece.size();
    std::size_t i = 0;
    while (i < n) {
        // The limit keeps a character cut short at the end of the piece from reaching past it.
        const std::size_t len = std::min(charLength(static_cast<unsigned char>(piece[i])), n - i);
        const std::string ch = piece.substr(i, len);
        // Only at the ends of the piece do "'" and ":" become tokens of their own: "'don't'" gives
        // "'", "don't", "'", and "3:15" stays whole.
        const bool edge = i == 0 || i + len == n;
        if (ch == "_" && !rebus) {
            // A group: everything up to the next underscore (or the end) is one word.
            flush();
            // The group's content is not cut at punctuation: "_Big-Top_" gives "Big-Top", where
            // plain "Big-Top" gives "Big", "-", "Top". An empty group adds nothing.
            std::size_t close = piece.find('_', i + 1);
            std::size_t end = close == std::string::npos ? n : close;
            std::string inner = piece.substr(i + 1, end - i - 1);
            if (!inner.empty()) out.push_back(std::move(inner));
            i = close == std::string::npos ? n : close + 1;
            continue;
        }
        if (ch == "_" || ch == " ") {
            // Underscores stay inside a picture word; a space made from "~" stays inside its word.
            word += ch;
        } else if ((ch == "'" || ch == ":") && edge) {
            flush();
            out.push_back(ch);
        } else if (checkForPunc(ch)) {
            flush();
            out.push_back(ch);
        } else {
            word += ch;
        }
        i += len;
    }
    flush();
    return out;
}

std::string TextUtils::wordFilenameParse(std::string_view word) {
    std::string w;
    w.reserve(word.size());
    for (char c : word) {
        if (c == ' ') continue;
        // "O'Clock" becomes "o-clock", the form wordSndPath() looks for. Bytes outside ASCII are
        // copied unchanged, which keeps UTF-8 characters intact.
        if (c == '\'')
            w += '-';
        else
            w += static_cast<char>(static_cast<unsigned char>(c) < 0x80 ? std::tolower(static_cast<unsigned char>(c))
                                                                        : c);
    }
    return w;
}

std::string TextUtils::wordSndPath(std::string_view word) {
    std::string w = wordFilenameParse(word);
    std::string folder;
    if (StringUtil::contains(w, "o-clock"))
        folder = "time";
    else if (!w.empty())
        folder = w.substr(0, std::min(charLength(static_cast<unsigned char>(w[0])), w.size()));
    // Numbers override the first-character folder, but homographs do not count as numbers. "12"
    // gives "/ms/words/numerals/12.mp3", "3:15" gives "/ms/words/time/315.mp3" and "read2" stays
    // under "r".
    if (checkForNum(w) && !checkIfHom(w)) folder = StringUtil::contains(w, ":") ? "time" : "numerals";
    if (folder == "time") w.erase(std::remove(w.begin(), w.end(), ':'), w.end());
    return "/ms/words/" + folder + "/" + w + ".mp3";
}

// The host's function is copied before the call: a reader may close (and clear the host) from
// inside its own handler.
void TextUtils::btnCtrl(bool enable, WordBtn* btn) {
    // Calling an empty std::function would throw, so the function is tested as well as the host.
    if (!inst || !inst->btnCtrl) return;
    auto f = inst->btnCtrl;
    f(enable, btn);
}

void TextUtils::readCtrl(bool enable, ReadBtn* btn) {
    if (!inst || !inst->readCtrl) return;
    auto f = inst->readCtrl;
    f(enable, btn);
}

}  // namespace app
