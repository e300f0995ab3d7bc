#include "platform/script/TapPoint.h"

#include <cstdio>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/script/DisplayPath.h"

namespace platform {
namespace {

// Samples across the visible part, after its centre: a button whose middle is a hole or
// lies under a small cover is still found where a finger would go.
constexpr int kGrid = 7;

std::string num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", std::round(v * 10) / 10);
    return b;
}

std::string at(Point p) { return "(" + num(p.x) + ", " + num(p.y) + ")"; }

Rectangle intersection(const Rectangle& a, const Rectangle& b) {
    double l = std::max(a.x, b.x), t = std::max(a.y, b.y);
    double r = std::min(a.right(), b.right()), btm = std::min(a.bottom(), b.bottom());
    if (r <= l || btm <= t) return {};
    return {l, t, r - l, btm - t};
}

// True when a is drawn in front of b (neither inside the other).
bool inFront(const DisplayObject& a, const DisplayObject& b) {
    std::vector<const DisplayObject*> ca, cb;
    for (const DisplayObject* o = &a; o; o = o->parent()) ca.insert(ca.begin(), o);
    for (const DisplayObject* o = &b; o; o = o->parent()) cb.insert(cb.begin(), o);
    std::size_t i = 0;
    while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) ++i;
    if (i == 0 || i >= ca.size() || i >= cb.size()) return false;
    const DisplayObjectContainer* parent = ca[i]->parent();  // ca[i - 1], the one they share
    return parent && parent->getChildIndex(ca[i]) > parent->getChildIndex(cb[i]);
}

}  // namespace

bool TapPoint::within(const DisplayObject* o, const DisplayObject& target) {
    for (; o; o = o->parent())
        if (o == &target) return true;
    return false;
}

TapPoint::Result TapPoint::find(const Stage& stage, const DisplayObject& target, const Rectangle& screen) {
    Result r;
    if (target.stage() != &stage) {
        r.why = "not on the stage";
        return r;
    }
    for (const DisplayObject* o = &target; o && o != &stage; o = o->parent()) {
        if (!o->visible()) {
            r.why = o == &target ? "hidden" : "hidden: " + DisplayPath::describe(*o) + " is not visible";
            return r;
        }
    }
    Rectangle b = target.getBounds(&stage);
    Rectangle seen = intersection(b, screen);
    if (seen.isEmpty()) {
        r.why = "off the screen: its bounds " + at({b.x, b.y}) + " " + num(b.width) + " x " + num(b.height) +
                " lie outside the screen's " + at({screen.x, screen.y}) + " " + num(screen.width) + " x " +
                num(screen.height);
        return r;
    }
    Point centre{seen.x + seen.width / 2, seen.y + seen.height / 2};
    std::vector<Point> tries{centre};
    for (int j = 0; j < kGrid; ++j)
        for (int i = 0; i < kGrid; ++i)
            tries.push_back({seen.x + seen.width * (i + 0.5) / kGrid, seen.y + seen.height * (j + 0.5) / kGrid});
    for (Point p : tries) {
        if (within(stage.targetAt(p.x, p.y), target)) {
            r.found = true;
            r.at = p;
            return r;
        }
    }
    // Name what takes a press at the centre.
    const DisplayObject* taker = stage.targetAt(centre.x, centre.y);
    std::string where =
        "a press at " + at(centre) + " goes to " + (taker ? DisplayPath::describe(*taker) : "the stage");
    // In front: a cover. Otherwise an ancestor keeps its children's presses, or the object (and
    // what it holds) takes none, so the press falls through to what lies behind.
    r.why = (taker && inFront(*taker, target) ? "covered: " : "takes no mouse input: ") + where;
    return r;
}

}  // namespace platform
