// Press-to-play animation buttons: the name table, the press/stop cycle, chains, links, lifting
// out of the book clip and the kill at a page change.
#include <gtest/gtest.h>

#include "app/core/EventHandler.h"
#include "app/reading/AnimationControl.h"
#include "platform/events/MouseEvent.h"
#include "platform/timeline/MovieClip.h"
#include "support/Pointer.h"
#include "support/TestRuntime.h"

using testing_support::press;

using namespace platform;
using app::AnimationControl;

namespace {

// The clip is stopped at once, so it moves only when a controller plays it.
Ref<MovieClip> clip(const std::string& name, int frames) {
    auto c = make<MovieClip>(std::make_shared<Timeline>(Timeline().frames(frames)));
    c->setName(name);
    c->stop();
    return c;
}

// The controllers are kept in static state together with their hooks, so it is reset on both sides
// of each test. The tree is stage, root, book: page clips and buttons go on the book, and the root
// is the place that lifted ones move to.
class AnimationControlTest : public testing_support::TestRuntime {
protected:
    void SetUp() override {
        TestRuntime::SetUp();
        AnimationControl::resetAll();
        root = make<MovieClip>();
        root->stop();
        book = clip("book", 3);
        root->addChild(book);
        stage().addChild(root);
    }
    void TearDown() override {
        AnimationControl::resetAll();
        app::EventHandler::removeAllEvents();
        TestRuntime::TearDown();
    }
    // A button and its target clip on `book`.
    AnimationControl* add(const std::string& btnName, const std::string& number, int frames) {
        // The target must be on the book before the controller is made, because the constructor
        // looks it up by the number in the button's name.
        auto target = clip("animation_" + number, frames);
        book->addChild(target);
        auto btn = make<Sprite>();
        btn->setName(btnName);
        book->addChild(btn);
        auto c = make<AnimationControl>(btn.get());
        // A listed controller is held by the static list, so the raw pointer stays good after the
        // local reference goes, until killAll or resetAll. An unlisted one dies here, hence the
        // null.
        return c->listed() ? c.get() : nullptr;
    }
    Ref<MovieClip> root, book;
};

// What a button name should parse into. A value of -1 or an empty string means that the name does
// not carry that part.
struct NameCase {
    const char* name;
    const char* number;
    std::vector<int> stops;
    int restart;
    int rangeA, rangeB;
    bool onePlay;
    const char* chained;
    int toggle;
    bool loop, sound;
};

TEST_F(AnimationControlTest, NameTable) {
    // The part after the number is a run of letters with values. A range with one number starts at
    // frame 1, so g20 is 1 to 20 and g5_20 is 5 to 20. The toggle count is stored one lower than
    // written: b2 gives 1.
    const NameCase cases[] = {
        {"animate_btn_10_s35t32", "10", {35}, 32, -1, -1, false, "", -1, false, false},
        {"animate_btn_3_g20", "3", {}, -1, 1, 20, false, "", -1, false, false},
        {"animate_btn_3_g5_20", "3", {}, -1, 5, 20, false, "", -1, false, false},
        {"animate_btn_2_s10b2", "2", {10}, -1, -1, -1, false, "", 1, false, false},
        {"animate_btn_4_s5s12s20", "4", {5, 12, 20}, -1, -1, -1, false, "", -1, false, false},
        {"animate_btn_5_s20o", "5", {20}, -1, -1, -1, true, "", -1, false, false},
        {"animate_btn_5_s20o7", "5", {20}, -1, -1, -1, true, "animation_7", -1, false, false},
        {"animate_btn_6_l", "6", {}, -1, -1, -1, false, "", -1, true, false},
        {"animate_btn_6_ls5", "6", {}, -1, -1, -1, false, "", -1, true, false},  // nothing after "l"
        {"animate_btn_8_ms30", "8", {30}, -1, -1, -1, false, "", -1, false, true},
        {"animate_btn_9", "9", {}, -1, -1, -1, false, "", -1, false, false},  // no parameter part
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Several rows share a number, so the controllers and clips of the row before must go, or
        // the lookup by name could find an old target.
        AnimationControl::resetAll();
        book->removeChildren();
        auto* a = add(c.name, c.number, 40);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->number(), c.number);
        EXPECT_EQ(a->stopFrames(), c.stops);
        EXPECT_EQ(a->restartFrame(), c.restart);
        EXPECT_EQ(a->rangeStart(), c.rangeA);
        EXPECT_EQ(a->rangeEnd(), c.rangeB);
        EXPECT_EQ(a->onePlay(), c.onePlay);
        EXPECT_EQ(a->chained(), c.chained);
        EXPECT_EQ(a->toggleClick(), c.toggle);
        EXPECT_EQ(a->loop(), c.loop);
        EXPECT_EQ(a->soundCarrying(), c.sound);
        // Only a controller with a stop frame takes presses.
        EXPECT_EQ(a->btn()->mouseEnabled(), !c.stops.empty());
    }
}

