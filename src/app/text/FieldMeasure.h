#pragma once
// The book settings' text measure on the platform's own fields: a one-line, auto-sized field with
// embedded fonts, so word spaces and line heights come from the real fonts the pages are drawn in.
#include <string>

#include "app/text/TextUtils.h"
#include "platform/text/TextFormat.h"

namespace app {

class FieldMeasure {
public:
    static TextExtent measure(const std::string& text, const platform::TextFormat& fmt);
};

}  // namespace app
