/*
 * Applies one action to every clip reached by a recursive walk, and builds text listings of a
 * display tree. The three public clip operations differ only in the action they hand to the walk,
 * while the listing functions share one text form, so a string printed by the trace can be used to
 * look an object up again.
 */
#include "app/core/DisplayInfo.h"

#include <functional>

#include "platform/core/Trace.h"
#include "platform/timeline/MovieClip.h"

namespace app {
using namespace platform;

namespace {
void walk(DisplayObjectContainer& c, const std::function<void(MovieClip&)>& act) {
    // The action runs before the children are copied, so a seek settles which children the walk
    // then visits.
    if (auto* mc = as<MovieClip>(&c)) act(*mc);
    // Acting on a clip may change its children (a seek); walk a snapshot.
    std::vector<Ref<DisplayObject>> kids = c.children();
    for (auto& k : kids) {
        auto* sub = as<DisplayObjectContainer>(k.get());
        if (!sub) continue;
        // An empty container that isn't a clip matches neither branch and is skipped.
        if (sub->numChildren() > 0)
            walk(*sub, act);
        else if (auto* mc = as<MovieClip>(sub))
            act(*mc);
    }
}
}  // namespace

void DisplayInfo::stopAll(DisplayObjectContainer& container) {
    walk(container, [](MovieClip& mc) { mc.stop(); });
}

void DisplayInfo::stopAtFrame1(DisplayObjectContainer& container) {
    walk(container, [](MovieClip& mc) { mc.gotoAndStop(1); });
}

void DisplayInfo::playClips(DisplayObjectContainer& container) {
    walk(container, [](MovieClip& mc) { mc.play(); });
}

std::string DisplayInfo::textForm(const DisplayObject& obj) {
    return "[object " + (obj.className().empty() ? std::string(obj.kind()) : obj.className()) + "]";
}

void DisplayInfo::traceChildren(const DisplayObjectContainer& container, int level) {
    std::string indent(static_cast<std::size_t>(level) * 5, ' ');
    for (auto& k : container.children()) {
        trace(indent + k->name() + " " + textForm(*k));
        if (auto* sub = as<DisplayObjectContainer>(k.get())) traceChildren(*sub, level + 1);
    }
}

std::string DisplayInfo::getInstance(const DisplayObjectContainer& container, const std::string& text) {
    std::string found;
    bool done = false;
    container.forEachDescendant([&](DisplayObject& o) {
        // The visit runs on after a match, so the flag keeps the first one, even when its name is
        // empty.
        if (!done && textForm(o) == text) {
            found = o.name();
            done = true;
        }
    });
    return found;
}

}  // namespace app
