#pragma once
// The file loader as the registry holds it (key "loadFile"): the two class-level operations
// that the rest of the app calls through the registry.
#include <string>
#include <string_view>

#include "app/core/LoadFile.h"

namespace app {

class LoadFileService {
public:
    platform::Ref<LoadFile> load(const std::string& path, LoadRequest& request, std::string_view check = {}) {
        return LoadFile::load(path, request, check);
    }
    platform::Ref<LoadFile> load(const std::string& path, LoadRequest&& request, std::string_view check = {}) {
        return LoadFile::load(path, request, check);
    }
    void killAll() { LoadFile::killAll(); }
};

}  // namespace app
