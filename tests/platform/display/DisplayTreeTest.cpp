/*
 * Builds small trees, mostly of filled rectangles, and checks how children are ordered, measured,
 * hit and targeted by the pointer. The expected geometry follows from the rectangles drawn and
 * from each object's position, scale and rotation. Tests of stage events, dragging and pointer
 * targets attach their tree to the fixture's stage, while the ordering tests work on detached
 * containers. Some tests run a table of cases over one shared tree, so what one case changes is
 * still there for the next.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "support/Recorder.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {

// The fill starts at the sprite's own (0, 0), so x and y act purely as its position. With alpha 0
// the rectangle is still drawn, which gives an unseen area that can catch the pointer.
Ref<Sprite> box(const std::string& name, double x, double y, double w, double h, double alpha = 1) {
    auto s = make<Sprite>();
    s->setName(name);
    s->setX(x);
    s->setY(y);
    s->graphics().beginFill(0xFF0000, alpha);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

// Lists the names from index 0 up, so the last name belongs to the topmost child.
std::vector<std::string> names(const DisplayObjectContainer& c) {
    std::vector<std::string> out;
    for (auto& k : c.children()) out.push_back(k->name());
    return out;
}

using testing_support::Recorder;

using Display = testing_support::TestRuntime;

}  // namespace

TEST_F(Display, ChildManagementErrorsAreTraceLinesAndChangeNothing) {
    auto root = box("root", 0, 0, 10, 10);
    auto a = box("a", 0, 0, 1, 1), b = box("b", 0, 0, 1, 1), stranger = box("x", 0, 0, 1, 1);
    root->addChild(a);
    root->addChild(b);
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* trace;
    };
    // The actions all work on the same root. None may change its children, or the name check would
    // fail for that case and for those after it.
    const Case cases[] = {
        {"remove a stranger", [&] { EXPECT_EQ(root->removeChild(stranger.get()), nullptr); },
         "removeChild: the object is not a child of root"},
        {"remove null", [&] { root->removeChild(nullptr); }, "removeChild: the object is not a child"},
        {"remove at -1", [&] { EXPECT_EQ(root->removeChildAt(-1), nullptr); }, "removeChildAt: index -1 out of range"},
        {"remove at 2", [&] { root->removeChildAt(2); }, "removeChildAt: index 2 out of range"},
        {"get at 5", [&] { EXPECT_EQ(root->getChildAt(5), nullptr); }, "getChildAt: index 5 out of range"},
        {"index of a stranger", [&] { root->setChildIndex(stranger.get(), 0); },
         "setChildIndex: the object is not a child"},
        {"swap with a stranger", [&] { root->swapChildren(a.get(), stranger.get()); },
         "swapChildren: the object is not a child"},
        {"swap at 9", [&] { root->swapChildrenAt(0, 9); }, "swapChildrenAt: index out of range"},
        {"add null", [&] { EXPECT_EQ(root->addChild(nullptr), nullptr); }, "addChild: null child"},
        {"add itself", [&] { root->addChild(root); }, "addChild: a container cannot hold itself or an ancestor"},
        {"add its parent", [&] { a->addChild(root); }, "addChild: a container cannot hold itself or an ancestor"},
    };
    for (const auto& c : cases) {
        // Clearing first ties the trace check to this case. The last two cases expect the same
        // text, so a line left from the first would satisfy the second.
        platform::TraceSink::clear();
        c.act();
        EXPECT_TRUE(traced(c.trace)) << c.what;
        EXPECT_EQ(names(*root), (std::vector<std::string>{"a", "b"})) << c.what;
    }
    EXPECT_EQ(root->getChildIndex(stranger.get()), -1);
}

TEST_F(Display, AddingMovesRaisesAndInserts) {
    auto p1 = box("p1", 0, 0, 1, 1), p2 = box("p2", 0, 0, 1, 1);
    auto a = box("a", 0, 0, 1, 1), b = box("b", 0, 0, 1, 1), c = box("c", 0, 0, 1, 1);
    p1->addChild(a);
    p1->addChild(b);
    p1->addChild(c);
    p1->addChild(a);  // already a child: raised to the top
    EXPECT_EQ(names(*p1), (std::vector<std::string>{"b", "c", "a"}));
    // With a already in the list this is a move, not a second entry: b, c, a becomes a, b, c.
    p1->addChildAt(a, 0);
    EXPECT_EQ(names(*p1), (std::vector<std::string>{"a", "b", "c"}));
    p2->addChild(b);  // another parent: moved
    EXPECT_EQ(names(*p1), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(b->parent(), p2.get());
    // Only a and c are left, so index 99 ends up as the last place, 1.
    p1->setChildIndex(a.get(), 99);  // clamps
    EXPECT_EQ(names(*p1), (std::vector<std::string>{"c", "a"}));
    p1->swapChildren(a.get(), c.get());
    EXPECT_EQ(names(*p1), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(p1->getChildByName("c"), c.get());
    EXPECT_EQ(p1->getChildByName("nobody"), nullptr);
    EXPECT_TRUE(p1->contains(a.get()));
    // A container counts as containing itself, which is also why adding it to itself can be
    // refused together with adding an ancestor.
    EXPECT_TRUE(p1->contains(p1.get()));
    EXPECT_FALSE(p1->contains(b.get()));
    // A child held elsewhere outlives its container and is left without a parent.
    p1.reset();
    // The local reference keeps a alive after p1 is gone, so a parent pointer that was not cleared
    // would now point at a destroyed container.
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(a->stage(), nullptr);
}

TEST_F(Display, StageEventsFollowTheTree) {
    auto log = make<Recorder>();
    auto holder = box("holder", 0, 0, 1, 1), kid = box("kid", 0, 0, 1, 1);
    holder->addChild(kid);
    // Both objects report to one recorder, so the log shows the order between them and not just
    // that each was told.
    for (auto* o : {holder.get(), kid.get()}) {
        o->addEventListener(Event::ADDED_TO_STAGE, log.get(), &Recorder::typeAt);
        o->addEventListener(Event::REMOVED_FROM_STAGE, log.get(), &Recorder::typeAt);
    }
    // Having a parent is not enough: holder is itself detached, so kid has no stage yet.
    EXPECT_EQ(kid->stage(), nullptr);
    stage().addChild(holder);
    EXPECT_EQ(kid->stage(), &stage());
    stage().removeChild(holder.get());
    // The container hears each event before its child, on leaving as well as on entering. Adding
    // kid to the detached holder logged nothing, which is why there are two lines for each move.
    EXPECT_EQ(log->lines, (std::vector<std::string>{"addedToStage:holder", "addedToStage:kid",
                                                    "removedFromStage:holder", "removedFromStage:kid"}));
    EXPECT_EQ(holder->parent(), nullptr);
}

TEST_F(Display, BoundsAndSizes) {
    auto parent = box("p", 50, 50, 1, 1);
    auto s = box("s", 10, 20, 100, 50);
    parent->addChild(s);
    s->setScaleX(2);
    // Measured in its own space the sprite's position and scale play no part, so the doubled
    // scaleX does not show.
    EXPECT_EQ(s->getBounds(s.get()), (Rectangle{0, 0, 100, 50}));
    // In the parent's space both count: the corner moves to (10, 20) and the width becomes 100 * 2
    // = 200.
    EXPECT_EQ(s->getBounds(parent.get()), (Rectangle{10, 20, 200, 50}));
    EXPECT_EQ(s->width(), 200);
    EXPECT_EQ(s->height(), 50);
    // Width is set through the scale. The drawing is 100 wide, so asking for 100 brings scaleX
    // from 2 back to 1; in the same way height 25 over a drawn 50 gives scaleY 0.5.
    s->setWidth(100);
    EXPECT_DOUBLE_EQ(s->scaleX(), 1);
    s->setHeight(25);
    EXPECT_DOUBLE_EQ(s->scaleY(), 0.5);
    // This is the union of the parent's own 1 by 1 fill at (0, 0) and the child, now 100 by 25 at
    // (10, 20): right edge 110, bottom edge 45.
    EXPECT_EQ(parent->getBounds(parent.get()), (Rectangle{0, 0, 110, 45}));
    auto empty = make<Sprite>();
    empty->setWidth(100);  // nothing to scale: stays as it is
    EXPECT_EQ(empty->scaleX(), 1);
}

TEST_F(Display, LocalAndGlobalPointsRoundTrip) {
    auto outer = box("o", 100, 50, 1, 1);
    auto inner = box("i", 20, 0, 1, 1);
    outer->setRotation(90);
    inner->setScale(2);
    outer->addChild(inner);
    stage().addChild(outer);
    // Scale first, then move, then the outer transform: (5, 0) doubles to (10, 0), shifts to (30,
    // 0), turns by 90 degrees to (0, 30) and lands at (100, 80).
    Point g = inner->localToGlobal({5, 0});
    // The tolerance is needed because the sine and cosine of a right angle in radians are not
    // exact in floating point.
    EXPECT_NEAR(g.x, 100, 1e-9);
    EXPECT_NEAR(g.y, 50 + 20 + 10, 1e-9);
    Point back = inner->globalToLocal(g);
    EXPECT_NEAR(back.x, 5, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
    EXPECT_EQ(outer->rotation(), 90);
    // 270 is read back as 270 - 360 = -90, so code that compares rotations must expect the wrapped
    // value.
    outer->setRotation(270);
    EXPECT_EQ(outer->rotation(), -90) << "kept in (-180, 180]";
}

TEST_F(Display, HitTests) {
    auto ring = make<Sprite>();
    ring->graphics().beginFill(0);
    ring->graphics().drawCircle(50, 50, 50);
    ring->graphics().endFill();
    stage().addChild(ring);
    struct Case {
        double x, y;
        bool box, shape;
    };
    // The circle has radius 50 around (50, 50), so its box is 0 to 100 both ways. (3, 3) is in the
    // box but about 66 from the centre; (99, 50) is 49 away and so inside both.
    const Case cases[] = {{50, 50, true, true}, {3, 3, true, false}, {99, 50, true, true}, {150, 50, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ring->hitTestPoint(c.x, c.y), c.box) << c.x << "," << c.y;
        EXPECT_EQ(ring->hitTestPoint(c.x, c.y, true), c.shape) << c.x << "," << c.y;
    }
    auto near = box("near", 90, 90, 20, 20), far = box("far", 300, 300, 5, 5);
    stage().addChild(near);
    stage().addChild(far);
    // Objects are compared by their boxes. The nearest corner of near, (90, 90), is about 57 from
    // the centre and so outside the circle, but it lies inside the ring's box.
    EXPECT_TRUE(ring->hitTestObject(*near));
    EXPECT_FALSE(ring->hitTestObject(*far));
}

TEST_F(Display, PointerTargetingRules) {
    // back (0..200) holds btn (10..60) holding a label sprite and a shape; cover is an
    // invisible sprite on top; glass is an alpha-0 fill over the right side.
    auto back = box("back", 0, 0, 200, 200);
    // On the stage btn covers 10 to 60 both ways, label 10 to 30 and shape 40 to 50. The points in
    // the table are picked from these ranges.
    auto btn = box("btn", 10, 10, 50, 50);
    auto label = box("label", 0, 0, 20, 20);
    auto shape = make<Shape>();
    shape->setName("shape");
    shape->graphics().beginFill(0);
    shape->graphics().drawRect(30, 30, 10, 10);
    btn->addChild(label);
    btn->addChild(shape);
    back->addChild(btn);
    auto cover = box("cover", 0, 0, 200, 200);
    // It covers the same area as back and is added later, so any case that names something below
    // it also shows that invisible objects are passed over.
    cover->setVisible(false);
    auto glass = box("glass", 150, 0, 50, 200, 0);
    stage().addChild(back);
    stage().addChild(cover);
    stage().addChild(glass);
    auto nameAt = [&](double x, double y) {
        // No target under the point comes back as null; the helper gives that a name so the table
        // can hold plain strings.
        DisplayObject* t = stage().targetAt(x, y);
        return t ? t->name() : std::string("(stage)");
    };
    struct Case {
        const char* what;
        std::function<void()> setup;
        double x, y;
        const char* expect;
    };
    // Order matters here: a setup changes the shared tree for good, and later setups undo earlier
    // changes where they need to.
    const Case cases[] = {
        {"innermost", [] {}, 15, 15, "label"},
        {"a shape is caught by its container", [] {}, 45, 45, "btn"},
        {"the container's own fill", [] {}, 55, 15, "btn"},
        {"an alpha-0 fill still catches", [] {}, 160, 20, "glass"},
        {"outside everything", [] {}, 500, 500, "(stage)"},
        {"mouseChildren off: the ancestor", [&] { btn->setMouseChildren(false); }, 15, 15, "btn"},
        {"mouse-disabled passes through",
         [&] {
             // Undoes the case before. With label out of the running, (15, 15) falls on the fill
             // of btn right below it.
             btn->setMouseChildren(true);
             label->setMouseEnabled(false);
         },
         15, 15, "btn"},
        {"hidden is skipped", [&] { btn->setVisible(false); }, 15, 15, "back"},
        {"nested mouseChildren off wins at the top",
         [&] {
             // Both earlier changes are reversed, so btn and label could be hit again and only the
             // flag on back explains the result.
             btn->setVisible(true);
             label->setMouseEnabled(true);
             back->setMouseChildren(false);
         },
         15, 15, "back"},
    };
    for (const auto& c : cases) {
        c.setup();
        EXPECT_EQ(nameAt(c.x, c.y), c.expect) << c.what;
    }
}

TEST_F(Display, PressAndClickGoToTheTargetAndBubble) {
    auto log = make<Recorder>();
    auto back = box("back", 0, 0, 200, 200);
    auto btn = box("btn", 10, 10, 50, 50);
    back->addChild(btn);
    stage().addChild(back);
    // Only back listens although the press at (20, 20) lands on btn, so those events have to
    // bubble to be logged. The recorder names the object that is listening, not the target.
    for (const char* t : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK})
        back->addEventListener(t, log.get(), &Recorder::typeAt);
    stage().pointerDown(20, 20);
    stage().pointerUp(20, 20);
    stage().pointerDown(20, 20);
    // This point is outside btn but still over back, so mouseUp is logged. The common ancestor
    // gets no click, because press and release had different targets.
    stage().pointerUp(150, 150);  // released elsewhere: no click
    EXPECT_EQ(log->lines, (std::vector<std::string>{"mouseDown:back", "mouseUp:back", "click:back", "mouseDown:back",
                                                    "mouseUp:back"}));
}

TEST_F(Display, DragFollowsThePointerInsideItsBounds) {
    auto s = box("s", 100, 100, 20, 20);
    stage().addChild(s);
    stage().pointerDown(105, 105);
    // With false the sprite keeps its distance to the pointer, here 5 each way from the press at
    // (105, 105). The move to (205, 135) therefore puts it at (200, 130).
    s->startDrag(false, Rectangle{0, 0, 300, 150});
    stage().pointerMove(205, 135);
    EXPECT_EQ(s->x(), 200);
    EXPECT_EQ(s->y(), 130);
    // The rectangle limits the sprite's x and y, not its far edges: x stops at 300 although the
    // sprite is 20 wide, and y stops at 150.
    stage().pointerMove(900, 900);
    EXPECT_EQ(s->x(), 300);
    EXPECT_EQ(s->y(), 150);
    s->stopDrag();
    stage().pointerMove(10, 10);
    EXPECT_EQ(s->x(), 300);
    // With true the distance to the pointer is dropped, and the sprite's own origin follows the
    // pointer exactly.
    s->startDrag(true);
    stage().pointerMove(40, 50);
    EXPECT_EQ(s->x(), 40);
    EXPECT_EQ(s->y(), 50);
    s->stopDrag();
}

TEST_F(Display, AScrollRectOffsetsClipsAndSizesItsSubtree) {
    // win at (100, 50) shows the part (20, 10)-(70, 50) of its own space: bg covers it all,
    // btn sits at (30, 15) inside, so on the stage at (110, 55).
    auto win = make<Sprite>();
    win->setName("win");
    win->setX(100);
    win->setY(50);
    auto bg = box("bg", 0, 0, 200, 200);
    auto btn = box("btn", 30, 15, 10, 10);
    win->addChild(bg);
    win->addChild(btn);
    stage().addChild(win);
    // The rectangle's corner (20, 10) is placed at win's own position, so the content shifts by
    // (-20, -10) and is cut to 50 by 40.
    win->setScrollRect(Rectangle{20, 10, 50, 40});

    Point p = btn->localToGlobal({0, 0});
    EXPECT_EQ(p, (Point{110, 55}));
    EXPECT_EQ(btn->globalToLocal({110, 55}), (Point{0, 0}));
    // The bounds are those of the rectangle, not of the 200 by 200 content behind it; width and
    // height follow from the same rule.
    EXPECT_EQ(win->getBounds(&stage()), (Rectangle{100, 50, 50, 40}));
    EXPECT_EQ(win->width(), 50);
    EXPECT_EQ(win->height(), 40);
    // The shift applies but the cut does not: 100 - 20 = 80 and 50 - 10 = 40, at the full size of
    // bg.
    EXPECT_EQ(bg->getBounds(&stage()), (Rectangle{80, 40, 200, 200})) << "children keep their own bounds";

    auto nameAt = [&](double x, double y) {
        DisplayObject* t = stage().targetAt(x, y);
        return t ? t->name() : std::string("(none)");
    };
    struct Case {
        double x, y;
        const char* target;
        bool hit;
    };
    // The window spans 100 to 150 across and 50 to 90 down, while bg reaches from (80, 40) to
    // (280, 240). The three misses are all over bg, so only the clipping can reject them.
    const Case cases[] = {
        {112, 57, "btn", true},      // the button, moved by the rectangle
        {140, 60, "bg", true},       // inside the window
        {160, 60, "(none)", false},  // bg is there, but right of the window
        {120, 95, "(none)", false},  // below it
        {95, 60, "(none)", false},   // left of it
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nameAt(c.x, c.y), c.target) << c.x << "," << c.y;
        EXPECT_EQ(win->hitTestPoint(c.x, c.y, true), c.hit) << c.x << "," << c.y;
    }

    // Without a rectangle the shift and the cut both go: btn is back at 100 + 30 and 50 + 15,
    // (160, 60) reaches bg, and the width is that of the content again.
    win->setScrollRect(std::nullopt);
    EXPECT_EQ(btn->localToGlobal({0, 0}), (Point{130, 65}));
    EXPECT_EQ(nameAt(160, 60), "bg");
    EXPECT_EQ(win->width(), 200);
}

namespace {

// Fills one container child by child and another in a single call, then compares the two orders,
// so the batch call is held to the behaviour of the single one.
TEST_F(Display, AddingSeveralAtOnceGivesTheOrderOfAddingEachInTurn) {
    auto named = [](const char* n) {
        auto s = make<Sprite>();
        s->setName(n);
        return s;
    };
    auto order = [](const DisplayObjectContainer& c) {
        std::string s;
        for (const auto& k : c.children()) s += k->name();
        return s;
    };
    auto one = make<Sprite>(), many = make<Sprite>();
    for (const char* n : {"a", "b"}) {
        one->addChild(named(n));
        many->addChild(named(n));
    }
    auto elsewhere = make<Sprite>();
    // This child starts under another parent, so the batch also has to move a child and not just
    // insert new ones.
    auto moved = named("m");
    elsewhere->addChild(moved);
    std::vector<Ref<DisplayObject>> kids = {named("x"), named("y"), moved};
    // The index grows with i so that each child lands behind the one before: 1, 2 and 3 between a
    // and b. New sprites with the same names are used because kids must stay free for the other
    // container.
    for (std::size_t i = 0; i < kids.size(); ++i)
        one->addChildAt(i < 2 ? named(i ? "y" : "x") : named("m"), 1 + int(i));
    many->addChildrenAt(kids, 1);
    EXPECT_EQ(order(*many), order(*one));
    EXPECT_EQ(order(*many), "axymb");
    EXPECT_EQ(moved->parent(), many.get());
    EXPECT_EQ(elsewhere->numChildren(), 0);
    // What cannot be added is left out, the rest still goes in.
    many->addChildrenAt({nullptr, many, named("z")}, 99);
    // The null and the container itself leave no gap, and index 99 is taken as the end, so z
    // simply follows b.
    EXPECT_EQ(order(*many), "axymbz");
    EXPECT_TRUE(traced("addChild: null child"));
    EXPECT_TRUE(traced("addChild: a container cannot hold itself or an ancestor"));
}

}  // namespace
