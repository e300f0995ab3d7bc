/*
 * Builds a page by walking its tokens and giving the word buttons their positions. The constructor
 * has the page segmented first, then layoutParagraph goes through the tokens, place decides
 * whether a word wraps, and set positions it and advances the running width. A Line carries this
 * state from token to token and lasts for one paragraph, while punct_ gathers marks across the
 * whole page. Read buttons share the segment lists made by the segmenter, whose indexes count
 * words and punctuation in page order.
 */
#include "app/text/BuildPage.h"

#include <algorithm>
#include <cmath>

#include "app/core/GlobalVars.h"
#include "app/text/PageSegmenter.h"
#include "app/text/ReadBtn.h"
#include "app/text/RebusBtn.h"
#include "app/text/SwfWordBtn.h"
#include "app/text/TextPage.h"
#include "app/text/TextUtils.h"
#include "app/text/WordBtn.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"

namespace app {

using namespace platform;

BuildPage::BuildPage(const BookPage& page) : page_(make<TextPage>()), tokens_(PageSegmenter::build(page)) {
    // Without a default size this is 0, and the style gap and the fixed part of pullClose vanish.
    bookSize_ = TextUtils::settings.defaultFmt.size.value_or(0);
    for (ParagraphTokens& pt : tokens_.paragraphs) {
        const BookParagraph& para = page.paragraphs[pt.paragraph];
        layoutParagraph(para, pt);
        if (!pt.ownsReadBtn) continue;
        Ref<ReadBtn> rb = make<ReadBtn>(para.sndFile, pt.segments, ReadCues{para.sndTime, para.imgTime});
        rb->setPos(para.xPos - 5, para.yPos);
        rb->setPage(page_.get());
        page_->addChild(rb->btn);
        page_->readBtn_arr.push_back(rb);
    }
    // Punctuation lies under everything else on the page, the latest lowest: added in one go
    // (one at a time at index 0 would shift the whole page for every mark).
    std::reverse(punct_.begin(), punct_.end());
    page_->addChildrenAt(punct_, 0);
    punct_.clear();
    if (page.hasSndFile) {
        Ref<ReadBtn> rb = make<ReadBtn>(page.sndFile, tokens_.pageSegments, ReadCues{page.sndTime, page.imgTime});
        rb->setPos(kPageReadX, kPageReadY);
        rb->setPage(page_.get());
        page_->readBtn_arr.push_back(rb);
    }
}

Ref<WordBtn> BuildPage::makeButton(const TextToken& tok, const TextFormat& fmt) const {
    // The flag outranks the token kind: when it is set, a picture word becomes a SwfWordBtn too.
    if (GlobalVars::obj[RegKey::swfWordBtn].truthy()) return make<SwfWordBtn>(tok.text, fmt);
    if (tok.kind == TokenKind::Rebus) return make<RebusBtn>(tok.text, fmt);
    return make<WordBtn>(tok.text, fmt);
}

void BuildPage::layoutParagraph(const BookParagraph& para, ParagraphTokens& pt) {
    Line l;
    l.ox = para.xPos;
    l.oy = para.yPos;
    // The lists are copies because newLine and set use them up while the paragraph is const.
    l.widths = para.txtBoxWidth;
    l.indents = para.indent;
    l.fmt = TextUtils::settings.defaultFmt;
    l.fmt.color = tokens_.pageColor;
    const std::vector<TextToken>& toks = pt.tokens;
    for (std::size_t j = 0; j < toks.size(); ++j) {
        const TextToken& tok = toks[j];
        if (tok.skipped) continue;
        switch (tok.kind) {
            case TokenKind::Break:
            case TokenKind::NewLine:
                newLine(l);
                break;
            case TokenKind::PShift:
                newLine(l, &tok);
                break;
            case TokenKind::SpanOpen:
            case TokenKind::SpanClose:
                break;
            case TokenKind::Style:
                // The current format is passed in, so a style tag builds on the ones before it.
                l.fmt = TextUtils::fontFormat(tok.text, l.fmt, tokens_.pageColor);
                // The gap is added only within a line, so a tag at the start of a line does not
                // push its first word in. A book size of 24 gives floor(4.8) = 4.
                if (l.w > 0) l.w += std::floor(0.2 * bookSize_);
                l.afterStyle = true;
                break;
            case TokenKind::Space:
                l.w += TextUtils::settings.wordSpace;
                break;
            case TokenKind::Word:
            case TokenKind::Punct:
            case TokenKind::Rebus: {
                Ref<WordBtn> b = makeButton(tok, l.fmt);
                place(l, *b, tok);
                // Must follow place, which may break the line and clear tallest; recorded earlier,
                // the picture's height would count for the line above.
                if (tok.kind == TokenKind::Rebus) l.tallest = std::max(l.tallest, b->layoutHeight());
                if (TextUtils::checkForPunc(b->getTextVal()))
                    punct_.push_back(b->btn);
                else
                    page_->addChild(b->btn);
                page_->word_arr.push_back(b);
                // A plain pointer is enough here, as word_arr holds a reference to the button.
                l.prev = b.get();
                l.prevOpening = tok.openingQuote;
                // A word glued to what follows (punctuation, a tag) sits closer than a word space.
                if (j + 1 < toks.size() && toks[j + 1].kind != TokenKind::Space && !toks[j + 1].text.empty())
                    pullClose(l);
                break;
            }
        }
    }
    if (TextUtils::settings.manBreaks) newLine(l);
}

void BuildPage::place(Line& l, WordBtn& b, const TextToken& tok) {
    const std::string& t = b.getTextVal();
    const bool punct = TextUtils::checkForPunc(t);
    // Punctuation other than an opening quote may overhang the limit, so that a comma is not
    // parted from its word. With a limit of 300 and w at 280, a word 30 wide wraps, but a mark of
    // that width stays.
    if (!l.widths.empty() && l.w + b.layoutWidth() > l.widths.front() && (!punct || tok.openingQuote)) {
        newLine(l);
        // An opening quote or bracket goes down with the word it opens.
        if (l.prev && (l.prevOpening || l.prev->getTextVal() == "(")) {
            set(l, *l.prev);
            // Needed again: newLine cleared the width, with the earlier pull in it, and setting
            // the opener anew advanced by its full width.
            pullClose(l);
        }
        set(l, b);
        return;
    }
    // The style gap would part a mark from the word before the tag, so it is pulled back twice.
    if (l.afterStyle && punct) {
        pullClose(l);
        pullClose(l);
    }
    l.afterStyle = false;
    set(l, b);
}

void BuildPage::set(Line& l, WordBtn& b) {
    // The indent counts in w too, so it shifts the rest of the line and uses up part of the width
    // limit.
    const double indent = l.indents.empty() ? 0 : l.indents.front();
    b.btn->setX(l.ox + l.w + indent);
    b.btn->setY(l.oy + l.dy);
    l.w += b.layoutWidth() + indent;
    if (!b.getTextVal().empty() && b.getTextVal()[0] == 'j') l.w += 0.067 * l.fmt.size.value_or(0);
    // Zeroed and not erased, so the list keeps its place and newLine still drops one entry per
    // line. Later words on this line then get no indent.
    if (!l.indents.empty()) l.indents.front() = 0;
}

void BuildPage::newLine(Line& l, const TextToken* shift) {
    if (l.widths.size() > 1) l.widths.erase(l.widths.begin());
    if (l.indents.size() > 1) l.indents.erase(l.indents.begin());
    l.w = 0;
    // A shift starts from a new origin, so the line offset goes back to 0 and does not add to
    // shiftY.
    if (shift) {
        l.ox = shift->shiftX;
        l.oy = shift->shiftY;
        l.dy = 0;
    } else {
        // A picture taller than the line height pushes the next line down by its own height.
        l.dy += std::max(TextUtils::settings.lineHeight, l.tallest);
        l.tallest = 0;
    }
}

void BuildPage::pullClose(Line& l) const {
    // The pull grows more slowly than the font size. With both sizes at 24 it is 24 / 6.76 +
    // floor(1.2), about 4.55.
    const double s = l.fmt.size.value_or(0);
    l.w -= s / (0.24 * s + 1) + std::floor(0.05 * bookSize_);
}

}  // namespace app