TEST_F(AnimationControlTest, NextParamAndLinksParse) {
    // Everything after n12 is kept as text for another controller, so the s8 inside it does not
    // join this one's stop frames.
    auto* a = add("animate_btn_1_s30n12a2s8", "1", 30);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->stopFrames(), std::vector<int>{30});
    EXPECT_EQ(a->nextParamFrame(), 12);
    EXPECT_EQ(a->nextParamText(), "a2s8");
    // Each f opens a frame and the a parts after it belong to that frame, so frame 10 presses two
    // animations and frame 20 one. The frame keys are strings.
    auto* b = add("animate_btn_2_s40f10a3a4f20a5", "2", 40);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->stopFrames(), std::vector<int>{40});
    ASSERT_EQ(b->frameLinks().size(), 2u);
    EXPECT_EQ(b->frameLinks().at("10"), (std::vector<std::string>{"animation_3", "animation_4"}));
    EXPECT_EQ(b->frameLinks().at("20"), std::vector<std::string>{"animation_5"});
}

TEST_F(AnimationControlTest, MissingParentOrTargetIsTracedAndNotListed) {
    auto lone = make<Sprite>();
    lone->setName("animate_btn_1_s5");
    auto a = make<AnimationControl>(lone.get());
    EXPECT_FALSE(a->listed());
    EXPECT_TRUE(traced("ERROR: [AnimationControl]"));
    EXPECT_TRUE(traced("discription: Animation button 'animate_btn_1_s5' has not parent!"));
    // This button has a parent, but no clip called animation_7 stands beside it, which is the
    // second way to fail.
    auto btn = make<Sprite>();
    btn->setName("animate_btn_7_s5");
    book->addChild(btn);
    auto b = make<AnimationControl>(btn.get());
    EXPECT_FALSE(b->listed());
    EXPECT_TRUE(traced("animation_7"));
    EXPECT_TRUE(AnimationControl::animControls.empty());
}

TEST_F(AnimationControlTest, StopAndRestartFrames) {
    // The clip has exactly 35 frames, so the stop frame is also its last frame, the case in which
    // the restart frame is used.
    auto* a = add("animate_btn_10_s35t32", "10", 35);
    ASSERT_NE(a, nullptr);
    auto* t = a->_animationTarget();
    t->gotoAndStop(3);
    press(a->btn());
    EXPECT_TRUE(a->watching());
    EXPECT_FALSE(a->btn()->mouseEnabled());
    // More than the 32 frames from 3 to 35, so the check shows that the clip stays on its stop
    // frame.
    rt().runFrames(40);
    EXPECT_EQ(t->currentFrame(), 35);
    EXPECT_FALSE(t->isPlaying());
    EXPECT_TRUE(a->btn()->mouseEnabled());
    EXPECT_FALSE(a->firstStart());
    // At the last frame, a later press plays from the restart frame.
    press(a->btn());
    EXPECT_EQ(t->currentFrame(), 32);
    rt().runFrames(3);
    EXPECT_EQ(t->currentFrame(), 35);
    EXPECT_FALSE(t->isPlaying());
}

TEST_F(AnimationControlTest, SeveralStopFramesAndAllButtonsBlindWhileOneRuns) {
    auto* a = add("animate_btn_1_s5s10", "1", 10);
    auto* b = add("animate_btn_2_s4", "2", 4);
    auto* loop = add("animate_btn_3_l", "3", 6);
    ASSERT_TRUE(a && b && loop);
    rt().runFrames(1);  // new clips hold frame 1 for their first frame
    press(a->btn());
    EXPECT_FALSE(b->btn()->mouseEnabled());
    // Four frames take the clip from 1 to its first stop frame, 5. The next press goes on from
    // there to the second one, 10.
    rt().runFrames(4);
    EXPECT_EQ(a->_animationTarget()->currentFrame(), 5);
    EXPECT_FALSE(a->watching());
    // Back to each button's own state: the loop's button stays blind.
    EXPECT_TRUE(a->btn()->mouseEnabled());
    EXPECT_TRUE(b->btn()->mouseEnabled());
    EXPECT_FALSE(loop->btn()->mouseEnabled());
    press(a->btn());
    rt().runFrames(5);
    EXPECT_EQ(a->_animationTarget()->currentFrame(), 10);
}

