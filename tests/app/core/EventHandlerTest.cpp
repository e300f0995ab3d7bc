/*
 * Exercises EventHandler's ledger of listeners through real sprites. A test adds listeners with
 * addEvent or addEvents, presses a sprite or runs frames, then reads the counters in Listener, the
 * trace output or the ledger's size. The ledger is reached through static calls and is shared by
 * the tests, so the fixture empties it after each one. Tweens, delayed calls and timelines appear
 * here as well because removeAllEvents stops them along with the listeners.
 */
#include <gtest/gtest.h>

#include "app/core/EventHandler.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "platform/tween/Tween.h"
#include "support/Pointer.h"
#include "support/TestRuntime.h"

using testing_support::press;

using namespace platform;
using app::EventHandler;

namespace {
// Each handler has its own counter except selfRemoving, which shares a with onA, so a test can
// tell which of two competing handlers ran.
struct Listener : Object {
    int a = 0, b = 0, done = 0;
    void onA(Event&) { ++a; }
    void onB(Event&) { ++b; }
    void finished() { ++done; }
    // Takes its own entry out while the event is still being dispatched. The binding is built
    // afresh here, so removal has to match it by object and method. watched must be set before the
    // first frame.
    void selfRemoving(Event&) {
        ++a;
        EventHandler::removeEvent(watched, Event::ENTER_FRAME, bind(this, &Listener::selfRemoving));
    }
    EventDispatcher* watched = nullptr;
};

class EventHandlerTest : public testing_support::TestRuntime {
protected:
    // The ledger is cleared while the runtime still exists; the base teardown comes last.
    void TearDown() override {
        EventHandler::removeAllEvents();
        TestRuntime::TearDown();
    }
};
}  // namespace

TEST_F(EventHandlerTest, RefusesASecondListenerOfATypeWithItsTraceLine) {
    auto btn = make<Sprite>();
    btn->setName("next_btn");
    auto l = make<Listener>();
    EventHandler::addEvent(btn.get(), MouseEvent::MOUSE_DOWN, bind(l.get(), &Listener::onA));
    // Refused although the method differs: an object takes one listener per event type through
    // addEvent, and the first one stays.
    EventHandler::addEvent(btn.get(), MouseEvent::MOUSE_DOWN, bind(l.get(), &Listener::onB));
    EXPECT_TRUE(traced("EventHandler Error: mouseDown already exists for next_btn"));
    press(*btn);
    EXPECT_EQ(l->a, 1);
    EXPECT_EQ(l->b, 0);
    // Taking onA's entry out frees the type, so the same onB that was refused above is now
    // accepted, and the second press raises b only.
    EventHandler::removeEvent(btn.get(), MouseEvent::MOUSE_DOWN, bind(l.get(), &Listener::onA));
    EventHandler::addEvent(btn.get(), MouseEvent::MOUSE_DOWN, bind(l.get(), &Listener::onB));
    press(*btn);
    EXPECT_EQ(l->a, 1);
    EXPECT_EQ(l->b, 1);
}

TEST_F(EventHandlerTest, DirectListenersBlockTheLedgerAndSurviveItsClearing) {
    auto btn = make<Sprite>();  // no name: logged as null
    auto l = make<Listener>();
    // Added on the sprite itself, so the ledger holds no entry for it. The addEvent below is
    // refused all the same, even though this listener is for the capture phase and the new one is
    // not.
    btn->addEventListener(MouseEvent::MOUSE_DOWN, bind(l.get(), &Listener::onA), true);  // capture phase
    EventHandler::addEvent(btn.get(), MouseEvent::MOUSE_DOWN, bind(l.get(), &Listener::onB));
    EXPECT_TRUE(traced("EventHandler Error: mouseDown already exists for null"));
    EventHandler::removeAllEvents();
    EXPECT_TRUE(btn->hasEventListener(MouseEvent::MOUSE_DOWN));
}

TEST_F(EventHandlerTest, RemovalNeedsTheSameCaptureFlagAndType) {
    auto btn = make<Sprite>();
    auto l = make<Listener>();
    EventHandler::addEvent(btn.get(), MouseEvent::MOUSE_DOWN, bind(l.get(), &Listener::onA));
    EventHandler::addEvent(btn.get(), MouseEvent::MOUSE_UP, bind(l.get(), &Listener::onA));
    EventHandler::removeEvent(btn.get(), MouseEvent::MOUSE_DOWN, bind(l.get(), &Listener::onA), true);
    EXPECT_TRUE(btn->hasEventListener(MouseEvent::MOUSE_DOWN)) << "other capture flag: no match";
    EventHandler::removeEvent(btn.get(), MouseEvent::MOUSE_DOWN, bind(l.get(), &Listener::onA));
    EXPECT_FALSE(btn->hasEventListener(MouseEvent::MOUSE_DOWN));
    EXPECT_TRUE(btn->hasEventListener(MouseEvent::MOUSE_UP));
    // The one entry left reads as name, colon, type, with null for the unnamed sprite.
    EXPECT_EQ(EventHandler::getAllEvents(), std::vector<std::string>{"null: mouseUp"});
}

