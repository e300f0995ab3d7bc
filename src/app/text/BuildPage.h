#pragma once
// Lays out one page of a book text file into a TextPage: word buttons placed line by line from
// each paragraph's origin, wrapping at its width list, with word spaces, style gaps and pull
// closes; then one read button per narrated paragraph at (xPos - 5, yPos), above its words, and
// a page-level read button (built, not shown) when the page itself has a sound. The book settings
// in force (TextUtils::setGlobal) give the fonts and measures.
#include <string>
#include <vector>

#include "app/text/BookPage.h"
#include "app/text/PageTokens.h"
#include "platform/core/Object.h"
#include "platform/display/DisplayObject.h"
#include "platform/text/TextFormat.h"

namespace app {

class TextPage;
class WordBtn;

class BuildPage {
public:
    static constexpr double kPageReadX = 512, kPageReadY = 700;

    explicit BuildPage(const BookPage& page);

    const platform::Ref<TextPage>& getPageMC() const { return page_; }
    // The tokens and segments the page was built from.
    const PageTokens& tokens() const { return tokens_; }

private:
    // Punctuation buttons made so far, added to the page together once it is laid out.
    std::vector<platform::Ref<platform::DisplayObject>> punct_;
    // The layout state of one paragraph.
    struct Line {
        double ox = 0, oy = 0;  // origin
        double w = 0, dy = 0;   // running width and line offset
        std::vector<double> widths, indents;
        platform::TextFormat fmt;
        bool afterStyle = false;
        double tallest = 0;  // tallest picture word since the last line break
        WordBtn* prev = nullptr;
        bool prevOpening = false;  // prev is an opening double quote
    };

    void layoutParagraph(const BookParagraph& para, ParagraphTokens& pt);
    platform::Ref<WordBtn> makeButton(const TextToken& tok, const platform::TextFormat& fmt) const;
    void place(Line& l, WordBtn& b, const TextToken& tok);
    void set(Line& l, WordBtn& b);
    void newLine(Line& l, const TextToken* shift = nullptr);
    void pullClose(Line& l) const;

    platform::Ref<TextPage> page_;
    PageTokens tokens_;
    double bookSize_ = 0;
};

}  // namespace app
