#include "app/text/PageSegmenter.h"

#include <memory>

#include "app/text/BookText.h"
#include "app/text/TextTokenizer.h"
#include "app/text/TextUtils.h"

namespace app {
namespace {

class Segments {
public:
    explicit Segments(SegmentList list) : list_(std::move(list)) {}
    // A break counts only past the last entry and outside a "_hl" span.
    void addBreak(int i, bool span) {
        if (!span && i > list_->back()) list_->push_back(i);
    }
    // A closing quote that follows its sentence's end joins that sentence. The list's first
    // entry is where its read button starts and never moves; there the quote breaks instead.
    void joinLast(int c, bool span) {
        if (list_->size() > 1)
            list_->back() = c;
        else
            addBreak(c, span);
    }

private:
    SegmentList list_;
};

}  // namespace

PageTokens PageSegmenter::build(const BookPage& page) {
    PageTokens out;
    out.pageColor = BookText::pageColor(page);
    int count = 0;
    SegmentList list;
    const bool manual = TextUtils::settings.manBreaks;

    for (std::size_t pi = 0; pi < page.paragraphs.size(); ++pi) {
        const BookParagraph& para = page.paragraphs[pi];
        ParagraphTokens pt;
        pt.paragraph = pi;
        pt.tokens = TextTokenizer::tokenize(para.text);
        for (const TextToken& t : pt.tokens) pt.texts.push_back(t.text);
        if (para.hasSndFile || !list) list = std::make_shared<std::vector<int>>(1, count);
        pt.segments = list;
        pt.ownsReadBtn = para.hasSndFile;
        pt.firstWord = count;

        Segments seg(list);
        bool openingNext = true;  // the quote state: the next double quote opens
        bool span = false;
        const int n = static_cast<int>(pt.tokens.size());
        for (int j = 0; j < n; ++j) {
            TextToken& tok = pt.tokens[static_cast<std::size_t>(j)];
            if (tok.skipped) continue;
            switch (tok.kind) {
                case TokenKind::Break:
                    seg.addBreak(count, span);
                    break;
                case TokenKind::SpanOpen:
                    if (!span) {
                        seg.addBreak(count, span);
                        span = true;
                    }
                    break;
                case TokenKind::SpanClose:
                    if (span) {
                        span = false;
                        seg.addBreak(count, span);
                    }
                    break;
                case TokenKind::Word:
                case TokenKind::Punct:
                case TokenKind::Rebus: {
                    tok.wordIndex = count++;
                    const int c = count;
                    const bool quote = tok.text == "\"";
                    if (quote) tok.openingQuote = openingNext;
                    if (!manual) {
                        if ((quote && openingNext) || tok.text == "(") {
                            seg.addBreak(c - 1, span);
                        } else if (!openingNext && quote && TextUtils::checkForSntEnd(pt.texts, j - 1) && !span) {
                            seg.joinLast(c, span);
                        } else if (quote || TextUtils::checkForSntEnd(pt.texts, j)) {
                            seg.addBreak(c, span);
                        } else if (tok.text == ")" && j + 1 < n && !TextUtils::checkForSntEnd(pt.texts, j + 1)) {
                            // After ")" a break only when what follows is no sentence end (a
                            // space token counts as one); a ")" ending the paragraph adds none.
                            seg.addBreak(c, span);
                        }
                    }
                    if (quote) openingNext = !openingNext;
                    break;
                }
                default:
                    break;
            }
        }
        if (manual) seg.addBreak(count, span);
        pt.endWord = count;
        out.paragraphs.push_back(std::move(pt));
    }
    out.pageSegments = list ? list : std::make_shared<std::vector<int>>(1, count);
    out.wordCount = count;
    return out;
}

}  // namespace app
