/*
 * The face is chosen once, at construction, so later registry changes don't move it.
 */
#include "app/core/DiceFaceClip.h"

#include "app/core/GlobalVars.h"

namespace app {

DiceFaceClip::DiceFaceClip() : FaceClip("DiceFaceClip") { showFrame(GlobalVars::obj[RegKey::btnNumber].number()); }

}  // namespace app
