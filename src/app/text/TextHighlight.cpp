/*
 * Tints the words of one segment at a time and, if the settings ask for it, draws white boxes
 * behind them. HLreset sets the segment list and page, and each HL call then clears the earlier
 * segment before marking its own. The state is static, so all read buttons share a single
 * highlight.
 */
#include "app/text/TextHighlight.h"

#include <algorithm>
#include <cmath>

#include "app/text/TextPage.h"
#include "app/text/TextUtils.h"
#include "app/text/WordBtn.h"
#include "platform/display/Graphics.h"

namespace app {

using namespace platform;

SegmentList TextHighlight::list_;
WeakRef<TextPage> TextHighlight::page_;
WeakRef<Sprite> TextHighlight::boxes_;

void TextHighlight::HLreset(const SegmentList& list, TextPage* page) {
    list_ = list;
    page_ = WeakRef<TextPage>(page);
}

TextPage* TextHighlight::page() { return page_.get(); }
Sprite* TextHighlight::boxLayer() { return boxes_.get(); }

// Removes the box layer only; word tints are cleared in HL.
void TextHighlight::kill() {
    if (Sprite* b = boxes_.get())
        if (b->parent()) b->parent()->removeChild(b);
    boxes_ = WeakRef<Sprite>();
}

// Segment k runs from word list[k] up to, but not including, list[k + 1]. With the list 0, 3, 7,
// HL(0) tints words 0 to 2 and HL(1) words 3 to 6.
void TextHighlight::HL(int k) {
    TextPage* page = page_.get();
    if (!page || !list_ || k < 0) return;
    // Copies: a word's highlight may reach its reader, which may change the page.
    const std::vector<int> list = *list_;
    const std::vector<Ref<WordBtn>> words = page->word_arr;
    const int count = static_cast<int>(words.size());
    if (!list.empty()) {
        // A cue past the list (more cues than segments) untints up to the list's end.
        const int upTo = list[static_cast<std::size_t>(std::min<int>(k, static_cast<int>(list.size()) - 1))];
        for (int i = std::min(upTo, count - 1); i >= 0; --i) words[static_cast<std::size_t>(i)]->highlight(false);
    }
    kill();
    // The last entry only marks an end, so reaching it leaves nothing tinted.
    if (k >= static_cast<int>(list.size()) - 1) return;

    std::vector<Sprite*> sprites;
    const int from = std::max(0, list[static_cast<std::size_t>(k)]);
    const int to = std::min(count, list[static_cast<std::size_t>(k) + 1]);
    for (int i = from; i < to; ++i) {
        words[static_cast<std::size_t>(i)]->highlight(true, false);
        sprites.push_back(words[static_cast<std::size_t>(i)]->btn.get());
    }
    if (!TextUtils::settings.HLbg || sprites.empty()) return;

    const double size = TextUtils::settings.defaultFmt.size.value_or(0);
    // Whole pixels: a font size of 20 gives a pad of 3.
    const double pad = std::floor(size * 0.15);
    Ref<Sprite> layer = make<Sprite>();
    layer->setName("hlBoxes");
    layer->setMouseEnabled(false);
    Graphics& g = layer->graphics();
    auto box = [&](double x0, double y0, double width) {
        g.beginFill(0xFFFFFF, 1);
        g.drawRect(x0, y0 - pad, width, TextUtils::settings.lineHeight + pad);
        g.endFill();
    };
    double x0 = sprites.front()->x(), y0 = sprites.front()->y(), width = 0;
    for (Sprite* s : sprites) {
        // Words with the same y share one box. From x0 = 10, a word at 45 that is 25.5 wide makes
        // it 61 wide.
        if (s->y() == y0) {
            width = std::ceil(s->x() + s->width() - x0);
        } else {
            box(x0, y0, width);
            x0 = s->x();
            y0 = s->y();
            width = std::ceil(s->width());
        }
    }
    // The loop draws a box only when a new line begins, so the last line is drawn here.
    box(x0, y0, width);
    // Index 0 puts the boxes behind the words.
    page->addChildAt(layer, 0);
    boxes_ = WeakRef<Sprite>(layer.get());
}

}  // namespace app
