#pragma once
// A number face: frame 1 jumps to the frame numbered by the registry key btnNumber + 1.
#include "app/core/FaceClip.h"

namespace app {

class NumberFaceClip : public FaceClip {
public:
    NumberFaceClip();
};

}  // namespace app
