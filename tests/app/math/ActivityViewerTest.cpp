/*
 * Runs an ActivityViewer against a test host and an in-memory site, and checks that it tints the
 * host's background, hands over a loaded movie stopped on frame 1, and returns to the index once
 * when closed. Movies arrive through a callback some frames after loadMovie, so the tests run
 * frames until it is called, or hold the answer back to close the viewer first.
 */
#include <string>

#include "TestSampleHost.h"
#include "app/core/EventHandler.h"
#include "app/core/LoadFile.h"
#include "app/core/LoadFixture.h"
#include "app/math/ActivityViewer.h"
#include "platform/timeline/Timeline.h"

using namespace platform;

namespace {

using Host = testing_support::TestSampleHost;

// Opens closeRoad and loadMovie to the tests and counts tear-downs and arrivals.
class Viewer : public app::ActivityViewer {
public:
    Viewer(Host* h) : ActivityViewer(h, h, 0x3D7B27) {}
    using ActivityViewer::closeRoad;
    using ActivityViewer::loadMovie;
    int tornDown = 0;
    Ref<MovieClip> movie;
    int arrivals = 0;

protected:
    void tearDown() override { ++tornDown; }
};

class ActivityViewerTest : public testing_support::LoadFixture {
protected:
    void SetUp() override {
        LoadFixture::SetUp();
        // Set after the base set-up, which resets AppFuncs.
        app::AppFuncs::siteBase = "http://site";
        app::AppFuncs::moreURL = "http://site";
    }
    void TearDown() override {
        app::EventHandler::removeAllEvents();
        LoadFixture::TearDown();
    }
    Host host;
};

}  // namespace

TEST_F(ActivityViewerTest, TintsTheBackgroundAndHandsOverAStoppedMovie) {
    auto v = make<Viewer>(&host);
    const ColorTransform& ct = host.bg->colorTransform();
    // The colour 0x3D7B27 is split into its red, green and blue bytes.
    EXPECT_EQ(ct.redOffset, 0x3D);
    EXPECT_EQ(ct.greenOffset, 0x7B);
    EXPECT_EQ(ct.blueOffset, 0x27);
    // The viewer is given only the path; the site and the .zmv ending are added on the way.
    memory->serve("http://site/mi/math/a_v.zmv", movieText(5));
    v->loadMovie("/mi/math/a_v", false, [&](Ref<MovieClip> m) {
        v->movie = m;
        ++v->arrivals;
    });
    const bool ok = runUntil([&] { return v->arrivals == 1; });
    ASSERT_TRUE(ok);
    EXPECT_FALSE(v->movie->isPlaying());
    EXPECT_EQ(v->movie->currentFrame(), 1);
}

TEST_F(ActivityViewerTest, CloseRoadReturnsOnceAndDropsALateMovie) {
    auto v = make<Viewer>(&host);
    stage().addChild(v);
    memory->serve("http://site/mi/math/late_v.zmv", movieText(2));
    // Holding the answer keeps the load pending while the viewer closes.
    memory->setHeld(true);
    v->loadMovie("/mi/math/late_v", true, [&](Ref<MovieClip>) { ++v->arrivals; });
    v->closeRoad("Beep", false);
    EXPECT_EQ(host.indexCalls, 1);
    EXPECT_EQ(v->tornDown, 1);
    EXPECT_TRUE(traced("snd error Beep")) << "no library here: a trace line, and the road goes on";
    v->closeRoad("Beep", false);
    EXPECT_EQ(host.indexCalls, 1) << "a second close does nothing";
    memory->setHeld(false);
    memory->release();
    // These frames give the released movie time to arrive, so a count of 0 means it was dropped.
    rt().runFrames(5);
    EXPECT_EQ(v->arrivals, 0);
}

TEST_F(ActivityViewerTest, WaitingForASoundThatCannotPlayStillReturns) {
    auto v = make<Viewer>(&host);
    v->closeRoad("goodbye", true);
    // No frames are run here, so the return cannot depend on a sound finishing.
    EXPECT_EQ(host.indexCalls, 1);
}
