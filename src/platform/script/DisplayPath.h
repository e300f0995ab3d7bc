#pragma once
// Finds an object by a path of instance names joined by "/": each name matches the first
// object of that name found depth first below the one before (the stage for the first).
// describe() goes the other way, for messages: the names from below the stage down to an object.
#include <string>

namespace platform {

class DisplayObject;
class DisplayObjectContainer;

class DisplayPath {
public:
    static DisplayObject* find(const DisplayObjectContainer& from, const std::string& path);
    // "main_index/hint_mc"; an object with no name shows as its class or kind in angle brackets
    // ("<Zabrel>/<Sprite>/btn_go"); the stage itself is "the stage".
    static std::string describe(const DisplayObject& o);
};

}  // namespace platform
