#pragma once
// Cuts a paragraph's text into tokens: words, punctuation, space tokens and markup tags.
#include <string>
#include <string_view>
#include <vector>

#include "app/text/TextToken.h"

namespace app {

class TextTokenizer {
public:
    // The raw tokens, in order. Every single space becomes a space token; the space tokens
    // around "_br", "/_n" and "_hl" (only the one after "/_hl") and the one before a style or
    // colour tag are dropped; pieces are then cut by TextUtils::parseWord.
    static std::vector<std::string> split(std::string_view text);

    // A token's kind, by the tag tests in their order.
    static TokenKind classify(const std::string& token);

    // split() and classify(), with the shown text, word sound path, rebus symbol and pShift
    // origin filled in; word indexes are left at -1 (see PageSegmenter).
    static std::vector<TextToken> tokenize(std::string_view text);
    static TextToken makeToken(const std::string& text);
};

}  // namespace app
