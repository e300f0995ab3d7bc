#include "app/shell/ZabrelManifest.h"

namespace app {

void ZabrelManifest::exportAll() {}

}  // namespace app
