/*
 * Looks the loader up in the registry on each call, so a service registered or removed later
 * counts from the next load; movieRequest() failures are only traced.
 */
#include "app/reading/ActivityLoader.h"

#include "app/core/GlobalVars.h"
#include "app/core/LoadFileService.h"
#include "platform/core/Trace.h"

namespace app {
using namespace platform;

Ref<LoadFile> ActivityLoader::load(const std::string& path, LoadRequest& request) {
    if (auto service = GlobalVars::obj[RegKey::loadFile].service<LoadFileService>())
        return service->load(path, request);
    return LoadFile::load(path, request);
}

void ActivityLoader::traceError(const IOErrorEvent& e) { trace("ioErrorHandler: " + e.text()); }

}  // namespace app
