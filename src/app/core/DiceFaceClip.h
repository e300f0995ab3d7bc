#pragma once
// A die face: frame 1 jumps to the frame numbered by the registry key btnNumber.
#include "app/core/FaceClip.h"

namespace app {

class DiceFaceClip : public FaceClip {
public:
    DiceFaceClip();
};

}  // namespace app
