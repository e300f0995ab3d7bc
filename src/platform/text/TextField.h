#pragma once
// A box of measured text in the display tree (a dynamic field: set by code, never typed into).
//
// Geometry: the field is a box from (0, 0) to (fieldWidth, fieldHeight) in its own space. The
// text sits inside a gutter of 2 px on every side. With autoSize other than None the box follows
// the text: fieldWidth = textWidth + 4 (unless wordWrap is on, which keeps the width and wraps
// at fieldWidth - 4) and fieldHeight = textHeight + 4; Left keeps x, Right keeps the right edge,
// Center keeps the middle (the box is refitted as soon as the text or a format changes, so x
// reads right at once). With None the box stays as set (100 x 100 at first).
//
// Formats: every character has a fully resolved TextFormat. Setting `text` gives all the new
// text the default text format; setTextFormat changes the set fields of a range afterwards.
// Character indexes count Unicode code points (the text is stored as UTF-8).
//
// Measuring goes through Pango with the fonts of FontTable; the layout is redone lazily when
// something read needs it. TextRenderer draws a field into a cairo context.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/PictureStamp.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextLineMetrics.h"

namespace platform {

enum class TextFieldAutoSize { None, Left, Center, Right };

// "none", "left", "center", "right"; nullopt otherwise.
std::optional<TextFieldAutoSize> autoSizeFromName(std::string_view name);

// A stretch of characters [begin, end) sharing one resolved format.
struct TextRun {
    std::size_t begin = 0, end = 0;
    TextFormat format;
};

struct TextLayout;  // measured lines, private to the text area

class TextField : public DisplayObject {
public:
    static constexpr double kGutter = 2;

    TextField();
    ~TextField() override;
    const char* kind() const override { return "TextField"; }
    const TextField* asTextField() const override { return this; }

    // Text.
    const std::string& text() const { return text_; }
    void setText(std::string_view t);
    void appendText(std::string_view t);
    std::size_t length() const;  // code points

    // The colour of all the text (and of text set later).
    std::uint32_t textColor() const;
    void setTextColor(std::uint32_t rgb);

    // Formats.
    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    void setDefaultTextFormat(const TextFormat& f);
    // begin -1: the whole text; end -1: the one character at begin. Indexes are clamped.
    void setTextFormat(const TextFormat& f, int begin = -1, int end = -1);
    // The fields equal over the range (all set for one character); same index rules.
    TextFormat getTextFormat(int begin = -1, int end = -1) const;
    const std::vector<TextRun>& runs() const { return runs_; }

    // Box.
    TextFieldAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextFieldAutoSize a);
    double fieldWidth() const;
    double fieldHeight() const;
    // Width and height in the parent's space, as for any display object; setting them sizes the
    // box (not the scale), also when reached through a DisplayObject pointer.
    void setWidth(double w) override;
    void setHeight(double h) override;

    // Measured text (without the gutter).
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    TextLineMetrics getLineMetrics(int line) const;  // out of range: all zero
    // Offset of the first line's top inside the box (the gutter).
    double textTop() const { return kGutter; }

    // Behaviour flags. Only `wordWrap` changes the layout; `multiline` is kept for authored
    // fields (line breaks in the text always break lines).
    bool multiline() const { return multiline_; }
    void setMultiline(bool v) { multiline_ = v; }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    bool selectable() const { return selectable_; }
    void setSelectable(bool v) { selectable_ = v; }
    bool embedFonts() const { return embedFonts_; }
    void setEmbedFonts(bool v) { embedFonts_ = v; }
    // Kept as given ("normal"/"advanced", "none"/"pixel"/"subpixel"); drawing is always anti-aliased.
    const std::string& antiAliasType() const { return antiAliasType_; }
    void setAntiAliasType(std::string v) { antiAliasType_ = std::move(v); }
    const std::string& gridFitType() const { return gridFitType_; }
    void setGridFitType(std::string v) { gridFitType_ = std::move(v); }

    // Display object hooks: the box is what the field covers.
    Rectangle contentBounds() const override;
    bool hitTestContent(double x, double y) const override;

    // The current layout (measured on demand), for TextRenderer.
    const TextLayout& layout() const;
    // Changes whenever what the field draws may have changed (text, formats, box).
    std::uint64_t stamp() const { return stamp_; }

private:
    void textChanged();
    void invalidate();
    void ensureLayout() const;
    void refit();  // autoSize: box (and x) from the measured text

    std::string text_;
    TextFormat defaultFormat_;
    std::vector<TextRun> runs_;
    TextFieldAutoSize autoSize_ = TextFieldAutoSize::None;
    bool multiline_ = false, wordWrap_ = false, selectable_ = true, embedFonts_ = false;
    std::string antiAliasType_ = "normal", gridFitType_ = "pixel";
    // The box. A Left auto-sized box is refitted lazily when the layout is redone (x stays).
    mutable double boxWidth_ = 100, boxHeight_ = 100;
    mutable std::unique_ptr<TextLayout> layout_;
    mutable bool dirty_ = true;
    std::uint64_t stamp_ = nextPictureStamp();
};

}  // namespace platform
