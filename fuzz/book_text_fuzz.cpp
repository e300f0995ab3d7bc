// Fuzz target: a book text file through the parser, the book settings and the page builder
// (tokens, segments, layout in real fonts, word and read buttons). Nothing may crash or leak.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/text/TextPage.h"
#include "app/text/TextUtils.h"
#include "app/text/XmlParse.h"
#include "platform/Runtime.h"
#include "platform/core/Trace.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static platform::Runtime* rt = [] {
        platform::TraceSink::setWriter([](std::string_view) {});
        platform::TraceSink::setKeep(false);
        return new platform::Runtime();
    }();
    (void)rt;
    if (size > 16384) return 0;  // a storybook file is a few kilobytes
    app::XmlParse::build(std::string_view(reinterpret_cast<const char*>(data), size), std::nullopt);
    app::XmlParse::pages_arr.clear();
    app::TextUtils::resetAll();
    return 0;
}
