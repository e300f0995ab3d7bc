#include "app/shell/ZabrelManifest.h"

#include "app/reading/ZBBook.h"
#include "app/reading/ZBIntro.h"

namespace app {

void ZabrelManifest::exportAll() {
    ZBBook::registerClass();
    ZBIntro::registerClass();
}

}  // namespace app
