#pragma once
// The program's way into the app: points the platform at the app package, the cache and
// data folders and the site, installs the built-in symbols and puts the document class on
// the stage, where it starts.
#include <string>

#include "app/shell/Zabrel.h"

namespace platform {
class Runtime;
}

namespace app {

class AppMain {
public:
    AppMain() = delete;

    struct Settings {
        std::string packageDir;  // empty: defaultPackageDir()
        std::string siteUrl;     // the maker's site base, without a trailing "/"
        std::string cacheDir;    // empty: the platform's default
        std::string dataDir;     // empty: the platform's default
    };

    static platform::Ref<Zabrel> startApp(platform::Runtime& runtime, const Settings& settings);
    // The demo package as the build writes it.
    static std::string defaultPackageDir();
};

}  // namespace app
