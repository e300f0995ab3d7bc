/*
 * Turns text with format runs into line metrics, by Pango for real fonts and by arithmetic for
 * test faces. layout() decides by the first run's face: it goes to layoutFixed(), or configures
 * the shared scratch layout and reads its lines back. buildPango() puts the same settings on a new
 * layout that the caller owns. resolved() and description() save repeated font lookups. These
 * steps work on shared state without a lock, so layout calls belong on one thread.
 */
#include "platform/text/TextEngine.h"

#include <algorithm>
#include <cmath>

#include <pango/pangocairo.h>

#include "platform/text/Utf8.h"

namespace platform {

TextLayout::~TextLayout() {
    if (pango) g_object_unref(pango);
}

namespace {

double px(int pangoUnits) { return static_cast<double>(pangoUnits) / PANGO_SCALE; }
// Pango counts 1024 units to a pixel: 1.5 pixels become 1536.
int units(double pixels) { return static_cast<int>(std::lround(pixels * PANGO_SCALE)); }

// The first run speaks for the whole text: its margins, indent and alignment apply even where
// later runs differ.
const TextFormat& paragraphFormat(const TextSource& src) {
    return src.runs && !src.runs->empty() ? src.runs->front().format : TextFormat::resolvedDefaults();
}

}  // namespace

TextEngine& TextEngine::instance() {
    // Never destroyed: fields kept in static storage may still lay out while the process exits.
    static TextEngine* e = new TextEngine;
    return *e;
}

TextEngine::TextEngine() {
    fontMap_ = pango_cairo_font_map_new();
    context_ = pango_font_map_create_context(fontMap_);
    // Unhinted metrics and unrounded positions: a width must not depend on the pixel grid.
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context_, o);
    cairo_font_options_destroy(o);
    pango_cairo_context_set_resolution(context_, 72);
    pango_context_set_round_glyph_positions(context_, FALSE);
    scratch_ = pango_layout_new(context_);
}

const PangoFontDescription* TextEngine::description(const FontFace& face, double size) {
    // Sizes are keyed in steps of 1/64: 12.004 * 64 rounds to 768, the key of 12, and shares its
    // description. The cache keeps ownership, so callers must not free what they get.
    long sizeKey = std::lround(size * 64);
    auto key = std::make_tuple(face.fcFamily, face.weight, face.fcItalic, sizeKey);
    auto it = descriptions_.find(key);
    if (it != descriptions_.end()) return it->second;
    PangoFontDescription* d = newDescription(face, size);
    descriptions_.emplace(key, d);
    return d;
}

// The caller owns the result and must free it. No engine state is touched, which lets the font
// check call this from another thread.
PangoFontDescription* TextEngine::newDescription(const FontFace& face, double size) {
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, face.fcFamily.c_str());
    pango_font_description_set_weight(d, static_cast<PangoWeight>(face.weight));
    pango_font_description_set_style(d, face.fcItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(d, std::max(1.0, size) * PANGO_SCALE);
    return d;
}

// Expects font, size, bold and italic to be set in the format. The result refers to one of four
// slots refilled in turn, so a later call may overwrite it: use it before resolving more formats.
const TextEngine::Resolved& TextEngine::resolved(const TextFormat& f) {
    const bool bold = *f.bold, italic = *f.italic;
    const unsigned gen = FontTable::instance().generation();
    for (const Resolved& r : memo_)
        if (r.desc && r.generation == gen && r.size == *f.size && r.bold == bold && r.italic == italic &&
            r.font == *f.font)
            return r;
    Resolved& r = memo_[memoNext_++ % 4];
    r.font = *f.font;
    r.bold = bold;
    r.italic = italic;
    r.size = *f.size;
    r.generation = gen;
    r.face = FontTable::instance().resolve(*f.font, bold, italic);
    if (r.face.test) {
        // Test faces are measured by arithmetic; Pango still needs some font for their layouts.
        FontFace stand;
        stand.fcFamily = "DejaVu Sans";
        r.desc = description(stand, *f.size);
    } else {
        r.desc = description(r.face, *f.size);
    }
    return r;
}

