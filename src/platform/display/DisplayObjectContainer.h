#pragma once
#include <functional>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer() = default;
    // Children held elsewhere outlive their container: they are left without a parent.
    ~DisplayObjectContainer() override;
    const char* kind() const override { return "DisplayObjectContainer"; }
    DisplayObjectContainer* asContainer() override { return this; }
    const DisplayObjectContainer* asContainer() const override { return this; }
    // Bumps on every child added or removed anywhere, so a walk can tell the tree is unchanged.
    static unsigned long treeVersion() { return treeVersion_; }
    // Whether any child is itself a container (walks skip the leaves of leaf-only nodes).
    bool hasContainerChildren() const { return containerKids_ > 0; }

    // Adding a child that has another parent moves it; adding an existing child raises it to the top.
    DisplayObject* addChild(const Ref<DisplayObject>& child);
    DisplayObject* addChildAt(const Ref<DisplayObject>& child, int index);
    // Adds several children at once at index, in the order given: the same result as adding
    // each at its place in turn, with one shift of the later children however many come.
    // Children that cannot be added (null, this, an ancestor) are left out with addChildAt's line.
    void addChildrenAt(const std::vector<Ref<DisplayObject>>& kids, int index);
    // Not a child, or an index out of range: a trace line and nothing happens.
    Ref<DisplayObject> removeChild(DisplayObject* child);
    Ref<DisplayObject> removeChildAt(int index);
    void removeChildren();
    DisplayObject* getChildAt(int index) const;
    DisplayObject* getChildByName(const std::string& name) const;
    template <class T>
    T* getChild(const std::string& name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
    void setChildIndex(DisplayObject* child, int index);
    void swapChildren(DisplayObject* a, DisplayObject* b);
    void swapChildrenAt(int a, int b);
    int numChildren() const { return static_cast<int>(children_.size()); }
    bool contains(const DisplayObject* o) const;  // true for itself and any descendant
    const std::vector<Ref<DisplayObject>>& children() const { return children_; }

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    Rectangle treeBounds(const Matrix& m) const override;
    bool hitTestTree(double stageX, double stageY) const override;

    // Depth-first over every descendant (not this); the visitor may not change the tree.
    void forEachDescendant(const std::function<void(DisplayObject&)>& visit) const;

protected:
    // For timelines: insert without the raise-to-top rule of addChildAt.
    void insertChild(const Ref<DisplayObject>& child, int index);

private:
    void attached(DisplayObject& child);
    void detached(DisplayObject& child, bool wasOnStage);
    std::vector<Ref<DisplayObject>> children_;
    bool mouseChildren_ = true;
    int containerKids_ = 0;
    static inline unsigned long treeVersion_ = 0;
};

}  // namespace platform
