#include "app/math/MathManifest.h"

namespace app {

void MathManifest::exportAll() {}

}  // namespace app
