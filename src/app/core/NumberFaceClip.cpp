/*
 * Picks the face once, at construction, so btnNumber must be set beforehand; 0 shows frame 1.
 */
#include "app/core/NumberFaceClip.h"

#include "app/core/GlobalVars.h"

namespace app {

NumberFaceClip::NumberFaceClip() : FaceClip("NumberFaceClip") {
    showFrame(GlobalVars::obj[RegKey::btnNumber].number() + 1);
}

}  // namespace app
