#pragma once
// What a simple page says: its title and its visible text (tags, scripts and styles
// removed, common entities decoded, one line per block, white space collapsed).
#include <string>
#include <string_view>

namespace platform {

class HtmlText {
public:
    static std::string title(std::string_view html);
    static std::string visibleText(std::string_view html);
    static std::string decodeEntities(std::string_view s);
};

}  // namespace platform
