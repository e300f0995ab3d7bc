/*
 * Keeps a field's text as UTF-8 beside runs of formats that cover it by code point, and derives
 * line measures and the box from them. Changes to text, formats, auto-size or wrapping end in
 * textChanged(), which marks the layout stale; readers of measures call ensureLayout(), which lays
 * out again only when needed. runs_ holds at least one run, even for empty text, and its formats
 * have every field set, so the code dereferences them without testing.
 */
#include "platform/text/TextField.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Trace.h"
#include "platform/text/TextEngine.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

namespace platform {

std::optional<TextFieldAutoSize> autoSizeFromName(std::string_view n) {
    if (n == "none") return TextFieldAutoSize::None;
    if (n == "left") return TextFieldAutoSize::Left;
    if (n == "center") return TextFieldAutoSize::Center;
    if (n == "right") return TextFieldAutoSize::Right;
    return std::nullopt;
}

namespace {
// Numbers that would poison a layout are dropped; sizes stay within what fonts are drawn at.
TextFormat cleaned(const TextFormat& f) {
    TextFormat c = f;
    auto finite = [](std::optional<double>& v) {
        if (v && !std::isfinite(*v)) v.reset();
    };
    finite(c.size);
    finite(c.leading);
    finite(c.letterSpacing);
    finite(c.indent);
    finite(c.leftMargin);
    finite(c.rightMargin);
    // Runs after the finite check, because std::clamp hands a NaN back unchanged. A size of 0.5
    // becomes 1.
    if (c.size) c.size = std::clamp(*c.size, 1.0, 2000.0);
    return c;
}
}  // namespace

TextField::TextField() : defaultFormat_(TextFormat::resolvedDefaults()), layout_(std::make_unique<TextLayout>()) {
    runs_.push_back(TextRun{0, 0, defaultFormat_});
}

TextField::~TextField() = default;

std::size_t TextField::length() const { return runs_.back().end; }

void TextField::setText(std::string_view t) {
    bool bad = false;
    text_ = utf8::sanitized(t, &bad);
    if (bad) traceAll("TextField ", name(), ": text is not valid UTF-8; bad bytes replaced");
    runs_.assign(1, TextRun{0, utf8::length(text_), defaultFormat_});
    textChanged();
}

void TextField::appendText(std::string_view t) {
    bool bad = false;
    // Each piece is checked by itself, so all bytes of one character have to come in the same
    // call.
    std::string add = utf8::sanitized(t, &bad);
    if (bad) traceAll("TextField ", name(), ": text is not valid UTF-8; bad bytes replaced");
    std::size_t n = utf8::length(add);
    if (n == 0) return;
    text_ += add;
    runs_.back().end += n;  // the new text continues the last character's format
    textChanged();
}

std::uint32_t TextField::textColor() const { return *runs_.front().format.color; }

void TextField::setTextColor(std::uint32_t rgb) {
    defaultFormat_.color = rgb;
    TextFormat c;
    c.color = rgb;
    setTextFormat(c);
}

void TextField::setDefaultTextFormat(const TextFormat& f) {
    defaultFormat_.apply(cleaned(f));
    if (text_.empty()) {
        // Text already present keeps its format. Empty text has to take the new default here,
        // because appendText() extends the existing run.
        runs_.assign(1, TextRun{0, 0, defaultFormat_});
        textChanged();
    }
}

void TextField::setTextFormat(const TextFormat& given, int begin, int end) {
    const TextFormat f = cleaned(given);
    std::size_t len = length();
    if (len == 0) {
        if (begin <= 0) {
            runs_.front().format.apply(f);
            textChanged();
        }
        return;
    }
    std::size_t b, e;
    if (begin < 0) {
        b = 0;
        e = len;
    } else {
        b = std::min<std::size_t>(begin, len);
        e = end < 0 ? b + 1 : std::min<std::size_t>(end, len);
    }
    if (b >= e) return;

    std::vector<TextRun> out;
    for (const TextRun& r : runs_) {
        // The part before, inside and after [b, e).
        std::size_t cuts[4] = {r.begin, std::clamp(b, r.begin, r.end), std::clamp(e, r.begin, r.end), r.end};
        // Clamping makes the pieces outside the run empty. For [3, 5), a run [0, 10) is cut at 0,
        // 3, 5, 10, while a run [6, 10) gives 6, 6, 6, 10 and passes whole as the part after.
        for (int k = 0; k < 3; ++k) {
            if (cuts[k] >= cuts[k + 1]) continue;
            TextRun part{cuts[k], cuts[k + 1], r.format};
            if (k == 1) part.format.apply(f);
            if (!out.empty() && out.back().format == part.format)
                out.back().end = part.end;
            else
                out.push_back(std::move(part));
        }
    }
    runs_ = std::move(out);
    textChanged();
}

TextFormat TextField::getTextFormat(int begin, int end) const {
    std::size_t len = length();
    if (len == 0) return runs_.front().format;
    std::size_t b, e;
    if (begin < 0) {
        b = 0;
        e = len;
    } else {
        // Unlike in setTextFormat(), an empty or reversed range still reads one character: 5 to 2
        // reads the one at 5. The limit len - 1 also keeps b + 1 <= len, which std::clamp needs.
        b = std::min<std::size_t>(begin, len - 1);
        e = end < 0 ? b + 1 : std::clamp<std::size_t>(end, b + 1, len);
    }
    std::optional<TextFormat> common;
    for (const TextRun& r : runs_) {
        if (r.end <= b || r.begin >= e) continue;
        // A field that differs once stays unset: sizes 12, 16, 12 give no size, since an unset
        // field also differs from a set one.
        common = common ? common->common(r.format) : r.format;
    }
    return common.value_or(runs_.front().format);
}

void TextField::setAutoSize(TextFieldAutoSize a) {
    autoSize_ = a;
    textChanged();
}

void TextField::setWordWrap(bool v) {
    wordWrap_ = v;
    textChanged();
}

double TextField::fieldWidth() const {
    ensureLayout();
    return boxWidth_;
}

double TextField::fieldHeight() const {
    ensureLayout();
    return boxHeight_;
}

void TextField::setWidth(double w) {
    // Does a pending layout first; otherwise it would run later and let auto-size overwrite the
    // width set here.
    ensureLayout();
    double sx = scaleX() != 0 ? std::abs(scaleX()) : 1;
    boxWidth_ = std::max(0.0, w / sx);
    stamp_ = nextPictureStamp();
    // Without wrapping, line breaks do not depend on the width, and getLineMetrics() works out
    // alignment on each call, so a new stamp is enough.
    if (wordWrap_) invalidate();
}

void TextField::setHeight(double h) {
    ensureLayout();
    double sy = scaleY() != 0 ? std::abs(scaleY()) : 1;
    boxHeight_ = std::max(0.0, h / sy);
    stamp_ = nextPictureStamp();
}

double TextField::textWidth() const {
    ensureLayout();
    return layout_->textWidth;
}

double TextField::textHeight() const {
    ensureLayout();
    return layout_->textHeight;
}

int TextField::numLines() const {
    ensureLayout();
    return static_cast<int>(layout_->lines.size());
}

TextLineMetrics TextField::getLineMetrics(int line) const {
    ensureLayout();
    if (line < 0 || line >= static_cast<int>(layout_->lines.size())) return {};
    TextLineMetrics m = layout_->lines[line];
    const TextFormat& para = runs_.front().format;
    double avail = boxWidth_ - 2 * kGutter - *para.leftMargin - *para.rightMargin;
    // With a box of 100, no margins and a line from 0 to 40, avail is 96: centred text moves by 28
    // to x = 30, right-aligned text by 56 to x = 58.
    double extent = m.x + m.width, offset = 0;
    switch (*para.align) {
        case TextAlign::Center:
            offset = (avail - extent) / 2;
            break;
        case TextAlign::Right:
            offset = avail - extent;
            break;
        default:
            break;
    }
    m.x += kGutter + *para.leftMargin + std::max(0.0, offset);
    return m;
}

Rectangle TextField::contentBounds() const {
    ensureLayout();
    return {0, 0, boxWidth_, boxHeight_};
}

bool TextField::hitTestContent(double x, double y) const { return contentBounds().contains(x, y); }

const TextLayout& TextField::layout() const {
    ensureLayout();
    return *layout_;
}

void TextField::invalidate() {
    dirty_ = true;
    stamp_ = nextPictureStamp();
}

void TextField::textChanged() {
    invalidate();
    // A box that keeps its right edge or middle moves x, which must read right at once.
    if (autoSize_ == TextFieldAutoSize::Center || autoSize_ == TextFieldAutoSize::Right) refit();
}

void TextField::refit() {
    // Read directly, as fieldWidth() would lay out first and lose the old width. Shrinking from
    // 100 to 60 at scale 1 moves x by 40 for Right and by 20 for Center.
    double before = boxWidth_;
    ensureLayout();
    double shift = (before - boxWidth_) * scaleX();
    if (autoSize_ == TextFieldAutoSize::Center) shift /= 2;
    if (shift != 0) setX(x() + shift);
}

void TextField::ensureLayout() const {
    if (!dirty_) return;
    dirty_ = false;
    // A box narrower than the gutter wraps at 0, as a negative width would mean no wrapping.
    double wrap = wordWrap_ ? std::max(0.0, boxWidth_ - 2 * kGutter) : -1;
    TextEngine::instance().layout(TextSource{text_, &runs_, wrap}, *layout_);
    if (autoSize_ != TextFieldAutoSize::None) {
        const TextFormat& para = runs_.front().format;
        // With wrapping on, the width is an input of the layout, so only the height follows the
        // text.
        if (!wordWrap_) boxWidth_ = layout_->textWidth + *para.leftMargin + *para.rightMargin + 2 * kGutter;
        boxHeight_ = layout_->textHeight + 2 * kGutter;
    }
}

}  // namespace platform
