/*
 * Paints a text field into a cairo context, clipped to its box. Test faces are drawn as plain
 * boxes; other text goes line by line through a Pango layout, placed by the field's own line
 * metrics. That Pango layout is kept with the measured one and reused, except when several colours
 * meet a colour transform, which takes a separate layout for that one call.
 */
#include "platform/text/TextRenderer.h"

#include <algorithm>

#include <pango/pangocairo.h>

#include "platform/text/FontTable.h"
#include "platform/text/TextEngine.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

namespace platform {

namespace {

struct Rgba {
    double r, g, b, a;
};

Rgba transformed(std::uint32_t rgb, const ColorTransform& ct) {
    // Offsets are on the 0 to 255 scale: 200 with multiplier 0.5 and offset 27.5 gives 127.5, or
    // 0.5 for cairo.
    auto ch = [](double v, double m, double o) { return std::clamp(v * m + o, 0.0, 255.0) / 255.0; };
    return {ch((rgb >> 16) & 0xFF, ct.redMultiplier, ct.redOffset),
            ch((rgb >> 8) & 0xFF, ct.greenMultiplier, ct.greenOffset), ch(rgb & 0xFF, ct.blueMultiplier, ct.blueOffset),
            ch(255, ct.alphaMultiplier, ct.alphaOffset)};
}

// A test face: one box per visible character, as high as the face's ascent, on the baseline.
void drawTestFace(cairo_t* cr, const TextField& field, const TextLayout& l, const ColorTransform& ct) {
    const TestFaceMetrics* tm = FontTable::instance().testMetrics(*field.runs().front().format.font);
    if (!tm) return;
    const auto& runs = field.runs();
    std::vector<char32_t> chars;
    for (std::size_t pos = 0; pos < field.text().size();) chars.push_back(utf8::next(field.text(), pos));
    double spacing = *runs.front().format.letterSpacing;
    // Carried over from line to line and only moved forward, so the lines have to come in text
    // order.
    std::size_t run = 0;
    for (std::size_t i = 0; i < l.lines.size(); ++i) {
        TextLineMetrics m = field.getLineMetrics(static_cast<int>(i));
        double baseline = field.textTop() + l.lineTops[i] + m.ascent;
        double x = m.x;
        for (std::size_t k = l.lineChars[i].first; k < l.lineChars[i].second; ++k) {
            while (run + 1 < runs.size() && k >= runs[run].end) ++run;
            const TextFormat& f = runs[run].format;
            double adv = tm->advanceOf(chars[k]) * *f.size;
            if (chars[k] != U' ') {
                Rgba c = transformed(*f.color, ct);
                cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
                // An advance of 10 gives a box 8 wide with a gap of 1 on either side.
                cairo_rectangle(cr, x + adv * 0.1, baseline - tm->ascent * *f.size, adv * 0.8, tm->ascent * *f.size);
                cairo_fill(cr);
            }
            x += adv + spacing;
        }
    }
}

}  // namespace

void TextRenderer::draw(cairo_t* cr, const TextField& field, const ColorTransform& ct) {
    const TextLayout& l = field.layout();
    if (field.text().empty()) return;
    Rectangle box = field.contentBounds();
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, box.width, box.height);
    cairo_clip(cr);
    if (l.testFace) {
        drawTestFace(cr, field, l, ct);
        cairo_restore(cr);
        return;
    }

    // Has to match the wrap width in TextField::ensureLayout(), or Pango's lines would not fit the
    // measured ones.
    const double wrap = field.wordWrap() ? std::max(0.0, field.fieldWidth() - 2 * TextField::kGutter) : -1;
    const TextSource src{field.text(), &field.runs(), wrap};
    TextEngine& engine = TextEngine::instance();
    // Several colours under a colour transform: the colours go into a one-off layout.
    PangoLayout* own = nullptr;
    PangoLayout* pl = l.pango;
    Rgba single = transformed(field.textColor(), ct);
    if (l.multiColor && !ct.isIdentity()) {
        std::vector<TextRun> mapped = field.runs();
        for (TextRun& r : mapped) {
            Rgba c = transformed(*r.format.color, ct);
            // Adding 0.5 rounds to the nearest step: 100.6 becomes 101. Alpha has no place in this
            // colour and is applied to the whole group below.
            r.format.color = std::uint32_t(c.r * 255 + 0.5) << 16 | std::uint32_t(c.g * 255 + 0.5) << 8 |
                             std::uint32_t(c.b * 255 + 0.5);
        }
        pl = own = engine.buildPango(TextSource{field.text(), &mapped, wrap}, true);
    } else if (!pl) {
        // A one-colour layout is built without colours, so it can be reused under any transform;
        // the source colour set below paints it.
        pl = l.pango = engine.buildPango(src, l.multiColor);
    }

    // Alpha comes from the transform alone, so single.a holds for every run. Drawing the runs
    // opaque and fading the group keeps overlapping glyphs from showing through each other.
    bool group = l.multiColor && single.a < 1;
    if (group) cairo_push_group(cr);
    if (!l.multiColor) cairo_set_source_rgba(cr, single.r, single.g, single.b, single.a);
    int n = pango_layout_get_line_count(pl);
    for (int i = 0; i < n && i < static_cast<int>(l.lines.size()); ++i) {
        TextLineMetrics m = field.getLineMetrics(i);
        cairo_move_to(cr, m.x, field.textTop() + l.lineTops[i] + m.ascent);
        pango_cairo_show_layout_line(cr, pango_layout_get_line_readonly(pl, i));
    }
    if (group) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, single.a);
    }
    if (own) g_object_unref(own);
    cairo_restore(cr);
}

}  // namespace platform
