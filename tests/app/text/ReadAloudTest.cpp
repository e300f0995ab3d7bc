// The read road on the manual clock, with real MP3s decoded by the platform and the content site
// in memory: the 0.75 s wait, the loading bar and the 5 s time-out, cue stepping, pause and
// resume, the end of a read, and the TextHost calls in their order.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "app/core/Basic.h"
#include "app/text/EarButton.h"
#include "app/text/PlayPauseBtn.h"
#include "platform/media/SoundChannel.h"

namespace {

using namespace engine_test;
using app::ReadBtn;
using app::TextPage;

constexpr const char* kSnd = "/ms/test/read-rd1.mp3";

class ReadAloudTest : public EngineFixture {
protected:
    // Five one-word sentences, five segments, one cue a second.
    TextPage& narrated(const std::string& cues = "sndTime=\"0,1,2,3,4\"", const std::string& extra = "",
                       const std::string& snd = kSnd) {
        return show(book(
            para("One. Two. Three. Four. Five.", "xPos=\"100\" yPos=\"200\" sndFile=\"" + snd + "\" " + cues), extra));
    }
    ReadBtn& rb() { return *page(0).readBtn_arr.at(0); }
    bool tinted(int i) { return page(0).word_arr.at(static_cast<std::size_t>(i))->highlighted(); }
    void pressRead() { press(*rb().btn); }
    std::vector<std::string> log() const { return reader->log; }
};

TEST_F(ReadAloudTest, HeldSoundPlaysAfterTheWaitAndEndsTheRead) {
    narrated();
    rb().setSound(decoded());
    auto other = decoded("word.mp3")->play(0, 100);  // a page's ambient sound

    // The host hears of the read before the highlight is reset.
    app::TextHighlight::HLreset(nullptr, nullptr);
    bool resetBeforeHost = true;
    app::TextHost h = reader->host();
    app::TextUtils::inst->readCtrl = [&, h](bool on, ReadBtn* r) {
        if (!on) resetBeforeHost = app::TextHighlight::page() != nullptr;
        h.readCtrl(on, r);
    };
    pressRead();
    EXPECT_FALSE(resetBeforeHost);
    EXPECT_EQ(log(), (std::vector<std::string>{"readCtrl false 0"}));
    EXPECT_EQ(app::TextHighlight::page(), &page(0));
    // Every word is locked while the paragraph reads.
    EXPECT_FALSE(page(0).word_arr[0]->btn->hasEventListener(platform::MouseEvent::MOUSE_DOWN));

    // Delayed calls fire on the first frame at or past their time (frames are 41.7 ms apart).
    advance(700);
    EXPECT_EQ(rb().channel(), nullptr);
    advance(100);
    ASSERT_NE(rb().channel(), nullptr);
    EXPECT_FALSE(rb().sndFinish);
    advance(100);
    EXPECT_TRUE(tinted(0));
    EXPECT_FALSE(tinted(2));
    advance(1000);
    EXPECT_FALSE(tinted(0));
    EXPECT_TRUE(tinted(2));
    ASSERT_TRUE(app::TextHighlight::boxLayer());

    advance(8000);
    EXPECT_TRUE(rb().sndFinish);
    EXPECT_EQ(rb().channel(), nullptr);
    EXPECT_FALSE(other->isPlaying());  // the end of a read stops every sound
    EXPECT_EQ(app::TextHighlight::boxLayer(), nullptr);
    EXPECT_EQ(log(), (std::vector<std::string>{"readCtrl false 0", "readCtrl true finished"}));
    // The host's btnEnable(true) made the ear pressable again; the face is back on frame 1.
    EXPECT_TRUE(rb().btn->hasEventListener(platform::MouseEvent::MOUSE_DOWN));
    EXPECT_EQ(rb().btn->currentFrame(), 1);
    EXPECT_TRUE(page(0).word_arr[0]->btn->hasEventListener(platform::MouseEvent::MOUSE_DOWN));
}

TEST_F(ReadAloudTest, CuesStepAtMostOneSegmentPerFrame) {
    narrated("sndTime=\"0,0.01,0.02,0.03\"");
    rb().setSound(decoded());
    pressRead();
    advance(750);
    ASSERT_NE(rb().channel(), nullptr);
    // All four cues are due at once; each frame steps one.
    const int first = rb().sndStep;
    for (int step = first + 1; step <= 4; ++step) {
        rt().runFrames(1);
        EXPECT_EQ(rb().sndStep, step);
        EXPECT_TRUE(tinted(2 * (step - 1)));
    }
    rt().runFrames(1);
    EXPECT_EQ(rb().sndStep, 4);  // past the last cue nothing more happens
}

TEST_F(ReadAloudTest, OneCueMoreThanSegmentsUntintsAtTheLastCue) {
    show(book(para("One. Two.", std::string("xPos=\"0\" yPos=\"0\" sndFile=\"") + kSnd + "\" sndTime=\"0,1,2\"")));
    rb().setSound(decoded());
    pressRead();
    advance(750 + 1100);
    EXPECT_TRUE(tinted(2));
    advance(1000);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(tinted(i));
    EXPECT_EQ(app::TextHighlight::boxLayer(), nullptr);
}

TEST_F(ReadAloudTest, LoadAnswerPlaysAfterTheWait) {
    narrated();
    serveSound(kSnd);
    memory->setHeld(true);
    pressRead();
    EXPECT_TRUE(rb().loading());
    advance(800);
    ASSERT_NE(app::Basic::currentLoader(), nullptr);  // the bar, inside the face's clip
    EXPECT_EQ(app::Basic::currentLoader()->parent(), rb().btn.get());
    EXPECT_DOUBLE_EQ(app::Basic::currentLoader()->scaleX(), 1 / app::EarButton::kScale);
    advance(2000 - 800);
    memory->release();
    advance(60);
    EXPECT_TRUE(rb().sndLoaded);
    EXPECT_EQ(app::Basic::currentLoader(), nullptr);
    advance(650);
    EXPECT_EQ(rb().channel(), nullptr);
    advance(150);
    ASSERT_NE(rb().channel(), nullptr);
    advance(4000);  // past the time-out the bar would have had: still reading
    EXPECT_EQ(log().size(), 1u);
    EXPECT_TRUE(rb().channel()->isPlaying());
}

TEST_F(ReadAloudTest, NoAnswerEndsTheReadAt5Point75Seconds) {
    narrated();
    serveSound(kSnd);
    memory->setHeld(true);
    pressRead();
    advance(5740);
    EXPECT_EQ(log().size(), 1u);
    advance(100);  // within two frames of 5.75 s
    EXPECT_EQ(log(), (std::vector<std::string>{"readCtrl false 0", "readCtrl true stopped"}));
    EXPECT_EQ(app::Basic::currentLoader(), nullptr);
    EXPECT_FALSE(rb().sndFinish);
    // A late answer plays nothing.
    memory->release();
    advance(2000);
    EXPECT_EQ(rb().channel(), nullptr);
    EXPECT_FALSE(rb().sndLoaded);
}

TEST_F(ReadAloudTest, LoadErrorEndsTheRead) {
    narrated();
    memory->fail(kSnd, platform::NetErrorKind::Missing, "gone");
    pressRead();
    advance(100);
    EXPECT_TRUE(traced("ioErrorHandler: "));
    EXPECT_EQ(log(), (std::vector<std::string>{"readCtrl false 0", "readCtrl true stopped"}));
    advance(6000);
    EXPECT_EQ(log().size(), 2u);  // the cancelled bar and time-out never come
    EXPECT_EQ(app::Basic::currentLoader(), nullptr);
}

TEST_F(ReadAloudTest, PathThatLeavesItsFolderFailsLikeAMissingFile) {
    narrated("sndTime=\"0\"", "", "/ms/../../secret.mp3");
    EXPECT_EQ(rb().sndFile, "");
    pressRead();
    advance(100);
    EXPECT_TRUE(traced("rejected content path"));
    EXPECT_TRUE(traced("ioErrorHandler: "));
    EXPECT_EQ(log(), (std::vector<std::string>{"readCtrl false 0", "readCtrl true stopped"}));
    EXPECT_TRUE(memory->requests().empty());
}

TEST_F(ReadAloudTest, BadCuesAreTracedAndTheReadEndsWithItsSound) {
    narrated("sndTime=\"0,x,2\"");
    EXPECT_TRUE(traced("bad cue"));
    rb().setSound(decoded());
    pressRead();
    advance(750 + 3000);
    EXPECT_EQ(rb().sndStep, 1);  // the cue that is no number never fires, nor those after it
    advance(6000);
    EXPECT_TRUE(rb().sndFinish);
}

TEST_F(ReadAloudTest, PauseInSegmentThreeResumesAtCueThree) {
    narrated("sndTime=\"0,1,2,3,4\"", "autoRead=\"true\"");
    ASSERT_TRUE(dynamic_cast<app::PlayPauseBtn*>(rb().face()));
    rb().setSound(decoded());
    pressRead();
    advance(750 + 3300);
    EXPECT_EQ(rb().sndStep, 4);
    EXPECT_TRUE(tinted(6));
    pressRead();  // pause
    EXPECT_EQ(rb().sndStep, 3);
    EXPECT_FALSE(rb().channel()->isPlaying());
    EXPECT_EQ(app::TextHighlight::boxLayer(), nullptr);
    EXPECT_EQ(log().back(), "readCtrl true stopped");
    advance(2000);
    pressRead();  // resume
    EXPECT_EQ(log().back(), "readCtrl false 0");
    ASSERT_TRUE(rb().channel());
    EXPECT_NEAR(rb().channel()->position(), 3000, 1);
    rt().runFrames(1);
    EXPECT_EQ(rb().sndStep, 4);
    EXPECT_TRUE(tinted(6));
    advance(6000);
    EXPECT_TRUE(rb().sndFinish);
    EXPECT_EQ(log(), (std::vector<std::string>{"readCtrl false 0", "readCtrl true stopped", "readCtrl false 0",
                                               "readCtrl true finished"}));
}

TEST_F(ReadAloudTest, SkipForwardJumpsToTheNextSegment) {
    narrated();
    rb().setSound(decoded());
    rb().skipForward();  // not reading yet: nothing
    pressRead();
    advance(750 + 300);
    ASSERT_EQ(rb().sndStep, 1);
    EXPECT_TRUE(tinted(0));
    rb().skipForward();
    EXPECT_NEAR(rb().channel()->position(), 1000, 1);
    rt().runFrames(1);
    EXPECT_EQ(rb().sndStep, 2);
    EXPECT_TRUE(tinted(2));
    EXPECT_FALSE(tinted(0));
    for (int i = 0; i < 3; ++i) {
        rb().skipForward();
        rt().runFrames(1);
    }
    EXPECT_EQ(rb().sndStep, 5);
    EXPECT_NEAR(rb().channel()->position(), 4000, 50);
    rb().skipForward();  // on the last segment: the read goes on to its end
    EXPECT_NEAR(rb().channel()->position(), 4000, 50);
    advance(6000);
    EXPECT_TRUE(rb().sndFinish);
    EXPECT_FALSE(traced("EventHandler Error"));
    rb().skipForward();  // ended: nothing
    EXPECT_EQ(rb().channel(), nullptr);
}

TEST_F(ReadAloudTest, PauseDuringTheWaitKillsTheLoadAndResumeReadsFromTheStart) {
    narrated("sndTime=\"0,1,2,3,4\"", "autoRead=\"true\"");
    serveSound(kSnd);
    memory->setHeld(true);
    pressRead();
    advance(800);
    pressRead();  // pause
    EXPECT_FALSE(rb().loading());
    EXPECT_EQ(app::Basic::currentLoader(), nullptr);
    memory->release();
    advance(1000);
    EXPECT_FALSE(rb().sndLoaded);  // the killed load never answers
    memory->setHeld(false);
    pressRead();  // resume: no sound yet, so the read starts over and loads again
    advance(100);
    EXPECT_TRUE(rb().sndLoaded);
    advance(800);
    ASSERT_TRUE(rb().channel());
    EXPECT_LT(rb().channel()->position(), 1000);  // from the start, not from cue 3
}

struct ResumeCase {
    const char* name;
    const char* cues;
    int sndStep, imgStep;
    double expectMs;
};

TEST_F(ReadAloudTest, ResumeStartTable) {
    const ResumeCase cases[] = {
        {"word cues only", "sndTime=\"0,1,2\"", 2, 0, 2000},
        {"picture cues only", "imgTime=\"0,2.5\"", 0, 1, 2500},
        {"no cue list", "", 0, 0, 0},
        {"both, word cue passed", "sndTime=\"0,1,2\" imgTime=\"0,2.5\"", 1, 1, 1000},
        {"both, word cue not passed", "sndTime=\"0,1,4\" imgTime=\"0,2.5\"", 2, 1, 2500},
    };
    for (const ResumeCase& c : cases) {
        SCOPED_TRACE(c.name);
        pages.clear();
        narrated(c.cues);
        rb().setSound(decoded());
        rb().playSound(0);
        advance(3000);
        rb().sndStep = c.sndStep;
        rb().imgStep = c.imgStep;
        rb().playSound();
        EXPECT_NEAR(rb().channel()->position(), c.expectMs, 1);
        rb().kill();
    }
}

TEST_F(ReadAloudTest, PreloadAndFailedPreload) {
    narrated();
    serveSound(kSnd);
    int called = 0;
    rb().loadSound([&](ReadBtn&) { ++called; });
    advance(100);
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(rb().sndLoaded);
    EXPECT_EQ(rb().channel(), nullptr);
    advance(2000);
    EXPECT_EQ(rb().channel(), nullptr);
    EXPECT_TRUE(log().empty());
    const std::size_t requests = memory->requests().size();
    pressRead();
    advance(800);
    ASSERT_NE(rb().channel(), nullptr);  // played without loading again
    EXPECT_EQ(memory->requests().size(), requests);
    rb().kill();

    // A failed preload: a trace line, the button stays idle, nothing else is touched.
    pages.clear();
    reader->log.clear();
    narrated("sndTime=\"0\"", "", "/ms/test/missing.mp3");
    memory->fail("/ms/test/missing.mp3", platform::NetErrorKind::Missing, "gone");
    auto ambient = decoded("word.mp3")->play(0, 100);
    auto loader = app::Basic::addGlimLoader(0xFFFFFF);
    stage().addChild(loader);
    called = 0;
    rb().loadSound([&](ReadBtn&) { ++called; });
    advance(100);
    EXPECT_TRUE(traced("ioErrorHandler: "));
    EXPECT_EQ(called, 0);
    EXPECT_FALSE(rb().sndLoaded);
    EXPECT_TRUE(ambient->isPlaying());
    EXPECT_EQ(app::Basic::currentLoader(), loader.get());
    EXPECT_TRUE(log().empty());
    EXPECT_TRUE(rb().btn->hasEventListener(platform::MouseEvent::MOUSE_DOWN));
}

TEST_F(ReadAloudTest, KillEndsTheReadLikeItsNaturalEnd) {
    narrated();
    rb().setSound(decoded());
    pressRead();
    advance(1500);
    rb().kill();
    EXPECT_EQ(log(), (std::vector<std::string>{"readCtrl false 0", "readCtrl true stopped"}));
    EXPECT_EQ(rb().channel(), nullptr);
    EXPECT_TRUE(platform::SoundMixer::channels().empty());
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(tinted(i)) << i;
}

TEST_F(ReadAloudTest, VolumeAppliesToTheChannel) {
    narrated();
    app::TextUtils::vol = 0.5;
    rb().setSound(decoded());
    rb().playSound(0);
    EXPECT_DOUBLE_EQ(rb().channel()->soundTransform().volume, 0.5);
    app::TextUtils::vol = 0.25;
    rb().volumeAdj();
    EXPECT_DOUBLE_EQ(rb().channel()->soundTransform().volume, 0.25);
}

TEST_F(ReadAloudTest, PictureCuesStepTheCaptionDuringARead) {
    narrated("sndTime=\"0\" imgTime=\"0,2\"");
    auto tl = std::make_shared<platform::Timeline>();
    tl->frames(3);
    auto clip = platform::make<platform::MovieClip>(tl);
    clip->stop();
    app::gTextHighlight::setGTextMc(clip.get());
    rb().setSound(decoded());
    pressRead();
    advance(750 + 100);
    EXPECT_EQ(clip->currentFrame(), 2);
    advance(2000);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(rb().imgStep, 2);
}

TEST_F(ReadAloudTest, TargetPageIsHighlightedInsteadOfTheButtonsOwn) {
    narrated();
    ASSERT_TRUE(build(book(para("Other words.", "xPos=\"0\" yPos=\"0\""))));
    TextPage& other = page(1);
    ReadBtn::setTarget(&other);
    rb().setSound(decoded());
    pressRead();
    advance(850);
    EXPECT_TRUE(other.word_arr[0]->highlighted());
    EXPECT_FALSE(tinted(0));
    ReadBtn::setTarget(nullptr);
}

}  // namespace
