/*
 * Resolves a path of names to an object below a container, and writes an object's path for
 * messages. The lookup goes down, starting the search for a name inside the object that matched
 * the name before it; the description climbs the parents instead.
 */
#include "platform/script/DisplayPath.h"

#include "platform/display/Stage.h"

namespace platform {
namespace {

// An earlier child's whole subtree is searched before the next child is looked at: with children a
// (holding an x) and x, the name x gives the one inside a.
DisplayObject* firstNamed(const DisplayObjectContainer& c, const std::string& name) {
    for (const auto& child : c.children()) {
        if (child->name() == name) return child.get();
        if (auto* cc = dynamic_cast<const DisplayObjectContainer*>(child.get()))
            if (DisplayObject* hit = firstNamed(*cc, name)) return hit;
    }
    return nullptr;
}

}  // namespace

DisplayObject* DisplayPath::find(const DisplayObjectContainer& from, const std::string& path) {
    if (path.empty()) return nullptr;
    const DisplayObjectContainer* at = &from;
    DisplayObject* found = nullptr;
    std::size_t pos = 0;
    // The end position is let in so that a trailing slash fails: for "a/" pos becomes 2, the
    // path's size, and the empty name there returns null.
    while (pos <= path.size()) {
        std::size_t slash = path.find('/', pos);
        std::string name = path.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
        if (name.empty() || !at) return nullptr;
        found = firstNamed(*at, name);
        if (!found) return nullptr;
        // Null when the match holds no children, which matters only if another name follows.
        at = dynamic_cast<const DisplayObjectContainer*>(found);
        if (slash == std::string::npos) break;
        pos = slash + 1;
    }
    return found;
}

std::string DisplayPath::describe(const DisplayObject& o) {
    std::string path;
    for (const DisplayObject* at = &o; at && !dynamic_cast<const Stage*>(at); at = at->parent()) {
        std::string part = at->name();
        if (part.empty()) part = "<" + std::string(at->className().empty() ? at->kind() : at->className()) + ">";
        path = path.empty() ? part : part + "/" + path;
    }
    return path.empty() ? "the stage" : path;
}

}  // namespace platform
