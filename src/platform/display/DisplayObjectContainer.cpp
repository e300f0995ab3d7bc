/*
 * Keeps the ordered child list and the children's parent pointers in step, and announces changes
 * by events. Insertion links the child first and dispatches afterwards; removal dispatches first
 * and unlinks afterwards, so in both cases handlers start out with the child in the tree. Handlers
 * may change the tree themselves, which is why state is checked again after a dispatch. Bounds and
 * hit tests recurse through the children.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>

#include "platform/core/Trace.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {
// Goes parent first, then down. The copied list keeps the children alive and the loop valid, and
// the parent check skips those a handler has moved away meanwhile.
void dispatchStageEvent(DisplayObject& o, const char* type) {
    Event e(type);
    o.dispatchEvent(e);
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(&o)) {
        auto kids = c->children();  // a handler may change the tree
        for (auto& k : kids)
            if (k->parent() == c) dispatchStageEvent(*k, type);
    }
}
}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    // A child can outlive this container through another Ref, and its parent pointer would then
    // dangle.
    for (auto& c : children_)
        if (c->parent_ == this) c->parent_ = nullptr;
}

DisplayObject* DisplayObjectContainer::addChild(const Ref<DisplayObject>& child) {
    // A child already here does not add to the list, so its last place is one lower: with three
    // children, a new one goes to 3 and an existing one to 2.
    return addChildAt(child, numChildren() - (child && child->parent() == this ? 1 : 0));
}

DisplayObject* DisplayObjectContainer::addChildAt(const Ref<DisplayObject>& child, int index) {
    if (!child) {
        trace("addChild: null child");
        return nullptr;
    }
    // Such a link would close a loop, and the walks up the parents would not end.
    if (child.get() == this || (dynamic_cast<DisplayObjectContainer*>(child.get()) &&
                                static_cast<DisplayObjectContainer*>(child.get())->contains(this))) {
        trace("addChild: a container cannot hold itself or an ancestor");
        return nullptr;
    }
    if (child->parent() == this) {
        // Reordering within the same parent sends no added or removed events.
        setChildIndex(child.get(), index);
        return child.get();
    }
    insertChild(child, index);
    return child.get();
}

void DisplayObjectContainer::addChildrenAt(const std::vector<Ref<DisplayObject>>& kids, int index) {
    std::vector<Ref<DisplayObject>> keep;
    keep.reserve(kids.size());
    for (const auto& k : kids) {
        if (!k) {
            trace("addChild: null child");
            continue;
        }
        if (k.get() == this || (dynamic_cast<DisplayObjectContainer*>(k.get()) &&
                                static_cast<DisplayObjectContainer*>(k.get())->contains(this))) {
            trace("addChild: a container cannot hold itself or an ancestor");
            continue;
        }
        // Leaving the old parent runs its removal events. If that parent is this container, the
        // list also shrinks, so the index is clamped only after this loop: moving a to 3 in [a, b,
        // c] leaves two children and inserts at 2.
        if (k->parent()) k->parent()->removeChild(k.get());
        keep.push_back(k);
    }
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, keep.begin(), keep.end());
    // The whole batch is linked before any event goes out, so the first handler already finds all
    // the new siblings in place.
    for (const auto& k : keep) {
        k->parent_ = this;
        if (k->asContainer()) ++containerKids_;
    }
    ++treeVersion_;
    pictureChanged();
    for (const auto& k : keep) attached(*k);
}

void DisplayObjectContainer::insertChild(const Ref<DisplayObject>& child, int index) {
    // The argument may refer to a slot in the old parent's own list, which the removal below
    // erases; this copy keeps the child alive.
    Ref<DisplayObject> keep = child;
    if (child->parent()) child->parent()->removeChild(child.get());
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, keep);
    keep->parent_ = this;
    if (keep->asContainer()) ++containerKids_;
    ++treeVersion_;
    pictureChanged();
    attached(*keep);
}

void DisplayObjectContainer::attached(DisplayObject& child) {
    // Holds the child while its handlers run, as one of them may remove it.
    Ref<DisplayObject> keep(&child);
    Event added(Event::ADDED, true);
    child.dispatchEvent(added);
    // A handler of the first event may have taken the child away again; then the stage event is
    // not sent from here.
    if (child.parent() == this && stage()) dispatchStageEvent(child, Event::ADDED_TO_STAGE);
}

void DisplayObjectContainer::detached(DisplayObject& child, bool wasOnStage) {
    // Runs before the child is unlinked, so handlers can still reach their parent and the stage.
    if (wasOnStage) dispatchStageEvent(child, Event::REMOVED_FROM_STAGE);
}

Ref<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child) {
    int i = getChildIndex(child);
    if (i < 0) {
        trace("removeChild: the object is not a child of " + (name().empty() ? std::string(kind()) : name()));
        return nullptr;
    }
    return removeChildAt(i);
}

Ref<DisplayObject> DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) {
        trace("removeChildAt: index " + std::to_string(index) + " out of range");
        return nullptr;
    }
    Ref<DisplayObject> child = children_[index];
    // Noted before the events, because a handler may take this container off the stage.
    bool onStage = stage() != nullptr;
    Event removed(Event::REMOVED, true);
    child->dispatchEvent(removed);
    detached(*child, onStage);
    // Handlers may have moved it already.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        children_.erase(it);
        child->parent_ = nullptr;
        if (child->asContainer()) --containerKids_;
        ++treeVersion_;
        pictureChanged();
        // The stage is asked for anew, since it may no longer be above this container.
        if (Stage* s = onStage ? stage() : nullptr) s->forgetPointerTarget(child.get());
    }
    return child;
}

// Removes from the end, so no later children need shifting. The list is read again on each pass,
// so children added by a removal handler go too.
void DisplayObjectContainer::removeChildren() {
    while (!children_.empty()) removeChildAt(numChildren() - 1);
}

DisplayObject* DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) {
        trace("getChildAt: index " + std::to_string(index) + " out of range");
        return nullptr;
    }
    return children_[index].get();
}

DisplayObject* DisplayObjectContainer::getChildByName(const std::string& n) const {
    // Looks at direct children only; with duplicate names the lowest index wins.
    for (const auto& c : children_)
        if (c->name() == n) return c.get();
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(DisplayObject* child, int index) {
    int i = getChildIndex(child);
    if (i < 0) {
        trace("setChildIndex: the object is not a child");
        return;
    }
    // The index is the final place, counted after the child is taken out: moving a to 2 in [a, b,
    // c] gives [b, c, a].
    index = std::clamp(index, 0, numChildren() - 1);
    Ref<DisplayObject> keep = children_[i];
    children_.erase(children_.begin() + i);
    children_.insert(children_.begin() + index, keep);
    // Membership is the same, so treeVersion_ stays and only the picture counts as changed.
    if (index != i) pictureChanged();
}

void DisplayObjectContainer::swapChildren(DisplayObject* a, DisplayObject* b) {
    int i = getChildIndex(a), j = getChildIndex(b);
    if (i < 0 || j < 0) {
        trace("swapChildren: the object is not a child");
        return;
    }
    std::swap(children_[i], children_[j]);
    pictureChanged();
}

void DisplayObjectContainer::swapChildrenAt(int a, int b) {
    if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren()) {
        trace("swapChildrenAt: index out of range");
        return;
    }
    std::swap(children_[a], children_[b]);
    pictureChanged();
}

bool DisplayObjectContainer::contains(const DisplayObject* o) const {
    // Climbs from the node instead of searching the subtree, so the cost is its depth. Null gives
    // false.
    for (const DisplayObject* p = o; p; p = p->parent())
        if (p == this) return true;
    return false;
}

Rectangle DisplayObjectContainer::treeBounds(const Matrix& m) const {
    if (scrollRect()) return m.transformRect(*scrollRect());
    Rectangle r = DisplayObject::treeBounds(m);
    // Each child is mapped straight into the target space by its own matrix followed by m.
    // Invisible children still count towards the size.
    for (const auto& c : children_) r = r.united(c->treeBounds(c->localMatrix().then(m)));
    return r;
}

bool DisplayObjectContainer::hitTestTree(double sx, double sy) const {
    // The scroll window has to be checked before the children, or a child scrolled out of sight
    // could still be hit.
    if (!visible() || !scrollRectAllows(sx, sy)) return false;
    if (DisplayObject::hitTestTree(sx, sy)) return true;
    for (const auto& c : children_)
        if (c->hitTestTree(sx, sy)) return true;
    return false;
}

void DisplayObjectContainer::forEachDescendant(const std::function<void(DisplayObject&)>& visit) const {
    for (const auto& c : children_) {
        // The visit comes before the descent, over the live list rather than a copy, so adding or
        // removing here would break the iteration.
        visit(*c);
        if (auto* cc = dynamic_cast<DisplayObjectContainer*>(c.get())) cc->forEachDescendant(visit);
    }
}

}  // namespace platform
