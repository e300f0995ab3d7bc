/*
 * Checks a scrolling viewport: how it limits its position, swaps its source, follows a drag and
 * hides what lies outside it from the pointer. The position is the distance scrolled down, so the
 * content's y is its negative, and the largest position is the source height less the viewport
 * height, or 0 if the source is shorter. Pointer events are given in stage coordinates, which is
 * why the hit tests add the pane's own offset of 42 and 34.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "platform/ui/ScrollPane.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {

// The helper's pane is 940 wide and its block 900, which leaves a strip at the right with no
// source under it; the drag test presses there.
class ScrollPaneTest : public testing_support::TestRuntime {
protected:
    // A text-like block of the given height.
    Ref<Sprite> block(double w, double h) {
        auto s = make<Sprite>();
        s->graphics().beginFill(0x000000);
        s->graphics().drawRect(0, 0, w, h);
        s->graphics().endFill();
        return s;
    }
    // The terms pane of the offline windows: 940 x 700, drag scrolling.
    Ref<ScrollPane> termsPane(double contentHeight) {
        auto pane = make<ScrollPane>();
        pane->setSize(940, 700);
        pane->setSource(block(900, contentHeight));
        pane->setScrollDrag(true);
        pane->setX(42);
        pane->setY(34);
        stage().addChild(pane);
        return pane;
    }
};

}  // namespace

// With 2000 of content in a viewport of 700, the range is 0 to 1300. Requests outside it are
// clamped, and one that is not a number leaves 1300, the position held just before it.
TEST_F(ScrollPaneTest, PositionStaysWithinTheSourceAndThePaneMeasuresAsItsViewport) {
    auto pane = make<ScrollPane>();
    pane->setSize(940, 700);
    auto text = block(900, 2000);
    pane->setSource(text);
    EXPECT_EQ(text->parent(), pane->content());
    EXPECT_EQ(pane->maxVerticalScrollPosition(), 1300);
    EXPECT_EQ(pane->width(), 940);
    EXPECT_EQ(pane->height(), 700) << "the tall source does not make the pane taller";

    struct Case {
        double asked, held;
    } cases[] = {{250, 250}, {5000, 1300}, {-10, 0}, {1300, 1300}, {NAN, 1300}, {INFINITY, 1300}};
    for (const auto& c : cases) {
        pane->setVerticalScrollPosition(c.asked);
        EXPECT_EQ(pane->verticalScrollPosition(), c.held) << c.asked;
        // For a held position of 0 this compares with -0.0, which equals 0 in floating point.
        EXPECT_EQ(pane->content()->y(), -c.held) << c.asked;
    }

    // The source grows; update() keeps the position and allows more.
    text->graphics().drawRect(0, 0, 900, 2500);
    pane->update();
    EXPECT_EQ(pane->maxVerticalScrollPosition(), 1800);
    EXPECT_EQ(pane->verticalScrollPosition(), 1300);
    // A smaller viewport never leaves the content scrolled past its end.
    pane->setSize(940, 3000);
    // The viewport is now taller than the 2500 of content, so the range shrinks to 0 and the old
    // position of 1300 has to be pulled back with it.
    EXPECT_EQ(pane->verticalScrollPosition(), 0);
    // A negative or not-a-number size becomes 0 instead of spoiling later arithmetic.
    pane->setSize(-5, NAN);
    EXPECT_EQ(pane->viewportWidth(), 0);
    EXPECT_EQ(pane->viewportHeight(), 0);
}

TEST_F(ScrollPaneTest, ShortOrMissingSourceDoesNotScroll) {
    auto pane = make<ScrollPane>();
    pane->setSize(940, 700);
    pane->setVerticalScrollPosition(50);
    EXPECT_EQ(pane->verticalScrollPosition(), 0);
    pane->setSource(block(900, 300));
    pane->setVerticalScrollPosition(50);
    EXPECT_EQ(pane->verticalScrollPosition(), 0);

    auto tall = block(900, 1000);
    Ref<DisplayObject> first(pane->source());  // held, so it can be looked at once it is out
    pane->setVerticalScrollPosition(100);
    pane->setSource(tall);
    EXPECT_EQ(first->parent(), nullptr) << "the old source leaves the pane";
    EXPECT_EQ(pane->content()->numChildren(), 1);
    pane->setVerticalScrollPosition(100);
    // Setting the source it already has counts as a new source too: the position returns to 0.
    pane->setSource(tall);
    EXPECT_EQ(pane->verticalScrollPosition(), 0) << "a new source starts at the top";
    pane->setSource(nullptr);
    EXPECT_EQ(pane->content()->numChildren(), 0);
    EXPECT_EQ(pane->maxVerticalScrollPosition(), 0);
}

// During a drag the position is the one at the press plus the distance from the press point, not a
// running sum. That is why a move far past the end does no harm: the position is held at 1300, yet
// releasing at 450 gives 600 - 450 = 150.
TEST_F(ScrollPaneTest, DraggingTheContentScrollsItUntilRelease) {
    auto pane = termsPane(2000);
    // A press on an empty part of the viewport still reaches the pane (transparent skin).
    EXPECT_EQ(stage().targetAt(42 + 930, 34 + 10), pane.get());

    stage().pointerDown(500, 600);
    EXPECT_TRUE(pane->dragging());
    stage().pointerMove(500, 400);
    EXPECT_EQ(pane->verticalScrollPosition(), 200) << "content follows the finger up";
    stage().pointerMove(510, 500);
    EXPECT_EQ(pane->verticalScrollPosition(), 100);
    stage().pointerMove(500, -5000);
    EXPECT_EQ(pane->verticalScrollPosition(), 1300);
    stage().pointerUp(500, 450);
    EXPECT_FALSE(pane->dragging());
    EXPECT_EQ(pane->verticalScrollPosition(), 150) << "the release point counts";
    stage().pointerMove(500, 100);
    EXPECT_EQ(pane->verticalScrollPosition(), 150) << "released: moves do nothing";
    // The pane listens for moves on the stage only while dragging, so a finished drag must leave
    // no listener behind.
    EXPECT_FALSE(stage().hasEventListener(MouseEvent::MOUSE_MOVE));

    // A second drag starts from where the first one left off.
    stage().pointerDown(500, 300);
    stage().pointerMove(500, 350);
    // The first drag left the position at 150, and moving the pointer down by 50 takes it back to
    // 100.
    EXPECT_EQ(pane->verticalScrollPosition(), 100);
    stage().pointerUp(500, 350);
}

TEST_F(ScrollPaneTest, DragDistanceIsMeasuredInThePanesOwnScale) {
    auto pane = termsPane(2000);
    pane->setScale(0.5);
    stage().pointerDown(100, 300);
    stage().pointerMove(100, 200);
    // At half scale, 100 stage pixels cover 200 of the pane's own units, which keeps the content
    // under the pointer.
    EXPECT_EQ(pane->verticalScrollPosition(), 200);
    stage().pointerUp(100, 200);
}

TEST_F(ScrollPaneTest, NoDragScrollWhenOffAndDragEndsWhenThePaneLeavesTheStage) {
    auto pane = termsPane(2000);
    pane->setScrollDrag(false);
    stage().pointerDown(500, 600);
    stage().pointerMove(500, 400);
    EXPECT_EQ(pane->verticalScrollPosition(), 0);
    stage().pointerUp(500, 400);

    pane->setScrollDrag(true);
    stage().pointerDown(500, 600);
    // The pane is removed with the pointer still down, so no release will end the drag; leaving
    // the stage must do it and take the stage listener away. The local reference keeps the pane
    // alive for the checks after it.
    stage().removeChild(pane.get());
    EXPECT_FALSE(pane->dragging());
    EXPECT_FALSE(stage().hasEventListener(MouseEvent::MOUSE_MOVE));
    stage().pointerMove(500, 400);
    EXPECT_EQ(pane->verticalScrollPosition(), 0);
}

TEST_F(ScrollPaneTest, ContentScrolledOutOfTheViewportCannotBePressed) {
    // A button 800 down a 2000-tall source; the pane's viewport ends at 700.
    auto source = block(900, 2000);
    auto button = block(100, 50);
    button->setName("button");
    button->setY(800);
    source->addChild(button);
    auto pane = make<ScrollPane>();
    pane->setSize(940, 700);
    pane->setSource(source);
    pane->setX(42);
    pane->setY(34);
    stage().addChild(pane);
    auto nameAt = [&](double x, double y) {
        DisplayObject* t = stage().targetAt(x, y);
        return t ? t->name() : std::string("(none)");
    };
    // The button covers 800 to 850 in the source, so this point is on it, but 820 lies past the
    // viewport's end at 700 and nothing may be hit.
    EXPECT_EQ(nameAt(42 + 50, 34 + 820), "(none)") << "below the viewport";
    EXPECT_EQ(pane->height(), 700);
    pane->setVerticalScrollPosition(300);
    // Scrolled by 300, the button covers 500 to 550 of the viewport, so a press at 520 lands on
    // it.
    EXPECT_EQ(nameAt(42 + 50, 34 + 520), "button") << "scrolled into view";
    pane->setVerticalScrollPosition(1300);
    EXPECT_EQ(stage().targetAt(42 + 50, 34 + 10), source.get()) << "the button went out above";
    // Scrolled by 1300, the button covers -500 to -450 relative to the pane, so -480 would hit it
    // if the viewport's top edge did not cut it off.
    EXPECT_EQ(nameAt(42 + 50, 34 - 480), "(none)") << "where the button is now, above the viewport";
}
