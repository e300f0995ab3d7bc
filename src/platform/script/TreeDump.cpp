/*
 * Writes a display tree as text, one line an object, with a parent before its children and two
 * spaces of indent a level.
 */
#include "platform/script/TreeDump.h"

#include <cstdio>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/timeline/MovieClip.h"

namespace platform {
namespace {

std::string num(double v) {
    char b[32];
    // Six significant digits are kept: 1234.5678 shows as 1234.57.
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

void walk(const DisplayObject& o, int depth, std::vector<std::string>& out) {
    out.push_back(std::string(std::size_t(depth) * 2, ' ') + TreeDump::describe(o));
    // Children of a hidden object are listed too, and may say visible themselves, as the flag
    // shown is the object's own.
    if (auto* c = dynamic_cast<const DisplayObjectContainer*>(&o))
        for (const auto& child : c->children()) walk(*child, depth + 1, out);
}

}  // namespace

// A clip may read: Door "door_mc" frame=2/10 label="open" visible x=10 y=20.5. Name and label are
// left out when empty.
std::string TreeDump::describe(const DisplayObject& o) {
    std::string s = o.className().empty() ? o.kind() : o.className();
    if (!o.name().empty()) s += " \"" + o.name() + "\"";
    if (auto* mc = dynamic_cast<const MovieClip*>(&o)) {
        s += " frame=" + std::to_string(mc->currentFrame()) + "/" + std::to_string(mc->totalFrames());
        std::string label = mc->currentLabel();
        if (!label.empty()) s += " label=\"" + label + "\"";
    }
    s += o.visible() ? " visible" : " hidden";
    s += " x=" + num(o.x()) + " y=" + num(o.y());
    return s;
}

std::vector<std::string> TreeDump::lines(const DisplayObject& root) {
    std::vector<std::string> out;
    walk(root, 0, out);
    return out;
}

}  // namespace platform
