#pragma once
// A paragraph cut into tokens, with page word indexes and its segment list.
#include <memory>
#include <string>
#include <vector>

#include "app/text/TextToken.h"

namespace app {

// Page word indexes [s0, s1, ..., sn]: segment k is the words from sk up to, not including,
// s(k+1). One list is shared by a narrated paragraph and the paragraphs without sound after it.
using SegmentList = std::shared_ptr<std::vector<int>>;

struct ParagraphTokens {
    std::size_t paragraph = 0;  // index in BookPage::paragraphs
    std::vector<TextToken> tokens;
    std::vector<std::string> texts;  // tokens[i].text, for TextUtils::checkForSntEnd
    SegmentList segments;            // the list this paragraph's breaks went into
    bool ownsReadBtn = false;        // has `sndFile`: its read button holds `segments`
    int firstWord = 0, endWord = 0;  // page word indexes [firstWord, endWord)
};

}  // namespace app
