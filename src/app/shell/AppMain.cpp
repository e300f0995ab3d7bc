/*
 * Start-up runs in a fixed order: the folders and site base are set first, then the built-in
 * symbols, and only then is the document class made and put on the stage, so all of these are in
 * place when it first runs.
 */
#include "app/shell/AppMain.h"

#include "app/core/AppFuncs.h"
#include "app/shell/BuiltInSymbols.h"
#include "platform/Runtime.h"
#include "platform/net/NetSettings.h"
#include "platform/storage/StorageLocations.h"

#ifndef ZB_PACKAGE_DIR
#define ZB_PACKAGE_DIR "content/package"
#endif

using namespace platform;

namespace app {

std::string AppMain::defaultPackageDir() { return ZB_PACKAGE_DIR; }

Ref<Zabrel> AppMain::startApp(Runtime& runtime, const Settings& s) {
    std::string package = s.packageDir.empty() ? defaultPackageDir() : s.packageDir;
    StorageLocations::setApplicationDirectory(package);
    NetSettings::get().packageFolder = package;
    if (!s.cacheDir.empty()) StorageLocations::setCacheDirectory(s.cacheDir);
    if (!s.dataDir.empty()) StorageLocations::setStorageDirectory(s.dataDir);
    // Every trailing slash goes, so a base given as "site//" is stored as "site".
    std::string site = s.siteUrl;
    while (!site.empty() && site.back() == '/') site.pop_back();
    AppFuncs::siteBase = site;

    BuiltInSymbols::install();
    Ref<Zabrel> app = make<Zabrel>();
    runtime.stage().addChild(app);
    return app;
}

}  // namespace app