TEST_F(AnimationControlTest, PlayRangeAtCreation) {
    auto* a = add("animate_btn_3_g5_20", "3", 30);
    ASSERT_NE(a, nullptr);
    // A range with a start jumps there when the controller is made, without a press.
    EXPECT_EQ(a->_animationTarget()->currentFrame(), 5);
    rt().runFrames(30);
    EXPECT_EQ(a->_animationTarget()->currentFrame(), 20);
    EXPECT_FALSE(a->_animationTarget()->isPlaying());
    auto* b = add("animate_btn_4_g20", "4", 30);
    EXPECT_EQ(b->_animationTarget()->currentFrame(), 1);
    rt().runFrames(30);
    EXPECT_EQ(b->_animationTarget()->currentFrame(), 20);
}

TEST_F(AnimationControlTest, ToggleShowsAtSecondPress) {
    auto* a = add("animate_btn_2_s3b2", "2", 3);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->btn()->visible());
    // The handler is called directly because the button is hidden until the second press.
    a->onEventDownBtn();
    rt().runFrames(3);
    EXPECT_FALSE(a->btn()->visible());
    a->onEventDownBtn();
    EXPECT_TRUE(a->btn()->visible());
}

TEST_F(AnimationControlTest, OnePlayChainsAndEnds) {
    auto* a = add("animate_btn_1_s6o2", "1", 6);
    auto* b = add("animate_btn_2_s4", "2", 4);
    ASSERT_TRUE(a && b);
    press(a->btn());
    // The first of the six frames is spent on frame 1, and the other five bring the clip to its
    // stop frame, 6.
    rt().runFrames(6);
    EXPECT_EQ(a->_animationTarget()->currentFrame(), 6);
    EXPECT_TRUE(a->finished());
    EXPECT_FALSE(a->btn()->mouseEnabled());
    // Being blind is not enough, since buttons are blinded and restored whenever an animation
    // runs; the finished one also gives up its listener.
    EXPECT_FALSE(a->btn()->hasEventListener(MouseEvent::MOUSE_DOWN));
    EXPECT_TRUE(b->watching());  // the chained animation was pressed
    rt().runFrames(4);
    EXPECT_EQ(b->_animationTarget()->currentFrame(), 4);
    // The finished one-play stays blind after the other one stops.
    EXPECT_FALSE(a->btn()->mouseEnabled());
    EXPECT_TRUE(b->btn()->mouseEnabled());
}

TEST_F(AnimationControlTest, FrameLinksPressOthers) {
    auto* a = add("animate_btn_1_s10f4a2", "1", 10);
    auto* b = add("animate_btn_2_s3", "2", 8);
    ASSERT_TRUE(a && b);
    rt().runFrames(1);
    press(a->btn());
    // The clip is on frame 3 now, one before the linked frame, so the other button must not have
    // been pressed yet.
    rt().runFrames(2);
    EXPECT_FALSE(b->watching());
    rt().runFrames(1);
    EXPECT_EQ(a->_animationTarget()->currentFrame(), 4);
    EXPECT_TRUE(b->watching());
}

TEST_F(AnimationControlTest, HandedParametersReachTheNextController) {
    auto* a = add("animate_btn_1_s10n5a2s3", "1", 10);
    ASSERT_NE(a, nullptr);
    press(a->btn());
    // The new clip spends one frame on frame 1 and four more reach frame 5, where the text after
    // n5 is put into the shared newParam.
    rt().runFrames(5);
    EXPECT_EQ(AnimationControl::newParam, "a2s3");
    // The handed text begins with a2 and so is meant for number 2. Its s3 takes the place of the
    // s9 in the button's own name, and the text is cleared once taken, so that no later controller
    // gets it too.
    auto* b = add("animate_btn_2_s9", "2", 9);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->stopFrames(), std::vector<int>{3});
    EXPECT_EQ(AnimationControl::newParam, "");
}

TEST_F(AnimationControlTest, SoundCarryingReportsAndIgnoresWhileDisabled) {
    std::vector<bool> calls;
    auto* a = add("animate_btn_8_ms5", "8", 5);
    ASSERT_NE(a, nullptr);
    AnimationControl::onAnimation = [&](bool on) { calls.push_back(on); };
    AnimationControl* started = nullptr;
    AnimationControl::onStartAnimation = [&](AnimationControl* c) { started = c; };
    // While disabled, a press neither makes the animation active nor calls the start hook.
    AnimationControl::disabled = true;
    press(a->btn());
    EXPECT_FALSE(a->active());
    EXPECT_EQ(started, nullptr);
    AnimationControl::disabled = false;
    press(a->btn());
    EXPECT_TRUE(a->active());
    EXPECT_TRUE(AnimationControl::activeMC());
    EXPECT_EQ(started, a);
    rt().runFrames(5);
    EXPECT_FALSE(a->active());
    // The list covers both presses above and closes with the single false that marks the end of
    // the animation.
    EXPECT_EQ(calls, (std::vector<bool>{true, true, false}));
}

