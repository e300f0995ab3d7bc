#pragma once
// The program's own symbols, there before any movie loads (the window background, the
// splash). The program registers movie texts it carries, or code-made factories, at start;
// they go into the class space at once, under its first-wins rule.
#include <string>
#include <string_view>

#include "platform/movie/ClassSpace.h"

namespace platform {

class BuiltInLibrary {
public:
    // A whole movie file's text; its class-named symbols become creatable. False (with a
    // trace line naming the fault) when the movie does not pass the checks; nothing is added then.
    static bool addMovie(std::string_view movieText, const std::string& name);
    // A symbol made by code. False when the class name is taken.
    static bool addFactory(const std::string& className, ClassSpace::Factory make);
};

}  // namespace platform
