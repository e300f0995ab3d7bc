/*
 * Answers where a node is, how big it is and what it covers. Matrices are composed up the parent
 * chain on each query, with nothing cached, so results follow any change of an ancestor at once.
 * Sizes, bounds and hits go through the virtual treeBounds and hitTestTree, which containers
 * override to take in their children.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"

namespace platform {

DisplayObject::DisplayObject() {
    static std::uint64_t next = 0;
    serial_ = ++next;
}
DisplayObject::~DisplayObject() = default;

void DisplayObject::setRotation(double deg) {
    // A NaN or infinite angle leaves the old rotation in place.
    if (!std::isfinite(deg)) return;
    deg = std::fmod(deg, 360.0);
    // After fmod the angle lies strictly between -360 and 360, so one turn is enough: 270 becomes
    // -90, and -180 becomes 180.
    if (deg > 180) deg -= 360;
    if (deg <= -180) deg += 360;
    change(rotation_, deg);
}

Matrix DisplayObject::localMatrix() const {
    Matrix m = Matrix::fromTransform(x_, y_, scaleX_, scaleY_, rotation_);
    if (!scrollRect_) return m;
    // The shift comes first, in the node's own units: with a scroll rectangle at (10, 20), local
    // point (10, 20) moves to the origin and so lands on (x, y).
    return Matrix{1, 0, 0, 1, -scrollRect_->x, -scrollRect_->y}.then(m);
}

bool DisplayObject::scrollRectAllows(double sx, double sy) const {
    if (!scrollRect_) return true;
    Point l = globalToLocal({sx, sy});
    return scrollRect_->contains(l.x, l.y);
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = localMatrix();
    // Order matters: the innermost matrix applies first, then each parent's in turn.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = m.then(p->localMatrix());
    return m;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    // A detached tree ends in some other node, which makes the cast, and so the result, null.
    return const_cast<Stage*>(dynamic_cast<const Stage*>(top));
}

DisplayObject* DisplayObject::root() const {
    const DisplayObject* n = this;
    while (n->parent_ && !dynamic_cast<const Stage*>(n->parent_)) n = n->parent_;
    return const_cast<DisplayObject*>(n);
}

EventDispatcher* DisplayObject::eventParent() const { return parent_; }

Point DisplayObject::localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
Point DisplayObject::globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }

Rectangle DisplayObject::treeBounds(const Matrix& m) const {
    // The rectangle alone decides the bounds, even where the content is smaller or lies outside
    // it.
    if (scrollRect_) return m.transformRect(*scrollRect_);
    Rectangle c = contentBounds();
    // Returned unmapped, since mapping an empty box would yield a zero-size box at the matrix's
    // translation.
    if (c.width == 0 && c.height == 0 && c.x == 0 && c.y == 0) return {};
    return m.transformRect(c);
}

Rectangle DisplayObject::getBounds(const DisplayObject* target) const {
    Matrix toTarget;  // identity: own space
    // Goes up to the common top, then down into the target's space, so both nodes need to share a
    // tree for a meaningful answer.
    if (target && target != this) toTarget = concatenatedMatrix().then(target->concatenatedMatrix().inverted());
    return treeBounds(toTarget);
}

double DisplayObject::width() const { return treeBounds(localMatrix()).width; }
double DisplayObject::height() const { return treeBounds(localMatrix()).height; }

void DisplayObject::setWidth(double w) {
    // Measures the width as it would be at scaleX 1, then scales to reach w: content 50 wide,
    // unrotated, asked for 100 gets scale 2. A node without width keeps its scale, as there is
    // nothing to divide by.
    double own = treeBounds(Matrix::fromTransform(0, 0, 1, scaleY_, rotation_)).width;
    if (own > 0) scaleX_ = w / own;
}

void DisplayObject::setHeight(double h) {
    double own = treeBounds(Matrix::fromTransform(0, 0, scaleX_, 1, rotation_)).height;
    if (own > 0) scaleY_ = h / own;
}

bool DisplayObject::hitTestTree(double sx, double sy) const {
    if (!visible_) return false;
    Point l = globalToLocal({sx, sy});
    if (scrollRect_ && !scrollRect_->contains(l.x, l.y)) return false;
    return hitTestContent(l.x, l.y);
}

bool DisplayObject::hitTestPoint(double sx, double sy, bool shapeFlag) const {
    if (shapeFlag) return hitTestTree(sx, sy);
    // Tests the upright box on the stage, so the empty corners of a rotated node count and
    // visibility is not asked.
    return treeBounds(concatenatedMatrix()).contains(sx, sy);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return treeBounds(concatenatedMatrix()).intersects(other.treeBounds(other.concatenatedMatrix()));
}

double DisplayObject::mouseX() const {
    Stage* s = stage();
    return s ? globalToLocal(s->pointer()).x : 0;
}

double DisplayObject::mouseY() const {
    Stage* s = stage();
    return s ? globalToLocal(s->pointer()).y : 0;
}

void DisplayObject::prepareEvent(Event& e) {
    if (auto* me = dynamic_cast<MouseEvent*>(&e)) {
        // Local coordinates are derived afresh from the stage position, relative to this node.
        Point l = globalToLocal({me->stageX(), me->stageY()});
        me->setLocal(l.x, l.y);
    }
}

}  // namespace platform
