#pragma once
// Shows what the narration reads: tints the words of the current segment on a TextPage and,
// when the book asks for it, lays white boxes behind them, one per line. Class-level: one
// segment is highlighted in the whole app at a time.
#include <vector>

#include "app/text/ParagraphTokens.h"
#include "platform/core/Object.h"

namespace platform {
class Sprite;
}

namespace app {

class TextPage;

class TextHighlight {
public:
    TextHighlight() = delete;

    // The segment list of the read button in force and the page whose words it indexes.
    static void HLreset(const SegmentList& list, TextPage* page);
    // Highlights segment k: untints the words before it, tints its words (without tap boxes),
    // boxes them. Past the last segment it only untints.
    static void HL(int k);
    // Removes the box layer from its page.
    static void kill();

    // What tests and readers may look at.
    static TextPage* page();
    static platform::Sprite* boxLayer();

private:
    static SegmentList list_;
    static platform::WeakRef<TextPage> page_;
    static platform::WeakRef<platform::Sprite> boxes_;
};

}  // namespace app
