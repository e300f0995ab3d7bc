#pragma once
// What a simple page says: its title and its visible text (scripts, styles and the head left
// out, entities decoded, one line per block, white space collapsed), each line with the level of
// the heading it belongs to. Pages are read with libxml2's forgiving HTML parser, as a browser
// would read them: quoted '>' in attributes, every named entity, tags left open.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class HtmlText {
public:
    struct Line {
        std::string text;
        int heading = 0;  // 1 to 6 inside <h1> to <h6>, else 0

        friend bool operator==(const Line&, const Line&) = default;
    };

    static std::string title(std::string_view html);
    // The lines' texts joined by line breaks.
    static std::string visibleText(std::string_view html);
    static std::vector<Line> lines(std::string_view html);
    static std::string joined(const std::vector<Line>& lines);
};

}  // namespace platform
