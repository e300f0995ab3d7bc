#pragma once
// A book text file read into its settings and pages. Reading needs no display: the page builder
// lays the pages out afterwards, once TextUtils::setGlobal has applied the settings.
#include <optional>
#include <string_view>
#include <vector>

#include "app/text/BookPage.h"
#include "app/text/TextAttributes.h"

namespace app {

class BookText {
public:
    TextAttributes settings;  // the attributes of `pages`, in document order
    std::vector<BookPage> pages;

    // Reads UTF-8 XML text. Only the root's first `pages` child is read; comments are ignored and
    // white space inside paragraph text is kept as written. A text that does not parse gives
    // nullopt and the trace line "book text error: " + the parser's message + " at offset " + n.
    static std::optional<BookText> parse(std::string_view xml);

    // Writes one trace line per book setting: name + ": " + value.
    void traceSettings() const;

    // The text colour of a page: its own, else the book's (TextUtils::settings.txtColor).
    static std::uint32_t pageColor(const BookPage& page);
};

}  // namespace app
