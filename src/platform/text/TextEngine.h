#pragma once
// Lays text out with Pango over fontconfig and FreeType, the one place the text area talks to
// Pango. Metrics are unhinted and glyph positions unrounded, so widths are real numbers that do
// not depend on where the text is drawn. One engine per process, used on the event thread.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/text/FontTable.h"
#include "platform/text/TextField.h"
#include "platform/text/TextLayout.h"

typedef struct _PangoContext PangoContext;
typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoFontDescription PangoFontDescription;

namespace platform {

// What a layout is made from: the text, its runs of resolved formats, and the wrap width
// (negative: lines break only at line breaks). Paragraph properties come from the first run.
struct TextSource {
    std::string_view text;
    const std::vector<TextRun>* runs = nullptr;
    double wrapWidth = -1;
};

class TextEngine {
public:
    static TextEngine& instance();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    // Fills `out` with the lines and measures of the source.
    void layout(const TextSource& src, TextLayout& out);
    // A new Pango layout of the source (caller owns it), configured as layout() measures it.
    PangoLayout* buildPango(const TextSource& src, bool withColors);

    // The width of a text in one format, without the gutter (what a one-line field's textWidth gives).
    double measureWidth(std::string_view text, const TextFormat& format);

    PangoContext* context() const { return context_; }
    PangoFontMap* fontMap() const { return fontMap_; }
    // A description for a face at a pixel size (owned by the engine).
    const PangoFontDescription* description(const FontFace& face, double size);
    // The same description, new (the caller frees it); usable on any thread.
    static PangoFontDescription* newDescription(const FontFace& face, double size);

private:
    // A format's face and description, remembered for the last few formats (a page is laid
    // out in a handful of formats, word after word).
    struct Resolved {
        std::string font;
        bool bold = false, italic = false;
        double size = 0;
        unsigned generation = 0;
        FontFace face;
        const PangoFontDescription* desc = nullptr;
    };
    const Resolved& resolved(const TextFormat& f);

    TextEngine();
    ~TextEngine() = delete;
    void configure(PangoLayout* l, const TextSource& src, bool withColors);
    void layoutFixed(const TextSource& src, const TestFaceMetrics& m, TextLayout& out);

    PangoFontMap* fontMap_ = nullptr;
    PangoContext* context_ = nullptr;
    PangoLayout* scratch_ = nullptr;
    std::map<std::tuple<std::string, int, bool, long>, PangoFontDescription*> descriptions_;
    Resolved memo_[4];
    unsigned memoNext_ = 0;
};

}  // namespace platform
