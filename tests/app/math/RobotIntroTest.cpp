// The robot intro: its sounds at their frames, the Next with its delayed hint, and the hand-over.
#include <gtest/gtest.h>

#include "RobotFixture.h"
#include "app/math/RobotIntro.h"

namespace {

using namespace robot_test;
using app::RobotIntro;

class RobotIntroTest : public RobotFixture {
protected:
    void SetUp() override {
        RobotFixture::SetUp();
        movie = introMovie();
        host->addChild(movie);
        intro = make<RobotIntro>(host.get(), movie.get(), next.get());
    }
    void runTo(int frame) {
        while (movie->currentFrame() < frame && movie->isPlaying()) rt().runFrames(1);
    }
    Ref<MovieClip> movie;
    Ref<RobotIntro> intro;
};

TEST_F(RobotIntroTest, SoundsPlayAtTheirFramesAndNextComesWithAHint) {
    EXPECT_FALSE(movie->isPlaying());
    intro->playIntro();
    struct Case {
        int frame;
        const char* sound;
    } cases[] = {{11, "snd_intro"}, {74, "snd_transition"}, {103, "snd_10ones"}, {146, "snd_10rows"}};
    for (const Case& c : cases) {
        runTo(c.frame);
        EXPECT_EQ(child(movie.get(), c.sound)->currentFrame(), 2) << c.sound;
    }
    runTo(RobotIntro::NEXT_FRAME);
    EXPECT_TRUE(next->visible());
    runUntilStopped(*movie);
    EXPECT_EQ(movie->currentFrame(), RobotIntro::STOP_FRAME);
    rt().advance(4000);  // the stop came six frames after the Next
    EXPECT_FALSE(host->hasHint());
    rt().advance(400);
    EXPECT_TRUE(host->hasHint());
}

TEST_F(RobotIntroTest, NextHandsOverAndLeavesTheMovieWhereItIs) {
    intro->playIntro();
    runTo(RobotIntro::NEXT_FRAME + 2);
    ASSERT_TRUE(next->visible());
    intro->nextHandler();
    EXPECT_EQ(host->mains, 1);
    EXPECT_FALSE(next->visible());
    // The pending hint is cancelled and the stop frame no longer acts.
    rt().advance(5000);
    EXPECT_FALSE(host->hasHint());
    EXPECT_TRUE(movie->isPlaying());
    EXPECT_FALSE(movie->hasFrameScript(RobotIntro::STOP_FRAME));
}

}  // namespace
