#pragma once
// Steps a picture-text clip (a caption drawn in the page movie) through its frames at the
// picture cues of a read: frame 1 is the rest, frame k + 1 shows cue k. Class-level; readers
// set the clip after building a page, and every read button built without picture cues clears it.
#include "platform/core/Object.h"

namespace platform {
class MovieClip;
}

namespace app {

class gTextHighlight {
public:
    gTextHighlight() = delete;

    static platform::MovieClip* gText_mc();
    static void setGTextMc(platform::MovieClip* clip);

    // Cue k: frame k + 1, or frame 1 when k is the clip's frame count.
    static void HL(int k);
    // Back to frame 1.
    static void resetHL();

private:
    static platform::WeakRef<platform::MovieClip> clip_;
};

}  // namespace app
