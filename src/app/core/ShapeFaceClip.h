#pragma once
// A shape face (part Cube1_mc): frame 1 jumps to the frame named or numbered by the registry
// key btnShape.
#include "app/core/FaceClip.h"

namespace app {

class ShapeFaceClip : public FaceClip {
public:
    ShapeFaceClip();
};

}  // namespace app
