#pragma once
// One token of a paragraph's text, classified for the page builder.
#include <string>

namespace app {

enum class TokenKind {
    Word,       // a word button
    Punct,      // a word button whose text is punctuation (bottom of the display order)
    Rebus,      // a picture word
    Break,      // "_br": segment break, then a new line
    SpanOpen,   // "_hl"
    SpanClose,  // "/_hl"
    PShift,     // "_pShift_<x>_<y>": a new line at a new origin, no line step
    NewLine,    // "/_n"
    Style,      // "_b", "_i", "_bi", "_0x......", and every closing tag ("/_b", "/_0x", ...)
    Space,      // "&nbsp;": one word space
};

struct TextToken {
    std::string text;  // the token as cut: "Big-Top", "read2", "&nbsp;", "_i", "rebus_cat"
    TokenKind kind = TokenKind::Word;

    // Buttons (Word, Punct, Rebus):
    int wordIndex = -1;         // page word index (index in the page's word_arr); -1 for tags
    bool tappable = false;      // takes presses: shown text longer than one character, or one
                                // character that is no punctuation, "'" or ":"
    bool openingQuote = false;  // a straight double quote met while an opening quote was next
    std::string shown;          // the text shown: a homograph loses its digit; a rebus its word
    std::string sndPath;        // word sound path of a tappable button; "" when the path was refused
    std::string rebusSymbol;    // "rebus_" + lower-case name without "_" (Rebus only)

    // PShift: the new origin.
    double shiftX = 0, shiftY = 0;

    // The token right after a "_pShift_" tag: the builder passes over it (it makes no button,
    // no space and no break).
    bool skipped = false;

    bool isButton() const { return kind == TokenKind::Word || kind == TokenKind::Punct || kind == TokenKind::Rebus; }
};

}  // namespace app
