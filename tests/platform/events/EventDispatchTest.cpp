/*
 * Sends events through a chain of three nodes on the stage, a holding b holding c, and compares
 * the logged calls with the expected order. The nodes write to one shared log, so the order
 * between nodes shows as well as the order within one. Handlers that change listeners or the tree
 * during a dispatch show what is fixed beforehand and what is still looked at live. Further tests
 * cover listener identity and lifetime, mouse events and the frame tick.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/events/MouseEvent.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {

// A node that logs every listener call as "<node>:<phase>:<tag>".
struct Node : Sprite {
    // Not owned: the vector has to outlive any node that may still log to it.
    std::vector<std::string>* log = nullptr;
    explicit Node(std::string n, std::vector<std::string>* l) : log(l) { setName(std::move(n)); }
    void record(const char* tag, Event& e) {
        // Indexed by the numeric value of the phase, so the order of these names must match the
        // order of the EventPhase values.
        const char* ph[] = {"none", "capture", "target", "bubble"};
        log->push_back(name() + ":" + ph[int(e.eventPhase())] + ":" + tag);
    }
    void onCapture(Event& e) { record("c", e); }
    void onBubble(Event& e) { record("b", e); }
    void first(Event& e) { record("first", e); }
    void second(Event& e) { record("second", e); }
    void high(Event& e) { record("high", e); }
    void removeSecond(Event& e) {
        record("removeSecond", e);
        removeEventListener("ping", this, &Node::second);
    }
    void addSecond(Event& e) {
        record("addSecond", e);
        addEventListener("ping", this, &Node::second);
    }
    // Removes itself from "ping" whatever event it was called for. Registered for another type it
    // stays in place, and the frame tick test depends on that.
    void once(Event& e) {
        record("once", e);
        removeEventListener("ping", this, &Node::once);
    }
    void stop(Event& e) {
        record("stop", e);
        e.stopPropagation();
    }
    void stopNow(Event& e) {
        record("stopNow", e);
        e.stopImmediatePropagation();
    }
    void clearAll(Event& e) {
        record("clearAll", e);
        removeAllEventListeners();
    }
    // Detaches the node while its own handler is running. If the tree held the last lasting
    // reference, the node must still survive until the dispatch is done with it.
    void leave(Event& e) {
        record("leave", e);
        if (parent()) parent()->removeChild(this);
    }
};

class Events : public testing_support::TestRuntime {
protected:
    // Leaves the chain stage, a, b, c. Most tests aim at c, so that a and b provide the capture
    // and bubble steps.
    void SetUp() override {
        TestRuntime::SetUp();
        a = make<Node>("a", &log);
        b = make<Node>("b", &log);
        c = make<Node>("c", &log);
        stage().addChild(a);
        a->addChild(b);
        b->addChild(c);
    }
    // The tag shows which listener ran and the middle part which phase it ran in. "c:target:b"
    // thus means node c, at the target, through onBubble, and has nothing to do with node b.
    void listenAll(const std::string& type) {
        for (Node* n : {a.get(), b.get(), c.get()}) {
            n->addEventListener(type, n, &Node::onCapture, true);
            n->addEventListener(type, n, &Node::onBubble);
        }
    }
    // Declared before the nodes so that it is destroyed after the references to them, since they
    // hold a bare pointer to it.
    std::vector<std::string> log;
    Ref<Node> a, b, c;
};

}  // namespace

TEST_F(Events, CaptureTargetAndBubblePhasesInOrder) {
    struct Case {
        bool bubbles;
        std::vector<std::string> expect;
    };
    const Case cases[] = {
        // c's own capture listener does not hear an event aimed at c.
        {true, {"a:capture:c", "b:capture:c", "c:target:b", "b:bubble:b", "a:bubble:b"}},
        {false, {"a:capture:c", "b:capture:c", "c:target:b"}},
    };
    // One registration serves both cases. An event that does not bubble still passes through the
    // capture phase of the ancestors.
    listenAll("ping");
    for (const auto& k : cases) {
        log.clear();
        Event e("ping", k.bubbles);
        c->dispatchEvent(e);
        EXPECT_EQ(log, k.expect) << "bubbles " << k.bubbles;
        EXPECT_EQ(e.target(), c.get());
        // The phase is reset once the dispatch is over, while the target stays readable.
        EXPECT_EQ(e.eventPhase(), EventPhase::None);
    }
}

TEST_F(Events, PriorityFirstThenOrderOfAdding) {
    c->addEventListener("ping", c.get(), &Node::first);
    c->addEventListener("ping", c.get(), &Node::high, false, 5);
    c->addEventListener("ping", c.get(), &Node::second);
    c->addEventListener("ping", c.get(), &Node::first);  // the same listener again: no duplicate
    Event e("ping");
    c->dispatchEvent(e);
    // high was added second but runs first through priority 5. Adding first again neither moved it
    // behind second nor raised the count.
    EXPECT_EQ(log, (std::vector<std::string>{"c:target:high", "c:target:first", "c:target:second"}));
    EXPECT_EQ(c->listenerCount("ping"), 3u);
}

// A listener added during a dispatch waits for the next one, but a removal counts at once, even
// for a listener that was due to run.
TEST_F(Events, ListenersAreSnapshottedPerNode) {
    struct Case {
        const char* name;
        void (Node::*first)(Event&);
        std::vector<std::string> expect;
    };
    const Case cases[] = {
        {"removing a later one stops it", &Node::removeSecond, {"c:target:removeSecond"}},
        {"an added one waits for the next dispatch", &Node::addSecond, {"c:target:addSecond"}},
        {"a listener may remove itself", &Node::once, {"c:target:once"}},
        {"clearing every listener", &Node::clearAll, {"c:target:clearAll"}},
    };
    for (const auto& k : cases) {
        // Starts each case from nothing; the adding case, for example, leaves second registered,
        // and it would run in the case after.
        c->removeAllEventListeners();
        log.clear();
        c->addEventListener("ping", BoundMethod::bind(c.get(), k.first));
        // Only the removal case needs something to remove. It is added after the first listener
        // with the same priority, so it would run next if it were not removed.
        if (k.first == &Node::removeSecond) c->addEventListener("ping", c.get(), &Node::second);
        Event e("ping");
        c->dispatchEvent(e);
        EXPECT_EQ(log, k.expect) << k.name;
    }
    // The second dispatch shows what the first one changed.
    c->removeAllEventListeners();
    c->addEventListener("ping", c.get(), &Node::once);
    log.clear();
    Event e1("ping"), e2("ping");
    c->dispatchEvent(e1);
    c->dispatchEvent(e2);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_FALSE(c->hasEventListener("ping"));
}

TEST_F(Events, HasEventListenerSeesBothPhasesAndRemovalNeedsTheSameFlag) {
    c->addEventListener("ping", c.get(), &Node::onCapture, true);
    EXPECT_TRUE(c->hasEventListener("ping"));
    c->removeEventListener("ping", c.get(), &Node::onCapture, false);  // wrong phase: not that entry
    EXPECT_TRUE(c->hasEventListener("ping"));
    c->removeEventListener("ping", c.get(), &Node::onBubble, true);  // other method: not that entry
    EXPECT_TRUE(c->hasEventListener("ping"));
    c->removeEventListener("ping", c.get(), &Node::onCapture, true);
    EXPECT_FALSE(c->hasEventListener("ping"));
    // The question is about the node's own listeners only. willTrigger below also looks at
    // ancestors: c has none left, but a has one.
    EXPECT_FALSE(a->hasEventListener("ping"));
    a->addEventListener("ping", a.get(), &Node::onBubble);
    EXPECT_TRUE(c->willTrigger("ping"));
}

// The stopper sits on b in the capture phase, with a second listener behind it on the same node.
// Only that second call tells the two ways of stopping apart; c is reached in neither case.
TEST_F(Events, StopPropagationFinishesTheNodeAndStopImmediatePropagationDoesNot) {
    struct Case {
        void (Node::*stopper)(Event&);
        std::vector<std::string> expect;
    };
    const Case cases[] = {
        {&Node::stop, {"a:capture:c", "b:capture:stop", "b:capture:second"}},
        {&Node::stopNow, {"a:capture:c", "b:capture:stopNow"}},
    };
    for (const auto& k : cases) {
        for (Node* n : {a.get(), b.get(), c.get()}) n->removeAllEventListeners();
        listenAll("ping");
        // Takes out the capture listener that listenAll gave b, so that b hears the stopper and
        // then second and nothing else in that phase.
        b->removeEventListener("ping", b.get(), &Node::onCapture, true);
        b->addEventListener("ping", BoundMethod::bind(b.get(), k.stopper), true);
        b->addEventListener("ping", b.get(), &Node::second, true);
        log.clear();
        Event e("ping", true);
        c->dispatchEvent(e);
        EXPECT_EQ(log, k.expect);
    }
    // Stopped while bubbling: ancestors above are skipped.
    for (Node* n : {a.get(), b.get(), c.get()}) n->removeAllEventListeners();
    c->addEventListener("ping", c.get(), &Node::stop);
    a->addEventListener("ping", a.get(), &Node::onBubble);
    log.clear();
    Event e("ping", true);
    c->dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"c:target:stop"}));
}

TEST_F(Events, AHandlerMayRemoveItsOwnNodeFromTheTree) {
    c->addEventListener("ping", c.get(), &Node::leave);
    a->addEventListener("ping", a.get(), &Node::onBubble);
    WeakRef<Node> weak(c.get());
    // Needed because c is null after the reset; the pointer is good as long as b holds the node or
    // the dispatch keeps it alive.
    Node* raw = c.get();
    c.reset();  // only the tree holds it now
    Event e("ping", true);
    raw->dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"c:target:leave", "a:bubble:b"})) << "the path was fixed at the start";
    // The dispatch lets go of the node when it ends, so nothing holds it any more.
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(b->numChildren(), 0);
}

TEST_F(Events, ListenersAreWeakAndIdentityIsObjectAndMethod) {
    struct Base : Object {
        int hits = 0;
        void onPing(Event&) { ++hits; }
    };
    struct Pad {
        virtual ~Pad() = default;
        int x = 0;
    };
    // With Pad in front, the Base part normally sits at another address than the whole object.
    // Comparing raw addresses would then take the two bindings below for different listeners.
    struct Derived : Pad, Base {};
    auto d = make<Derived>();
    c->addEventListener("ping", bind(static_cast<Base*>(d.get()), &Base::onPing));
    c->removeEventListener("ping", bind(d.get(), &Base::onPing));  // through the derived pointer: same entry
    EXPECT_FALSE(c->hasEventListener("ping"));

    auto gone = make<Derived>();
    c->addEventListener("ping", bind(gone.get(), &Base::onPing));
    // The binding does not keep its object alive, so this destroys it while the entry is still
    // registered.
    gone.reset();
    Event e("ping");
    c->dispatchEvent(e);  // a listener whose object died does nothing
    EXPECT_FALSE(c->hasEventListener("ping")) << "nor does it count as listening";

    int lambdaHits = 0;
    auto l1 = BoundMethod::fromFunction([&] { ++lambdaHits; });
    auto l2 = BoundMethod::fromFunction([&] { ++lambdaHits; });
    EXPECT_FALSE(l1 == l2) << "a lambda has a token, not identity";
    c->addEventListener("ping", l1);
    // Two lambdas with the same body do not compare equal, so this removes nothing and the single
    // hit comes from l1.
    c->removeEventListener("ping", l2);
    Event e2("ping");
    c->dispatchEvent(e2);
    EXPECT_EQ(lambdaHits, 1);
}

TEST_F(Events, ACodePressReachesHiddenAndDisabledObjectsAndBubbles) {
    c->setVisible(false);
    c->setMouseEnabled(false);
    b->setMouseChildren(false);
    c->addEventListener(MouseEvent::MOUSE_DOWN, c.get(), &Node::first);
    a->addEventListener(MouseEvent::MOUSE_DOWN, a.get(), &Node::onBubble);
    MouseEvent press(MouseEvent::MOUSE_DOWN);
    // Visibility and the mouse flags decide what the pointer can find. A direct dispatch names its
    // target itself, so they do not matter here.
    c->dispatchEvent(press);
    EXPECT_EQ(log, (std::vector<std::string>{"c:target:first", "a:bubble:b"}));
}

TEST_F(Events, MouseEventsCarryLocalCoordinatesForEachCurrentTarget) {
    a->setX(100);
    b->setX(10);
    b->setScale(2);
    struct Probe : Object {
        std::vector<Point> seen;
        // The coordinates are read during the call because they depend on the node whose listener
        // is running.
        void on(MouseEvent& e) { seen.push_back({e.localX(), e.localY()}); }
    };
    auto p = make<Probe>();
    c->addEventListener(MouseEvent::CLICK, p.get(), &Probe::on);
    a->addEventListener(MouseEvent::CLICK, p.get(), &Probe::on);
    // The point (130, 40) is on the stage. c starts at 100 + 10 with scale 2, so it sees (20 / 2,
    // 40 / 2) = (10, 20); a is only shifted by 100 and sees (30, 40).
    MouseEvent e(MouseEvent::CLICK, true, 130, 40);
    c->dispatchEvent(e);
    ASSERT_EQ(p->seen.size(), 2u);
    EXPECT_EQ(p->seen[0], (Point{10, 20}));
    EXPECT_EQ(p->seen[1], (Point{30, 40}));
}

TEST_F(Events, TheTickReachesEveryListenerOnOrOffTheStage) {
    auto off = make<Node>("off", &log);
    off->addEventListener(Event::ENTER_FRAME, off.get(), &Node::first);
    c->addEventListener(Event::ENTER_FRAME, c.get(), &Node::once);  // removes a "ping" listener only
    c->addEventListener(Event::ENTER_FRAME, c.get(), &Node::first);
    rt().runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"off:target:first", "c:target:once", "c:target:first"}));
    log.clear();
    a->addEventListener(Event::ENTER_FRAME, a.get(), &Node::onBubble);
    rt().runFrames(1);
    // Counted instead of compared as a whole, because off and c still listen and log their own
    // lines in this frame.
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:target:b"), 1) << "the tick does not bubble";
}
