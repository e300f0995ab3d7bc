/*
 * Picks the face's frame once, at construction, from the registry.
 */
#include "app/core/ShapeFaceClip.h"

#include "app/core/GlobalVars.h"

namespace app {

ShapeFaceClip::ShapeFaceClip() : FaceClip("ShapeFaceClip") { showFace(GlobalVars::obj[RegKey::btnShape].text()); }

}  // namespace app
