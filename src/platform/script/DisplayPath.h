#pragma once
// Finds an object by a path of instance names joined by "/": each name matches the first
// object of that name found depth first below the one before (the stage for the first).
#include <string>

namespace platform {

class DisplayObject;
class DisplayObjectContainer;

class DisplayPath {
public:
    static DisplayObject* find(const DisplayObjectContainer& from, const std::string& path);
};

}  // namespace platform
