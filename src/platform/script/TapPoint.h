#pragma once
// Where a finger would press an object: a point of it on the screen that the stage's own
// pointer targeting hands to the object or to something inside it. When there is none, the
// answer says why: the object is not on the stage, hidden, wholly off the screen, or the press
// goes to something else (what covers it, or an ancestor that keeps its children's presses).
#include <string>

#include "platform/core/Geometry.h"

namespace platform {

class DisplayObject;
class Stage;

class TapPoint {
public:
    struct Result {
        bool found = false;
        Point at;         // stage coordinates, when found
        std::string why;  // when not found
    };

    // screen: the part of the stage the screen shows, in stage coordinates.
    static Result find(const Stage& stage, const DisplayObject& target, const Rectangle& screen);
    // True when o is target or lies inside it.
    static bool within(const DisplayObject* o, const DisplayObject& target);
};

}  // namespace platform
