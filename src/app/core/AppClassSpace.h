#pragma once
// Library clips by class name, made as the app's own class where the app has one (the nav
// bars and the button faces, which set their starting state in code), else as the library's
// plain clip. Makers of nav bars ask for "Nav" + kind here.
#include <functional>
#include <string>
#include <vector>

#include "platform/timeline/MovieClip.h"

namespace app {

class AppClassSpace {
public:
    AppClassSpace() = delete;
    using Factory = std::function<platform::Ref<platform::MovieClip>()>;

    // The app class of that name, else the library clip; null (with a trace line) when neither exists.
    static platform::Ref<platform::MovieClip> createClip(const std::string& className);
    static bool hasAppClass(const std::string& className);
    static std::vector<std::string> appClassNames();
    // Adds or replaces an app class.
    static void add(const std::string& className, Factory f);
};

}  // namespace app