// Sets each property even to its neutral value, because scratch_ still holds the settings of the
// text before.
void TextEngine::configure(PangoLayout* l, const TextSource& src, bool withColors) {
    const TextFormat& para = paragraphFormat(src);
    pango_layout_set_text(l, src.text.data(), static_cast<int>(src.text.size()));
    pango_layout_set_font_description(l, resolved(para).desc);

    const std::vector<TextRun>* runs = src.runs;
    bool needAttrs = runs && (runs->size() > 1 || *para.letterSpacing != 0);
    if (needAttrs) {
        PangoAttrList* attrs = pango_attr_list_new();
        std::size_t pos = 0, cp = 0;  // walk byte offsets alongside code point indexes
        for (const TextRun& r : *runs) {
            // Runs count code points and Pango counts bytes. For "aéb" with runs 0-2 and 2-3, the
            // first spans bytes 0 to 3 and the second 3 to 4. Runs must be in order without
            // overlap, or r.begin - cp would wrap below zero.
            std::size_t b = pos + utf8::byteOffset(src.text.substr(pos), r.begin - cp);
            std::size_t e = b + utf8::byteOffset(src.text.substr(b), r.end - r.begin);
            pos = e;
            cp = r.end;
            auto add = [&](PangoAttribute* a) {
                a->start_index = static_cast<guint>(b);
                a->end_index = static_cast<guint>(e);
                pango_attr_list_insert(attrs, a);
            };
            add(pango_attr_font_desc_new(resolved(r.format).desc));
            if (*r.format.letterSpacing != 0) add(pango_attr_letter_spacing_new(units(*r.format.letterSpacing)));
            if (withColors) {
                std::uint32_t c = *r.format.color;
                // The factor 257 stretches 8 bits to Pango's 16: 255 becomes 65535.
                add(pango_attr_foreground_new(((c >> 16) & 0xFF) * 257, ((c >> 8) & 0xFF) * 257, (c & 0xFF) * 257));
            }
        }
        pango_layout_set_attributes(l, attrs);
        pango_attr_list_unref(attrs);
    } else {
        pango_layout_set_attributes(l, nullptr);
    }

    double avail = src.wrapWidth - *para.leftMargin - *para.rightMargin;
    // Pango reads a negative width as no wrapping. With a wrap width of 100 and margins of 60 and
    // 50, avail is -10, and the floor of one pixel keeps the text wrapping.
    pango_layout_set_width(l, src.wrapWidth >= 0 ? units(std::max(1.0, avail)) : -1);
    pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_indent(l, units(*para.indent));
    pango_layout_set_alignment(l, PANGO_ALIGN_LEFT);  // lines are placed in the box by TextField
    pango_layout_set_justify(l, src.wrapWidth >= 0 && *para.align == TextAlign::Justify);
}

PangoLayout* TextEngine::buildPango(const TextSource& src, bool withColors) {
    PangoLayout* l = pango_layout_new(context_);
    configure(l, src, withColors);
    return l;
}

void TextEngine::layout(const TextSource& src, TextLayout& out) {
    if (out.pango) {
        g_object_unref(out.pango);
        out.pango = nullptr;
    }
    out.lines.clear();
    out.lineTops.clear();
    out.lineChars.clear();
    out.textWidth = out.textHeight = 0;
    out.multiColor = false;
    if (src.runs)
        for (const TextRun& r : *src.runs)
            if (r.format.color != src.runs->front().format.color) out.multiColor = true;

    const TextFormat& para = paragraphFormat(src);
    const Resolved& res = resolved(para);
    out.testFace = res.face.test;
    if (res.face.test) {
        layoutFixed(src, *FontTable::instance().testMetrics(res.face.fontName), out);
        return;
    }

    // Colours do not alter the metrics, so they are left out. From here on res may be stale, as
    // configure() resolves the formats of the runs.
    configure(scratch_, src, false);
    double leading = *para.leading;
    double top = 0;
    auto addLine = [&](const PangoRectangle& logical, double baseline) {
        TextLineMetrics m;
        m.x = px(logical.x);
        m.width = px(logical.width);
        // The logical y and the baseline are both measured from the top of the layout: y 20,
        // height 19 and baseline 35 give ascent 15 and descent 4.
        m.ascent = baseline - px(logical.y);
        m.descent = px(logical.y + logical.height) - baseline;
        m.leading = leading;
        m.height = std::max(0.0, m.ascent + m.descent + leading);
        out.lines.push_back(m);
        // Tops are summed from these heights and not taken from Pango, which has not been told the
        // format's leading.
        out.lineTops.push_back(top);
        top += m.height;
        out.textWidth = std::max(out.textWidth, m.x + m.width);
    };
    PangoRectangle logical;
    if (pango_layout_get_line_count(scratch_) == 1) {  // most fields: one word
        pango_layout_get_extents(scratch_, nullptr, &logical);
        addLine(logical, px(pango_layout_get_baseline(scratch_)));
    } else {
        PangoLayoutIter* it = pango_layout_get_iter(scratch_);
        do {
            pango_layout_iter_get_line_extents(it, nullptr, &logical);
            addLine(logical, px(pango_layout_iter_get_baseline(it)));
        } while (pango_layout_iter_next_line(it));
        pango_layout_iter_free(it);
    }
    out.textHeight = top;
}

