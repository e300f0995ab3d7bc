#include "app/shell/ZabrelManifest.h"

#include "app/reading/ZBBook.h"

namespace app {

void ZabrelManifest::exportAll() { ZBBook::registerClass(); }

}  // namespace app
