#pragma once
// What the button-face clips share: the library timeline of their class name, and a frame 1
// that stops and jumps to the face the registry names.
#include <string>

#include "platform/timeline/MovieClip.h"

namespace app {

class FaceClip : public platform::MovieClip {
protected:
    explicit FaceClip(const std::string& className);
    // Stops on the frame; a missing number is a trace line and the clip stays on frame 1.
    void showFrame(double frame);
    void showFace(const std::string& labelOrNumber);
};

}  // namespace app
