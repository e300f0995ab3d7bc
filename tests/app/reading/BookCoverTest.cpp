// The speaking title buttons of a book cover.
#include <gtest/gtest.h>

#include "BookFixture.h"

using namespace platform;
using namespace book_test;
using app::ZBBookCover;

namespace {

// Checks the cover's speaking buttons at two levels: the name parser on its own, then real presses
// on an opened book. The press tests serve the book from memory, open it, press a clip inside
// `title` and run the manual clock until that clip reaches a given frame. A press takes the
// listeners off both title buttons; the end of the sound or a return to the cover puts them back.
// Clips are looked up by name on each call, so the helpers also work after the cover has been left
// and shown again.
class BookCoverTest : public BookFixture {
protected:
    MovieClip* title() const { return dynamic_cast<MovieClip*>(book->movieRoot()->getChildByName("title")); }
    MovieClip* titleBtn(const std::string& name) const {
        return dynamic_cast<MovieClip*>(title()->getChildByName(name));
    }
    bool buttonsOn() const {
        for (const char* n : {"BTNtitle_sound_step400_100", "BTNtheend_vq"})
            if (!titleBtn(n)->hasEventListener(MouseEvent::MOUSE_DOWN)) return false;
        return true;
    }
    // This is not the negation of buttonsOn: when just one of the two buttons listens, both
    // helpers return false, so a half-locked cover fails either check.
    bool buttonsOff() const {
        for (const char* n : {"BTNtitle_sound_step400_100", "BTNtheend_vq"})
            if (titleBtn(n)->hasEventListener(MouseEvent::MOUSE_DOWN)) return false;
        return true;
    }
};

TEST(TitleNames, PathsAndDelays) {
    struct Case {
        const char *name, *section, *path;
        std::vector<int> delays;
    } cases[] = {
        {"BTNtheend_vq", "folk-tales", "/ms/kuddos/theend-vq.mp3", {250}},
        {"BTNtheend_vq", "comics", "/ms/kuddos/theend-vq.mp3", {250}},
        {"BTNlittle_red_hen", "folk-tales", "/ms/folk-tales/little-red-hen.mp3", {250}},
        {"BTNtitle_sound_step400_100", "demo", "/ms/demo/title-sound.mp3", {400, 100}},
        {"BTNchinese_fable", "chinese-fables", "/ms/chinese-fables/chinese-fable.mp3", {250}},
        {"BTNthe_chinese_fable_step900_50", "chinese-fables", "/ms/chinese-fables/chinese-fable.mp3", {250}},
        {"BTNhen_step", "folk-tales", "/ms/folk-tales/hen.mp3", {250}},  // no delays given
    };
    // Numbers after `_step` become the delays, as 400 and 100 for the title sound, and 250 is the
    // fallback. Both fable names lead to one path, and the longer one is expected to give 250
    // although it carries 900 and 50. The theend sound ignores the section.
    for (const auto& c : cases) {
        auto spec = ZBBookCover::parseName(c.name, c.section);
        EXPECT_EQ(spec.path, c.path) << c.name;
        EXPECT_EQ(spec.delays, c.delays) << c.name;
    }
}

TEST_F(BookCoverTest, TitleButtonStepsThroughItsFramesWhileItSpeaks) {
    serveBook();
    std::string para = fixture("para2.mp3");  // 2 s: longer than the timetable
    memory->serveBytes("/ms/demo/title-sound.mp3", std::vector<std::uint8_t>(para.begin(), para.end()));
    ASSERT_TRUE(open());
    ASSERT_TRUE(buttonsOn());
    MovieClip* btn = titleBtn("BTNtitle_sound_step400_100");
    press(btn);
    EXPECT_TRUE(buttonsOff());
    ASSERT_TRUE(runUntil([&] { return btn->currentFrame() == 3; }, 20));
    EXPECT_EQ(app::Basic::currentLoader(), nullptr);
    // Frame 4 after 400 ms, then one frame every 100 ms (to within a frame).
    double at = rt().now();
    // Each gap is measured from the frame before, because `at` moves on in the loop: 400 ms from
    // frame 3 to 4, then 100 ms each to 5 and 6.
    for (int f : {4, 5, 6}) {
        ASSERT_TRUE(runUntil([&] { return btn->currentFrame() == f; }, 24));
        double gap = rt().now() - at;
        EXPECT_NEAR(gap, f == 4 ? 400 : 100, rt().frameMs() + 1) << "frame " << f;
        at = rt().now();
    }
    // About 1000 ms after frame 3 the two-second sound is still going, so the last frame is held
    // and the buttons stay locked.
    rt().advance(400);
    EXPECT_EQ(btn->currentFrame(), 6);
    EXPECT_TRUE(buttonsOff());
    ASSERT_TRUE(runUntil([&] { return btn->currentFrame() == 1; }, 48));
    EXPECT_TRUE(buttonsOn());
    EXPECT_EQ(book->cover()->pressed(), nullptr);
}

TEST_F(BookCoverTest, ThreeFrameButtonHoldsItsSpeakingFrame) {
    serveBook();
    ASSERT_TRUE(open());
    MovieClip* btn = titleBtn("BTNtheend_vq");
    press(btn);
    ASSERT_TRUE(runUntil([&] { return btn->currentFrame() == 3; }, 20));
    // 300 ms is longer than the default delay of 250, but a clip of three frames has no fourth to
    // step to.
    rt().advance(300);
    EXPECT_EQ(btn->currentFrame(), 3);
    ASSERT_TRUE(runUntil([&] { return btn->currentFrame() == 1; }, 24));
    EXPECT_TRUE(buttonsOn());
}

TEST_F(BookCoverTest, FailedTitleSoundKeepsButtonsOffUntilThePageChanges) {
    serveBook();
    memory->remove("/ms/kuddos/theend-vq.mp3");
    ASSERT_TRUE(open());
    press(titleBtn("BTNtheend_vq"));
    rt().advance(500);
    EXPECT_TRUE(traced("ioErrorHandler: "));
    // The loading animation stays up after the failure, and the page change below is what clears
    // it.
    EXPECT_NE(app::Basic::currentLoader(), nullptr);
    EXPECT_TRUE(buttonsOff());
    next();
    EXPECT_EQ(app::Basic::currentLoader(), nullptr);
    settle();
    back();
    EXPECT_TRUE(buttonsOn());
}

TEST_F(BookCoverTest, PageChangeSilencesATitle) {
    serveBook();
    ASSERT_TRUE(open());
    MovieClip* btn = titleBtn("BTNtheend_vq");
    press(btn);
    ASSERT_TRUE(runUntil([&] { return book->cover()->channel() != nullptr; }, 20));
    // The reference keeps the channel alive after the cover lets go of it, so its state can still
    // be asked.
    Ref<SoundChannel> ch(book->cover()->channel());
    next();
    EXPECT_FALSE(ch->isPlaying());
    EXPECT_EQ(book->cover()->channel(), nullptr);
    EXPECT_EQ(book->cover()->pressed(), nullptr);
}

}  // namespace