TEST_F(EventHandlerTest, AddEventsRefusesOnlyTheObjectThatAlreadyListens) {
    auto on = make<Sprite>(), off = make<Sprite>();
    on->setName("speakerOn_btn");
    off->setName("speakerOff_btn");
    auto l = make<Listener>();
    // off is occupied before the group call, so that call succeeds for one object and is refused
    // for the other. The size is then 1: on's new entry counts, off's direct listener does not.
    off->addEventListener(MouseEvent::MOUSE_DOWN, bind(l.get(), &Listener::onB));
    EventHandler::addEvents({on.get(), off.get()}, MouseEvent::MOUSE_DOWN, bind(l.get(), &Listener::onA));
    EXPECT_TRUE(traced("already exists for speakerOff_btn"));
    EXPECT_FALSE(traced("already exists for speakerOn_btn"));
    EXPECT_EQ(EventHandler::size(), 1u);
}

TEST_F(EventHandlerTest, ClearingCancelsDelayedCallsAndFreezesTweens) {
    auto clip = make<Sprite>();
    auto l = make<Listener>();
    Tween::delayedCall(0.5, bind(l.get(), &Listener::finished));
    Tween::to(clip.get(), 1.0, {.x = 100, .onComplete = bind(l.get(), &Listener::finished)});
    // Stops one frame short of 500 ms: the delayed call is still pending and the tween is under
    // way, so clearing has something to cancel in both.
    rt().advance(500 - rt().frameMs());
    double frozenAt = clip->x();
    EXPECT_GT(frozenAt, 0);
    EventHandler::removeAllEvents();
    rt().advance(2000);
    // Both the delayed call and the tween's onComplete would raise done, so 0 shows that neither
    // ran.
    EXPECT_EQ(l->done, 0);
    EXPECT_EQ(clip->x(), frozenAt);
}

TEST_F(EventHandlerTest, AFrameWatcherMayRemoveItselfAndTimelinesAreStopped) {
    auto clip = make<Sprite>();
    auto l = make<Listener>();
    l->watched = clip.get();
    EventHandler::addEvent(clip.get(), Event::ENTER_FRAME, bind(l.get(), &Listener::selfRemoving));
    // Three frames but one call: the removal made in the first frame holds for the next two.
    rt().runFrames(3);
    EXPECT_EQ(l->a, 1);
    EXPECT_EQ(EventHandler::size(), 0u);

    auto tl = TweenTimeline::create();
    tl->append(Tween::to(clip.get(), 1.0, {.y = 50}));
    EventHandler::addTimeline(tl);
    // Called before the timeline has run a frame, so y is still 0 after 2 s, twice the tween's
    // length, and the timeline has lost its child.
    EventHandler::removeAllEvents();
    rt().advance(2000);
    EXPECT_EQ(clip->y(), 0);
    EXPECT_EQ(tl->size(), 0u);
}

TEST_F(EventHandlerTest, RemovalFindsItsEntryAmongManyAndSkipsOnesLeftByDeadObjects) {
    auto l = make<Listener>();
    std::vector<Ref<Sprite>> words;
    for (int i = 0; i < 500; ++i) {
        words.push_back(make<Sprite>());
        EventHandler::addEvent(words.back().get(), MouseEvent::MOUSE_DOWN, bind(l.get(), &Listener::onA));
    }
    // Removed in another order than added; the rest stay listed in their order.
    for (int i = 499; i >= 0; i -= 2)
        EventHandler::removeEvent(words[i].get(), MouseEvent::MOUSE_DOWN, bind(l.get(), &Listener::onA));
    // The loop took out the odd indexes from 499 down to 1, which is 250 of the 500, so 498 must
    // still listen.
    EXPECT_EQ(EventHandler::size(), 250u);
    EXPECT_FALSE(words[499]->hasEventListener(MouseEvent::MOUSE_DOWN));
    EXPECT_TRUE(words[498]->hasEventListener(MouseEvent::MOUSE_DOWN));
    // An object that died while listed leaves an entry nobody else may take for its own.
    words[0] = nullptr;
    // A new sprite may be given the memory of the dead one. Matching entries by address alone
    // could then refuse its listener or remove the wrong entry.
    auto fresh = make<Sprite>();
    EventHandler::addEvent(fresh.get(), MouseEvent::MOUSE_DOWN, bind(l.get(), &Listener::onB));
    EventHandler::removeEvent(fresh.get(), MouseEvent::MOUSE_DOWN, bind(l.get(), &Listener::onB));
    EXPECT_FALSE(fresh->hasEventListener(MouseEvent::MOUSE_DOWN));
    // No type is given here. The entry of the dead words[0] is still counted: 250 after fresh has
    // come and gone, less these two, gives 248.
    EventHandler::removeEvents({words[2].get(), words[4].get()});
    EXPECT_EQ(EventHandler::size(), 248u);
    EventHandler::removeAllEvents();
    EXPECT_EQ(EventHandler::size(), 0u);
    EXPECT_FALSE(words[498]->hasEventListener(MouseEvent::MOUSE_DOWN));
}
