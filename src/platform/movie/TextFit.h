#pragma once
// Whether the text a movie gives its text fields fits their boxes, measured in the fonts the
// font table maps their names to. Only fields with a fixed box count (autoSize none): the
// others grow with their text. Text that does not fit is cut off on the screen.
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct MovieData;

struct TextMisfit {
    std::string symbol;  // the text symbol's id
    std::string text;
    double neededWidth = 0, neededHeight = 0;  // the measured text with its gutters
    double boxWidth = 0, boxHeight = 0;
};

class TextFit {
public:
    // Half a pixel of slack: rounding in the measure is not a misfit.
    static constexpr double kSlack = 0.5;

    static std::vector<TextMisfit> check(const std::shared_ptr<const MovieData>& movie);
    // `<file>: text symbol "<id>" ("<text>") needs W x H, its box is W x H`
    static std::string describe(const std::string& file, const TextMisfit& m);
};

}  // namespace platform
