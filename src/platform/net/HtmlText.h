#pragma once
// What a simple page says: its title and its visible text (scripts, styles and the head left
// out, entities decoded, one line per block, white space collapsed). Pages are read with
// libxml2's forgiving HTML parser, as a browser would read them: quoted '>' in attributes,
// every named entity, tags left open.
#include <string>
#include <string_view>

namespace platform {

class HtmlText {
public:
    static std::string title(std::string_view html);
    static std::string visibleText(std::string_view html);
};

}  // namespace platform
