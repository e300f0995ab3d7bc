// Which object a press reaches, for the window's pointer input (screen pixels mapped through
// the letterbox into stage coordinates, then routed by the stage).
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "platform/render/StageView.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {

// Fixture whose buttons note in log the presses aimed at them, so a test can compare what the
// stage dispatched with what targetAt answers for the same point.
class PointerTargetTest : public testing_support::TestRuntime {
protected:
    // A named sprite with a 100 x 100 fill at (x, y), recording the presses it is the target of.
    Ref<Sprite> button(const std::string& name, double x, double y, double fillAlpha = 1) {
        auto s = make<Sprite>();
        s->setName(name);
        s->graphics().beginFill(0x336699, fillAlpha);
        s->graphics().drawRect(0, 0, 100, 100);
        s->graphics().endFill();
        s->setX(x);
        s->setY(y);
        // A press on a child also reaches this listener as it bubbles up. Comparing target with
        // currentTarget leaves it out, so log names a button only when the button itself was hit.
        s->addEventListener(MouseEvent::MOUSE_DOWN, BoundMethod::fromFunction([this, name](Event* e) {
                                if (e->target() == e->currentTarget()) log += name + ";";
                            }));
        return s;
    }
    // Sends a full press and release, then asks targetAt separately, so log and the returned name
    // come from two paths through the stage. An object without a name reads as "?", and no object
    // at all as "stage".
    std::string pressAt(double x, double y) {
        log.clear();
        stage().pointerDown(x, y);
        stage().pointerUp(x, y);
        DisplayObject* t = stage().targetAt(x, y);
        return t ? (t->name().empty() ? std::string("?") : t->name()) : "stage";
    }
    std::string log;
};

// A sprite named "child" with a 100 x 100 fill, added to the parent.
Sprite& filledChild(Sprite& parent) {
    // The parent keeps the sprite alive after c goes out of scope, so the returned reference is
    // good only while the sprite stays its child.
    auto c = make<Sprite>();
    c->setName("child");
    c->graphics().beginFill(0);
    c->graphics().drawRect(0, 0, 100, 100);
    parent.addChild(c);
    return *c;
}

// setup changes the two overlapping buttons after both are on the stage; target is what pressAt
// should then return.
struct Case {
    const char* what;
    std::function<void(Sprite& bottom, Sprite& top)> setup;
    const char* target;
};

