#pragma once
// Files the app tests read: whole files, and the demo content's movie sources as movie text.
#include <fstream>
#include <iterator>
#include <string>

#include "support/TestLibrary.h"

namespace app_test {

// The whole file, or an empty text when it cannot be read.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A group of the demo common library (content/package/src/common/<name>.zms) with its comment
// lines dropped, as the movie parser takes it.
inline std::string commonLibrarySource(const std::string& name) {
    std::ifstream in(std::string(ZB_SOURCE_DIR) + "/content/package/src/common/" + name + ".zms");
    std::string line, text;
    while (std::getline(in, line))
        if (!line.starts_with("//")) text += line + "\n";
    return text;
}

// Adds a group of the demo common library to the class space; false, failing the test and
// naming the group, when it does not parse.
inline bool addCommonGroup(const std::string& name) {
    auto lib = testing_support::libraryFrom(commonLibrarySource(name), name);
    if (lib) platform::ClassSpace::get().add(lib);
    return lib != nullptr;
}

}  // namespace app_test