void TextEngine::layoutFixed(const TextSource& src, const TestFaceMetrics& tm, TextLayout& out) {
    const TextFormat& para = paragraphFormat(src);
    const std::vector<TextRun> fallback{TextRun{0, utf8::length(src.text), para}};
    const std::vector<TextRun>& runs = src.runs && !src.runs->empty() ? *src.runs : fallback;

    // Per character: advance, line box numbers.
    struct Ch {
        char32_t c;
        double adv, ascent, descent, leading;
    };
    std::vector<Ch> chars;
    std::size_t pos = 0, index = 0, run = 0;
    while (pos < src.text.size()) {
        char32_t c = utf8::next(src.text, pos);
        while (run + 1 < runs.size() && index >= runs[run].end) ++run;
        const TextFormat& f = runs[run].format;
        double s = *f.size;
        // The face's numbers are in em and scale with the size; the format's leading is in pixels
        // already and is added as it is.
        chars.push_back({c, tm.advanceOf(c) * s, tm.ascent * s, tm.descent * s, tm.leading * s + *f.leading});
        ++index;
    }
    // A blank line has no characters to take its height from, so it uses the paragraph format.
    double emptyLine[3] = {tm.ascent * *para.size, tm.descent * *para.size, tm.leading * *para.size + *para.leading};
    double spacing = *para.letterSpacing;
    double avail = src.wrapWidth >= 0 ? src.wrapWidth - *para.leftMargin - *para.rightMargin : -1;

    double top = 0;
    auto emit = [&](std::size_t b, std::size_t e, bool firstOfParagraph) {
        TextLineMetrics m;
        m.x = firstOfParagraph ? *para.indent : 0;
        // Spaces where a line wraps take no room.
        std::size_t last = e;
        while (last > b && chars[last - 1].c == U' ') --last;
        double w = 0;
        for (std::size_t k = b; k < last; ++k) w += chars[k].adv + (k + 1 < last ? spacing : 0);
        m.width = w;
        if (b == e) {
            m.ascent = emptyLine[0];
            m.descent = emptyLine[1];
            m.leading = emptyLine[2];
        }
        // Runs to e, not last: trailing spaces add no width but still count for the height.
        for (std::size_t k = b; k < e; ++k) {
            m.ascent = std::max(m.ascent, chars[k].ascent);
            m.descent = std::max(m.descent, chars[k].descent);
            m.leading = std::max(m.leading, chars[k].leading);
        }
        m.height = std::max(0.0, m.ascent + m.descent + m.leading);
        out.lines.push_back(m);
        out.lineTops.push_back(top);
        out.lineChars.emplace_back(b, last);
        top += m.height;
        out.textWidth = std::max(out.textWidth, m.x + m.width);
    };

    std::size_t lineStart = 0;
    bool firstOfParagraph = true;
    double w = firstOfParagraph ? *para.indent : 0;
    std::size_t lastBreak = std::string::npos;  // index after the last space on this line
    for (std::size_t k = 0; k < chars.size(); ++k) {
        char32_t c = chars[k].c;
        if (c == U'\n' || c == U'\r') {
            emit(lineStart, k, firstOfParagraph);
            if (c == U'\r' && k + 1 < chars.size() && chars[k + 1].c == U'\n') ++k;
            lineStart = k + 1;
            firstOfParagraph = true;
            w = *para.indent;
            lastBreak = std::string::npos;
            continue;
        }
        double add = chars[k].adv + (k > lineStart ? spacing : 0);
        // A space never starts a wrap, and k > lineStart keeps at least one character on a wrapped
        // line, so the text moves on however narrow avail is.
        if (avail >= 0 && c != U' ' && w + add > avail && k > lineStart) {
            // Cuts after the last space, or before this character if the line has none. With avail
            // 50, letters 10 and spaces 5 wide, "aaa bbb" reaches 55 at the second b and is cut at
            // index 4; the new line then starts with w = 20.
            std::size_t cut = lastBreak != std::string::npos && lastBreak > lineStart ? lastBreak : k;
            emit(lineStart, cut, firstOfParagraph);
            lineStart = cut;
            firstOfParagraph = false;
            lastBreak = std::string::npos;
            w = 0;
            for (std::size_t j = lineStart; j <= k; ++j) w += chars[j].adv + (j > lineStart ? spacing : 0);
            continue;
        }
        w += add;
        if (c == U' ') lastBreak = k + 1;
    }
    // Runs for empty text and after a final line break too, so there is at least one line, and "a"
    // followed by a newline gives two.
    emit(lineStart, chars.size(), firstOfParagraph);
    out.textHeight = top;
}

double TextEngine::measureWidth(std::string_view text, const TextFormat& format) {
    std::vector<TextRun> runs{TextRun{0, utf8::length(text), format.resolved()}};
    TextLayout l;
    // A wrap width of -1 turns wrapping off, so the answer is the widest line, indent included.
    layout(TextSource{text, &runs, -1}, l);
    return l.textWidth;
}

}  // namespace platform