TEST_F(PointerTargetTest, TableOfCases) {
    const Case cases[] = {
        {"topmost wins", [](Sprite&, Sprite&) {}, "top"},
        {"hidden is skipped", [](Sprite&, Sprite& t) { t.setVisible(false); }, "bottom"},
        {"mouse-disabled passes through", [](Sprite&, Sprite& t) { t.setMouseEnabled(false); }, "bottom"},
        {"alpha-0 object still catches", [](Sprite&, Sprite& t) { t.setAlpha(0); }, "top"},
        {"both off: the stage",
         [](Sprite& b, Sprite& t) {
             b.setVisible(false);
             t.setMouseEnabled(false);
         },
         "stage"},
        {"a child of the top wins over it", [](Sprite&, Sprite& t) { filledChild(t); }, "child"},
        {"mouseChildren off: the container takes its child's press",
         [](Sprite&, Sprite& t) {
             filledChild(t);
             t.setMouseChildren(false);
         },
         "top"},
        {"mouse-disabled container: its child still catches",
         [](Sprite&, Sprite& t) {
             filledChild(t);
             t.setMouseEnabled(false);
         },
         "child"},
        {"a shape inside the top is caught by the top",
         [](Sprite&, Sprite& t) {
             // With top's own fill gone, only the shape can be hit here, so the press can reach
             // top only through it.
             t.graphics().clear();
             auto sh = make<Shape>();
             sh->graphics().beginFill(0);
             sh->graphics().drawRect(0, 0, 100, 100);
             t.addChild(sh);
         },
         "top"},
        {"a hidden child does not catch for its parent",
         [](Sprite&, Sprite& t) {
             t.graphics().clear();
             filledChild(t).setVisible(false);
         },
         "bottom"},
        {"a shape straight on the stage hides what is below it",
         [](Sprite& b, Sprite&) {
             // b is already on the stage when setup runs, so b.stage() is usable. The shape lies
             // above both buttons and has no sprite around it to take the press.
             auto sh = make<Shape>();
             sh->graphics().beginFill(0, 0.2);
             sh->graphics().drawRect(0, 0, 1024, 768);
             b.stage()->addChild(sh);
         },
         "stage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one stage, so the objects of the case before must go first.
        stage().removeChildren();
        auto bottom = button("bottom", 0, 0);
        auto top = button("top", 50, 50, 0);  // an alpha-0 fill: invisible, but it catches
        stage().addChild(bottom);
        stage().addChild(top);
        c.setup(*bottom, *top);
        // (75, 75) lies in both squares: bottom covers 0 to 100 and top 50 to 150 on each axis.
        EXPECT_EQ(pressAt(75, 75), c.target);
        // Only bottom and top have a listener that writes to log.
        if (std::string(c.target) == "top" || std::string(c.target) == "bottom") {
            EXPECT_EQ(log, std::string(c.target) + ";");
        }
    }
}

TEST_F(PointerTargetTest, ScreenPixelsThroughTheLetterbox) {
    // 1600 x 900 window: scale 900/768, stage 1200 px wide, 200 px of room left and right.
    StageView v(1600, 900);
    auto b = button("b", 512, 384);
    stage().addChild(b);
    // 200 + 560 * 1.171875 = 856.25 and 450 + 40 * 1.171875 = 496.875; toStage has to undo both
    // steps and give (560, 424), which is (48, 40) inside b.
    Point p = v.toStage(200 + 560 * v.scale(), 450 + 40 * v.scale());
    EXPECT_NEAR(p.x, 560, 1e-9);
    EXPECT_NEAR(p.y, 424, 1e-9);
    EXPECT_EQ(pressAt(p.x, p.y), "b");
    Point room = v.toStage(100, 450);  // in the room at the left: outside the stage
    EXPECT_LT(room.x, 0);
    EXPECT_EQ(pressAt(room.x, room.y), "stage");
}

TEST_F(PointerTargetTest, ClickNeedsPressAndReleaseOnTheSameObject) {
    auto a = button("a", 0, 0);
    auto b = button("b", 200, 0);
    stage().addChild(a);
    stage().addChild(b);
    int clicks = 0;
    a->addEventListener(MouseEvent::CLICK, BoundMethod::fromFunction([&](Event*) { ++clicks; }));
    stage().pointerDown(10, 10);
    stage().pointerUp(10, 10);
    EXPECT_EQ(clicks, 1);
    stage().pointerDown(10, 10);
    // x 210 is 10 px inside b, so the release does land on an object, just not on the pressed one.
    stage().pointerUp(210, 10);  // released elsewhere
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTargetTest, OverOutAndHandCursor) {
    auto a = button("a", 0, 0);
    a->setButtonMode(true);
    stage().addChild(a);
    std::string seen;
    a->addEventListener(MouseEvent::ROLL_OVER, BoundMethod::fromFunction([&](Event*) { seen += "over;"; }));
    a->addEventListener(MouseEvent::ROLL_OUT, BoundMethod::fromFunction([&](Event*) { seen += "out;"; }));
    stage().pointerMove(10, 10);
    EXPECT_TRUE(stage().wantsHandCursor());
    // (500, 500) is outside a, so this one move has to send the roll-out and drop the hand cursor.
    stage().pointerMove(500, 500);
    EXPECT_FALSE(stage().wantsHandCursor());
    EXPECT_EQ(seen, "over;out;");
}

}  // namespace
