/*
 * Drives clips through whole runtime frames and through direct seeks, and checks the frame, the
 * children, the scripts and the sounds that result. A timeline holds the shared authored data,
 * while each clip keeps its own playhead and builds children from the timeline's factories. A seek
 * does its work before it returns; a running clip moves when runFrames steps the stage, with frame
 * listeners called before frame scripts. Many frame counts rest on one rule: a new clip spends its
 * first frame on the stage showing frame 1, so runFrames(3) leaves it on frame 3.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/Stage.h"
#include "platform/events/Event.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/TimelineSoundHook.h"
#include "support/Recorder.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {

// Gives a factory, not a sprite: each call makes a separate object, which lets the tests tell a
// kept child from one that was placed again.
std::function<Ref<DisplayObject>()> sprite() {
    return [] { return Ref<DisplayObject>(make<Sprite>()); };
}

// Ten frames, labels on 3, 6 and 9.
std::shared_ptr<Timeline> labelled() {
    auto t = std::make_shared<Timeline>();
    t->frames(10).label("intro", 3).label("mid", 6).label("end", 9);
    return t;
}

class Timeline_ : public testing_support::TestRuntime {
protected:
    // The clip has its frame 1 children when this returns, without running a frame. Its name
    // matters too: the trace lines about unknown labels end in "clip".
    Ref<MovieClip> onStage(std::shared_ptr<const Timeline> t) {
        auto mc = make<MovieClip>(std::move(t));
        mc->setName("clip");
        stage().addChild(mc);
        return mc;
    }
};

using testing_support::Recorder;

}  // namespace

TEST_F(Timeline_, LabelsReadTheCurrentOrLastEarlierLabel) {
    auto mc = onStage(labelled());
    struct Case {
        int frame;
        const char* label;
        const char* frameLabel;
    };
    const Case cases[] = {{1, "", ""},    {3, "intro", "intro"}, {4, "intro", ""}, {6, "mid", "mid"},
                          {8, "mid", ""}, {9, "end", "end"},     {10, "end", ""}};
    // On frame 8 currentLabel still gives "mid" from frame 6, while currentFrameLabel is empty
    // because no label sits on 8 itself. Before the first label both are empty strings.
    for (const auto& c : cases) {
        mc->gotoAndStop(c.frame);
        EXPECT_EQ(mc->currentLabel(), c.label) << "frame " << c.frame;
        EXPECT_EQ(mc->currentFrameLabel(), c.frameLabel) << "frame " << c.frame;
    }
    auto labels = mc->currentLabels();
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[1], (FrameLabel{"mid", 6}));
    EXPECT_EQ(mc->frameOfLabel("end"), 9);
    // Frames are numbered from 1, so 0 can stand for a label that does not exist.
    EXPECT_EQ(mc->frameOfLabel("nope"), 0);
    EXPECT_EQ(mc->totalFrames(), 10);
    EXPECT_EQ(mc->framesLoaded(), 10);
}

TEST_F(Timeline_, SeeksClampNumbersAndIgnoreUnknownLabels) {
    auto mc = onStage(labelled());
    struct Case {
        int from;
        int to;
        int expect;
    };
    const Case numbers[] = {{5, 0, 1}, {5, -3, 1}, {1, 7, 7}, {1, 99, 10}, {4, 10, 10}};
    for (const auto& c : numbers) {
        mc->gotoAndStop(c.from);
        mc->gotoAndStop(c.to);
        EXPECT_EQ(mc->currentFrame(), c.expect) << c.from << " -> " << c.to;
        EXPECT_FALSE(mc->isPlaying());
    }
    mc->gotoAndPlay("mid");
    EXPECT_EQ(mc->currentFrame(), 6);
    EXPECT_TRUE(mc->isPlaying());
    // The clip is playing at this point, so a seek that stopped it before looking up the label
    // would be noticed.
    mc->gotoAndStop("missing");
    EXPECT_EQ(mc->currentFrame(), 6);
    EXPECT_TRUE(mc->isPlaying()) << "an unknown label changes nothing";
    EXPECT_TRUE(traced("gotoAndStop: frame label \"missing\" not found in clip"));
    mc->gotoAndPlay("Mid");  // labels are case-sensitive
    EXPECT_EQ(mc->currentFrame(), 6);
    EXPECT_TRUE(traced("gotoAndPlay: frame label \"Mid\" not found in clip"));
}

TEST_F(Timeline_, NextAndPrevFrameClampAndStop) {
    auto mc = onStage(std::make_shared<Timeline>(Timeline{}.frames(3)));
    mc->prevFrame();
    EXPECT_EQ(mc->currentFrame(), 1);
    EXPECT_FALSE(mc->isPlaying());
    mc->nextFrame();
    mc->nextFrame();
    // The third step asks for frame 4 and is held at 3: stepping by hand does not wrap, unlike
    // playing.
    mc->nextFrame();
    EXPECT_EQ(mc->currentFrame(), 3);
    mc->prevFrame();
    EXPECT_EQ(mc->currentFrame(), 2);
}

TEST_F(Timeline_, APlayingClipWrapsAndAStoppedOneStays) {
    auto mc = onStage(std::make_shared<Timeline>(Timeline{}.frames(3)));
    rt().runFrames(1);
    EXPECT_EQ(mc->currentFrame(), 1) << "a new clip shows frame 1 for one frame";
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        rt().runFrames(1);
        seen.push_back(mc->currentFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2, 3}));
    mc->stop();
    rt().runFrames(3);
    EXPECT_EQ(mc->currentFrame(), 3);
    // Playing resumes from where the clip stopped, on the last frame, so the next step wraps to 1.
    mc->play();
    rt().runFrames(1);
    EXPECT_EQ(mc->currentFrame(), 1);
}

TEST_F(Timeline_, OnlyClipsOnTheStageAdvance) {
    auto off = make<MovieClip>(std::make_shared<Timeline>(Timeline{}.frames(5)));
    rt().runFrames(3);
    EXPECT_EQ(off->currentFrame(), 1);
    off->gotoAndPlay(2);  // seeks work anywhere
    EXPECT_EQ(off->currentFrame(), 2);
}

TEST_F(Timeline_, ChildrenFollowTheirSpansAndKeepIdentityInside) {
    auto t = std::make_shared<Timeline>();
    t->frames(6);
    // Layer 0 holds two spans with a gap at frame 4, and the child's keys move it from x 10 to x
    // 30 within its first span.
    t->place(0, {.startFrame = 1,
                 .endFrame = 3,
                 .name = "a",
                 .factory = sprite(),
                 .keys = {{.frame = 1, .x = 10}, {.frame = 3, .x = 30}}});
    t->place(0, {.startFrame = 5, .endFrame = 6, .name = "a2", .factory = sprite()});
    t->place(1, {.startFrame = 3, .endFrame = 4, .name = "b", .factory = sprite()});
    auto mc = onStage(t);
    auto mine = make<Sprite>();
    mine->setName("mine");
    mc->addChild(mine);

    DisplayObject* a1 = mc->getChildByName("a");
    ASSERT_NE(a1, nullptr);
    EXPECT_EQ(a1->x(), 10);
    EXPECT_EQ(mc->getChildByName("b"), nullptr);

    mc->gotoAndStop(3);  // synchronous: b exists on return, a is the same object with its new key
    ASSERT_NE(mc->getChildByName("b"), nullptr);
    // The pointer comparison is the point here: inside a span the object is kept and just its
    // properties change, so references and listeners held by other code stay valid.
    EXPECT_EQ(mc->getChildByName("a"), a1);
    EXPECT_EQ(a1->x(), 30);
    EXPECT_TRUE(mc->isTimelineChild(a1));
    EXPECT_FALSE(mc->isTimelineChild(mine.get()));
    // Layer order: a (layer 0) under b (layer 1); the code child stays on top.
    EXPECT_LT(mc->getChildIndex(a1), mc->getChildIndex(mc->getChildByName("b")));
    EXPECT_EQ(mc->getChildIndex(mine.get()), mc->numChildren() - 1);

    mc->gotoAndStop(2);
    EXPECT_EQ(mc->getChildByName("a"), a1) << "still inside its span";
    EXPECT_EQ(mc->getChildByName("b"), nullptr);

    // The weak reference shows whether the object was really destroyed. From the next seek on a1
    // dangles and must not be used again.
    WeakRef<DisplayObject> gone(a1);
    mc->gotoAndStop(5);
    EXPECT_EQ(mc->getChildByName("a"), nullptr);
    EXPECT_TRUE(gone.expired()) << "the timeline released the child it placed";
    EXPECT_NE(mc->getChildByName("a2"), nullptr);

    mc->gotoAndStop(1);  // re-entering the span makes a fresh child
    DisplayObject* again = mc->getChildByName("a");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->x(), 10);
    EXPECT_EQ(mc->getChildByName("mine"), mine.get()) << "children added by code are never touched";
    EXPECT_EQ(mc->numChildren(), 2);
}

TEST_F(Timeline_, WrappingKeepsAChildWhoseSpanCoversEveryFrame) {
    auto t = std::make_shared<Timeline>();
    t->frames(2).place(0, {.startFrame = 1, .endFrame = 2, .name = "bg", .factory = sprite()});
    auto mc = onStage(t);
    DisplayObject* bg = mc->getChildByName("bg");
    // Three frames show 1, 2 and 1 again, so the wrap itself has happened once.
    rt().runFrames(3);
    EXPECT_EQ(mc->getChildByName("bg"), bg);
}

TEST_F(Timeline_, AChildRemovedByCodeIsNotPutBackInsideItsSpan) {
    auto t = std::make_shared<Timeline>();
    t->frames(4).place(0, {.startFrame = 1, .endFrame = 3, .name = "a", .factory = sprite()});
    auto mc = onStage(t);
    mc->removeChild(mc->getChildByName("a"));
    mc->gotoAndStop(2);
    EXPECT_EQ(mc->getChildByName("a"), nullptr);
    // The removal is remembered for as long as the playhead stays in frames 1 to 3. Passing
    // through frame 4 ends the span, and going back to 1 counts as a new entry.
    mc->gotoAndStop(4);
    mc->gotoAndStop(1);
    EXPECT_NE(mc->getChildByName("a"), nullptr) << "a new entry places it again";
}

TEST_F(Timeline_, NestedClipsHaveTheirChildrenWhenTheSeekReturns) {
    auto inner = std::make_shared<Timeline>();
    inner->frames(2).place(0, {.startFrame = 1, .endFrame = 2, .name = "btn", .factory = sprite()});
    auto outer = std::make_shared<Timeline>();
    // The factory captures the inner timeline's shared pointer by value, so the data lives as long
    // as the factory that needs it.
    outer->frames(3).place(0, {.startFrame = 2, .endFrame = 3, .name = "panel", .factory = [inner] {
                                   return Ref<DisplayObject>(make<MovieClip>(inner));
                               }});
    auto mc = onStage(outer);
    mc->gotoAndStop(2);
    auto* panel = mc->getChild<MovieClip>("panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->getChildByName("btn"), nullptr);
}

TEST_F(Timeline_, FrameScriptsRunOnEntryInTheActionsPhaseAndOnSeeks) {
    auto mc = onStage(std::make_shared<Timeline>(Timeline{}.frames(4)));
    auto rec = make<Recorder>();
    mc->addFrameScript(3, bind(rec.get(), &Recorder::note, std::string("script3")));
    rt().runFrames(1);  // frame 1 shown
    // Added after frame 1 has been shown, so it records ticks for frames 2 and 3 and none for the
    // first.
    mc->addEventListener(Event::ENTER_FRAME, bind(rec.get(), &Recorder::note, std::string("tick")));
    rt().runFrames(1);  // frame 2
    rt().runFrames(1);  // frame 3: the tick sees the new frame before its script runs
    EXPECT_EQ(rec->lines, (std::vector<std::string>{"tick", "tick", "script3"}));
    rec->lines.clear();
    mc->gotoAndStop(1);
    mc->gotoAndStop(3);
    EXPECT_EQ(rec->lines, (std::vector<std::string>{"script3"})) << "a seek runs it at once";
    mc->gotoAndStop(3);
    EXPECT_EQ(rec->lines.size(), 1u) << "staying on the frame is no entry";
    // An empty BoundMethod removes the script; the seek back to 3 then adds no line.
    mc->addFrameScript(3, BoundMethod());
    EXPECT_FALSE(mc->hasFrameScript(3));
    mc->gotoAndStop(1);
    mc->gotoAndStop(3);
    EXPECT_EQ(rec->lines.size(), 1u);
}

TEST_F(Timeline_, AuthoredActionsStopPlayAndJump) {
    auto t = std::make_shared<Timeline>();
    t->frames(8).label("loop", 5);
    t->action(3, FrameAction::stop());
    t->action(8, FrameAction::gotoAndPlay("loop"));
    auto mc = onStage(t);
    // Frames 1, 2 and 3 are shown, then the stop action holds the clip for the other three.
    rt().runFrames(6);
    EXPECT_EQ(mc->currentFrame(), 3);
    EXPECT_FALSE(mc->isPlaying());
    mc->gotoAndPlay(7);
    rt().runFrames(1);  // enters 8, whose action jumps to 5
    // The jump happens within the frame that entered 8, so 8 is not left showing. The clip goes on
    // playing and reaches 6 in the next frame.
    EXPECT_EQ(mc->currentFrame(), 5);
    rt().runFrames(1);
    EXPECT_EQ(mc->currentFrame(), 6);
}

TEST_F(Timeline_, ANewClipRunsItsFrameOneActionsBeforeItMoves) {
    auto t = std::make_shared<Timeline>();
    t->frames(4).action(1, FrameAction::stop());
    auto mc = onStage(t);
    EXPECT_TRUE(mc->isPlaying()) << "frame 1 actions wait for the actions phase";
    rt().runFrames(3);
    EXPECT_EQ(mc->currentFrame(), 1);
    EXPECT_FALSE(mc->isPlaying());
}

TEST_F(Timeline_, AnActionThatSeeksEndsTheOldFramesActions) {
    auto t = std::make_shared<Timeline>();
    std::vector<int> ran;
    t->frames(5);
    // All three actions share one entry for frame 2, so they would run in a row. The seek in the
    // middle moves to frame 4 and runs its action at once, and the -2 after it is dropped because
    // its frame has been left.
    t->actions.push_back({2,
                          {FrameAction::run([&](MovieClip&) { ran.push_back(2); }), FrameAction::gotoAndStop(4),
                           FrameAction::run([&](MovieClip&) { ran.push_back(-2); })}});
    t->action(4, FrameAction::run([&](MovieClip&) { ran.push_back(4); }));
    auto mc = onStage(t);
    mc->gotoAndStop(2);
    EXPECT_EQ(ran, (std::vector<int>{2, 4}));
    EXPECT_EQ(mc->currentFrame(), 4);
}

TEST_F(Timeline_, ActionsThatSeekForeverAreCutWithATraceLine) {
    auto t = std::make_shared<Timeline>();
    // Each frame's action seeks to the other, and each seek runs the next action at once. The call
    // below has to return all the same, with a trace line.
    t->frames(2).action(1, FrameAction::gotoAndStop(2)).action(2, FrameAction::gotoAndStop(1));
    auto mc = onStage(t);
    mc->gotoAndStop(2);
    EXPECT_TRUE(traced("seek without end"));
}

namespace {
// Logs the hook calls in order. start also notes the current frame, which shows that the playhead
// has already moved when the sound begins.
struct FakeSound : TimelineSoundHook {
    std::vector<std::string> log;
    void start(MovieClip& c) override { log.push_back("start@" + std::to_string(c.currentFrame())); }
    void stop(const MovieClip*) override { log.push_back("stop"); }
    void playheadStopped(MovieClip&) override { log.push_back("paused"); }
};
}  // namespace

TEST_F(Timeline_, ASoundIsTiedToThePlayhead) {
    auto hook = std::make_shared<FakeSound>();
    auto t = std::make_shared<Timeline>();
    t->frames(6).sound({.name = "s", .startFrame = 2, .endFrame = 4, .hook = hook});
    auto mc = onStage(t);
    rt().runFrames(2);
    EXPECT_EQ(hook->log, (std::vector<std::string>{"start@2"}));
    rt().runFrames(3);  // 3, 4, 5: leaves its frames
    EXPECT_EQ(hook->log, (std::vector<std::string>{"start@2", "stop"}));

    hook->log.clear();
    // The clip is on frame 5 already, so this stops it without a hook call: the sound ended when
    // the playhead left frame 4.
    mc->gotoAndStop(5);
    mc->gotoAndPlay(2);  // played into its first frame
    mc->gotoAndPlay(1);  // sent back before it
    EXPECT_EQ(hook->log, (std::vector<std::string>{"start@2", "stop"}));

    hook->log.clear();
    mc->gotoAndStop(2);  // a stopped playhead does not start it
    EXPECT_TRUE(hook->log.empty());
    // Going back to 1 logs no stop, since no sound was started on the stopped visit to 2. The next
    // frame plays into 2 and starts it; stopping there reports a halted playhead and not the end
    // of the sound.
    mc->gotoAndPlay(1);
    rt().runFrames(1);
    mc->stop();
    EXPECT_EQ(hook->log, (std::vector<std::string>{"start@2", "paused"}));
    hook->log.clear();
    stage().removeChild(mc.get());
    // Both the stage's reference and this one have to go before the clip is destroyed. The test's
    // own pointer to the hook keeps the log readable afterwards.
    mc.reset();  // a clip going away silences what it started
    EXPECT_EQ(hook->log, (std::vector<std::string>{"stop"}));
}

TEST_F(Timeline_, WholeTreeWalksReachNestedClips) {
    auto inner = std::make_shared<Timeline>(Timeline{}.frames(3));
    auto outer = std::make_shared<Timeline>();
    outer->frames(3).place(0, {.startFrame = 1, .endFrame = 3, .name = "kid", .factory = [inner] {
                                   return Ref<DisplayObject>(make<MovieClip>(inner));
                               }});
    auto mc = onStage(outer);
    auto holder = make<Sprite>();
    auto loose = make<MovieClip>(inner);
    holder->addChild(loose);
    mc->addChild(holder);
    rt().runFrames(3);
    auto* kid = mc->getChild<MovieClip>("kid");
    EXPECT_EQ(kid->currentFrame(), 3);
    MovieClip::stopAll(*mc);
    EXPECT_FALSE(mc->isPlaying());
    EXPECT_FALSE(kid->isPlaying());
    // This clip was added by code and sits inside a plain sprite, so the walk has to pass through
    // containers that are not clips.
    EXPECT_FALSE(loose->isPlaying());
    MovieClip::gotoAndStopAll(*mc, 1);
    EXPECT_EQ(mc->currentFrame(), 1);
    EXPECT_EQ(mc->getChild<MovieClip>("kid")->currentFrame(), 1);
    EXPECT_EQ(loose->currentFrame(), 1);
    MovieClip::playAll(*mc);
    EXPECT_TRUE(loose->isPlaying());
}

TEST_F(Timeline_, BadTimelineDataIsSafe) {
    auto t = std::make_shared<Timeline>();
    t->frames(0);  // read as one frame
    // A span that ends before it starts, then a factory that returns null, then a placement with
    // no factory at all: none may upset building the clip.
    t->place(0, {.startFrame = 5, .endFrame = 2, .name = "odd", .factory = sprite()});
    t->place(0, {.startFrame = 1, .endFrame = 1, .name = "null", .factory = [] { return Ref<DisplayObject>(); }});
    t->place(0, {.startFrame = 1, .endFrame = 1, .name = "none"});
    t->label("far", 99);
    auto mc = onStage(t);
    EXPECT_EQ(mc->totalFrames(), 1);
    // A label past the end is moved to the last frame, which is 1 here because the count of 0 was
    // read as one frame.
    EXPECT_EQ(mc->frameOfLabel("far"), 1);
    EXPECT_EQ(mc->getChildByName("null"), nullptr);
    mc->addFrameScript(0, BoundMethod::fromFunction([] {}));
    EXPECT_TRUE(traced("addFrameScript: frame 0 out of range"));
    // There is nothing to compare after this; the clip just has to get through two steps with the
    // data above.
    rt().runFrames(2);
}

TEST_F(Timeline_, EveryClipStepsOnceAFrameWhileStepsChangeTheTree) {
    // p's step at frame 3 removes its child clip and places a new one; clips after it in
    // the tree must still step exactly once, and the new child waits a frame.
    auto kidTimeline = std::make_shared<Timeline>(Timeline{}.frames(10));
    auto t = std::make_shared<Timeline>();
    t->frames(4);
    t->place(0, {.startFrame = 1, .endFrame = 2, .name = "old", .factory = [kidTimeline] {
                     return Ref<DisplayObject>(make<MovieClip>(kidTimeline));
                 }});
    t->place(0, {.startFrame = 3, .endFrame = 4, .name = "new", .factory = [kidTimeline] {
                     return Ref<DisplayObject>(make<MovieClip>(kidTimeline));
                 }});
    auto p = onStage(t);
    // Added second, so it comes after p in the tree, where a changed child list would make a walk
    // skip it or step it twice.
    auto after = onStage(std::make_shared<Timeline>(Timeline{}.frames(10)));
    rt().runFrames(1);  // both show frame 1
    rt().runFrames(2);  // p: 2, 3 (swaps its child)
    EXPECT_EQ(p->currentFrame(), 3);
    EXPECT_EQ(after->currentFrame(), 3);
    auto* fresh = p->getChild<MovieClip>("new");
    ASSERT_NE(fresh, nullptr);
    // The new child was placed while the clips were being stepped, so it is not stepped in that
    // same frame and still shows its own frame 1.
    EXPECT_EQ(fresh->currentFrame(), 1);
    rt().runFrames(1);  // placed in the last frame's playhead phase: steps from this one
    EXPECT_EQ(fresh->currentFrame(), 2);
    EXPECT_EQ(after->currentFrame(), 4);
}

namespace {
// A class-linked clip: its constructor adds the script of the frame it starts on.
struct NavBar : MovieClip {
    explicit NavBar(std::shared_ptr<const Timeline> t) : MovieClip(std::move(t)) {
        // The script is in place before the clip reaches the stage. Frame 1 actions wait for the
        // first actions phase, so a script added this early is still in time.
        addFrameScript(1, bind(this, &NavBar::frame1));
    }
    void frame1() {
        stop();
        ++ran;
    }
    int ran = 0;
};
}  // namespace

TEST_F(Timeline_, AScriptAddedInTheConstructorRunsForTheFirstFrame) {
    auto nav = make<NavBar>(std::make_shared<Timeline>(Timeline{}.frames(3)));
    stage().addChild(nav);
    rt().runFrames(3);
    // The script stops the clip on frame 1, so the playhead does not leave and enter again, and
    // three frames give a single run.
    EXPECT_EQ(nav->ran, 1);
    EXPECT_EQ(nav->currentFrame(), 1);
    EXPECT_FALSE(nav->isPlaying());
}

TEST_F(Timeline_, PlacementsStackInPlacementOrderAroundCodeChildren) {
    // Even layers span every frame; odd layers appear on frame 2 only, so they must go
    // between their neighbours, under a child added by code that stays on top.
    constexpr int kLayers = 200;
    auto t = std::make_shared<Timeline>();
    t->frames(3);
    // Layer 1 is placed for frame 2 alone and must land between "n0" and "n2", not at the end.
    // Frames 1 and 3 list 100 placed children and frame 2 lists 200, each followed by "mine".
    for (int l = 0; l < kLayers; ++l)
        t->place(l, {.startFrame = l % 2 ? 2 : 1,
                     .endFrame = l % 2 ? 2 : 3,
                     .name = "n" + std::to_string(l),
                     .factory = sprite()});
    auto mc = onStage(t);
    auto mine = make<Sprite>();
    mine->setName("mine");
    mc->addChild(mine);
    // Reads the names in child order, which is also the drawing order from bottom to top, so one
    // comparison checks both who is there and how they stack.
    auto names = [&] {
        std::vector<std::string> v;
        for (const auto& c : mc->children()) v.push_back(c->name());
        return v;
    };
    auto expected = [&](bool odd) {
        std::vector<std::string> v;
        for (int l = 0; l < kLayers; ++l)
            if (l % 2 == 0 || odd) v.push_back("n" + std::to_string(l));
        v.push_back("mine");
        return v;
    };
    EXPECT_EQ(names(), expected(false));
    mc->gotoAndStop(2);
    EXPECT_EQ(names(), expected(true));
    mc->gotoAndStop(3);
    EXPECT_EQ(names(), expected(false));
    mc->gotoAndStop(2);
    EXPECT_EQ(names(), expected(true)) << "fresh instances go back to their places";
}

TEST_F(Timeline_, AClipStepsFromItsFirstFrameOnTheStageUnlessItIsNew) {
    // A clip made just now shows frame 1 for the coming frame (its frame-1 actions run
    // first), so after n frames it is on ((n - 1) mod total) + 1. A clip made earlier,
    // whose frame 1 has had its actions phase, steps in the first frame it is on the stage.
    struct Case {
        int frames, made, run, expected;  // made: frames run before it goes on the stage
    };
    // For {3, 0, 14} the result is (13 mod 3) + 1 = 2. With one frame run beforehand the clip
    // steps at once, so {3, 1, 14} gives (14 mod 3) + 1 = 3, and {4, 2, 14} gives (14 mod 4) + 1 =
    // 3.
    const Case cases[] = {
        {3, 0, 14, 2}, {3, 0, 1, 1}, {3, 0, 3, 3}, {3, 1, 14, 3}, {4, 0, 14, 2}, {4, 2, 14, 3},
    };
    for (const Case& c : cases) {
        auto mc = make<MovieClip>(std::make_shared<Timeline>(Timeline{}.frames(c.frames)));
        // These frames pass while the clip is off the stage: it stays on frame 1, but it no longer
        // counts as new.
        rt().runFrames(c.made);
        stage().addChild(mc);
        rt().runFrames(c.run);
        EXPECT_EQ(mc->currentFrame(), c.expected) << c.frames << " frames, made " << c.made << " before, run " << c.run;
        stage().removeChild(mc.get());
    }
}
