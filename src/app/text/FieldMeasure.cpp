/*
 * Measures a text by setting it in a temporary field and reading the size back.
 */
#include "app/text/FieldMeasure.h"

#include "platform/text/TextField.h"

namespace app {

TextExtent FieldMeasure::measure(const std::string& text, const platform::TextFormat& fmt) {
    auto field = platform::make<platform::TextField>();
    field->setEmbedFonts(true);
    field->setAutoSize(platform::TextFieldAutoSize::Left);
    // Comes before setText, because a default format applies to text set afterwards.
    field->setDefaultTextFormat(fmt);
    field->setText(text);
    return {field->width(), field->height()};
}

}  // namespace app