TEST_F(AnimationControlTest, UpLiftsOutOfBookAndKillRemovesIt) {
    // The book is moved and scaled before the button is made, because the lift has to carry these
    // values over to the target for it to look the same under the root.
    book->setX(100);
    book->setScale(0.5);
    auto* a = add("animate_btn_5_ups4", "5", 4);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->lifted());
    EXPECT_EQ(a->btn()->parent(), root.get());
    EXPECT_EQ(a->_animationTarget()->parent(), root.get());
    EXPECT_DOUBLE_EQ(a->_animationTarget()->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(a->_animationTarget()->x(), 100);
    EXPECT_FALSE(a->_animationTarget()->mouseEnabled());
    EXPECT_EQ(a->stopFrames(), std::vector<int>{4});
    // killAll takes the target off the root, so a reference is needed to look at it afterwards.
    Ref<MovieClip> t(a->_animationTarget());
    AnimationControl::killAll();
    EXPECT_EQ(t->parent(), nullptr);
    EXPECT_TRUE(AnimationControl::animControls.empty());
}

TEST_F(AnimationControlTest, PageChangeDuringAnimation) {
    auto* a = add("animate_btn_1_ms20", "1", 20);
    auto* l = add("animate_btn_2_l", "2", 6);
    ASSERT_TRUE(a && l);
    bool hooked = false;
    AnimationControl::onAnimation = [&](bool) { hooked = true; };
    Ref<MovieClip> ta(a->_animationTarget()), tl(l->_animationTarget());
    // The static list drops its controllers in killAll; this reference keeps one alive for the
    // checks on its watch and its listener.
    Ref<AnimationControl> held(a);
    press(a->btn());
    rt().runFrames(5);
    EXPECT_GT(ta->currentFrame(), 1);
    // The press has already called the hook, so the flag is cleared to catch a call made by
    // killAll alone. The hook must be dropped without being called.
    hooked = false;
    AnimationControl::killAll();
    EXPECT_FALSE(AnimationControl::onAnimation);
    EXPECT_FALSE(hooked);
    EXPECT_EQ(ta->currentFrame(), 1);
    EXPECT_FALSE(ta->isPlaying());
    EXPECT_EQ(tl->currentFrame(), 1);
    EXPECT_FALSE(tl->isPlaying());
    EXPECT_FALSE(AnimationControl::activeMC());
    EXPECT_FALSE(held->watching());
    EXPECT_FALSE(held->btn()->hasEventListener(MouseEvent::MOUSE_DOWN));
}

TEST_F(AnimationControlTest, LoopAnimationsStopAndResume) {
    auto* l = add("animate_btn_2_l", "2", 6);
    ASSERT_NE(l, nullptr);
    rt().runFrames(3);
    EXPECT_GT(l->_animationTarget()->currentFrame(), 1);
    // False sends the looping clip back to frame 1 and holds it there; true sets it playing again.
    AnimationControl::sostLoopAnime(false);
    EXPECT_EQ(l->_animationTarget()->currentFrame(), 1);
    EXPECT_FALSE(l->_animationTarget()->isPlaying());
    AnimationControl::sostLoopAnime(true);
    EXPECT_TRUE(l->_animationTarget()->isPlaying());
}

TEST_F(AnimationControlTest, InitPageBtnsFindsNestedOnlyWhenDeep) {
    auto inner = make<MovieClip>();
    inner->setName("inner");
    book->addChild(inner);
    auto t = clip("animation_1", 5);
    // Target and button both sit in the inner clip, because a button's target is looked for beside
    // it. The plain scan sees only the book's own children and finds nothing, while the deep one
    // goes down into the inner clip.
    inner->addChild(t);
    auto b = make<Sprite>();
    b->setName("animate_btn_1_s5");
    inner->addChild(b);
    AnimationControl::initPageBtns(book.get());
    EXPECT_TRUE(AnimationControl::animControls.empty());
    AnimationControl::initPageBtns(book.get(), true);
    EXPECT_EQ(AnimationControl::animControls.size(), 1u);
}

}  // namespace
