// The two read-button faces: the ear that only the host's btnEnable(true) makes pressable again,
// and the play/pause face whose one press listener goes play, pause, resume, pause, play.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "app/support/TestFiles.h"
#include "app/text/EarButton.h"
#include "app/text/PlayPauseBtn.h"
#include "platform/media/SoundChannel.h"
#include "platform/movie/ClassSpace.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/movie/MovieParser.h"

namespace {

using namespace engine_test;
using app::ReadBtn;

class ReadFaceTest : public EngineFixture {
protected:
    ReadBtn& narrated(const std::string& extra) {
        show(book(para("One. Two.", "xPos=\"100\" yPos=\"200\" sndFile=\"/ms/t/r.mp3\" sndTime=\"0,1\""), extra));
        ReadBtn& rb = *page(0).readBtn_arr.at(0);
        rb.setSound(decoded());
        return rb;
    }
    static bool pressable(ReadBtn& rb) {
        return rb.btn->hasEventListener(platform::MouseEvent::MOUSE_DOWN) && rb.btn->mouseEnabled();
    }
};

TEST_F(ReadFaceTest, EarFaceNeedsTheHostToBePressableAgain) {
    ReadBtn& rb = narrated("");
    ASSERT_TRUE(dynamic_cast<app::EarButton*>(rb.face()));
    EXPECT_DOUBLE_EQ(rb.btn->scaleX(), 1.75);
    EXPECT_FALSE(rb.btn->mouseChildren());
    EXPECT_TRUE(pressable(rb));
    // A host that locks the button but never enables it again.
    app::TextHost lockOnly;
    lockOnly.readCtrl = [](bool on, ReadBtn* r) {
        if (!on && r) r->btnEnable(false);
    };
    app::TextUtils::inst = lockOnly;
    press(*rb.btn);
    EXPECT_EQ(rb.btn->currentFrame(), 2);
    EXPECT_FALSE(rb.btn->mouseEnabled());
    advance(12000);
    EXPECT_TRUE(rb.sndFinish);
    EXPECT_EQ(rb.btn->currentFrame(), 1);
    EXPECT_TRUE(rb.btn->mouseEnabled());
    EXPECT_FALSE(rb.btn->hasEventListener(platform::MouseEvent::MOUSE_DOWN));  // reset alone adds none
    rb.btnEnable(true);
    EXPECT_TRUE(pressable(rb));
    rb.btnEnable(false);
    EXPECT_FALSE(pressable(rb));
}

// The library's ear stands beside its paragraph's first word, never on it, whatever the size
// of the text (a paragraph without an indent starts right at the button's place).
TEST_F(ReadFaceTest, TheLibraryEarLiesLeftOfTheFirstWord) {
    ASSERT_TRUE(app_test::addCommonGroup("navbars"));
    for (int size : {20, 30, 44}) {
        SCOPED_TRACE(size);
        pages.clear();
        ASSERT_TRUE(build("<name><pages fontFace=\"TestSerif\" fontSize=\"" + std::to_string(size) +
                          "\"><page><paragraph xPos=\"120\" yPos=\"200\" sndFile=\"/ms/t/r.mp3\">Not I, said the "
                          "duck.</paragraph></page></pages></name>"));
        app::TextPage& p = page(0);
        ReadBtn& rb = *p.readBtn_arr.at(0);
        ASSERT_EQ(rb.btn->className(), "EarBtn");
        const platform::Rectangle ear = rb.btn->getBounds(&p);
        const platform::Rectangle word = p.word_arr.at(0)->btn->getBounds(&p);
        EXPECT_FALSE(ear.intersects(word)) << "ear " << ear.x << ".." << ear.x + ear.width << ", word from " << word.x;
        EXPECT_GT(ear.x, 0) << "the ear stays on the page";
        // Beside the first line, not above it.
        EXPECT_LT(ear.y, word.y + word.height);
        EXPECT_GT(ear.y + ear.height, word.y);
    }
    platform::ClassSpace::get().clear();
}

TEST_F(ReadFaceTest, PlayPauseResumeAndNaturalEnd) {
    ReadBtn& rb = narrated("autoRead=\"true\"");
    auto* face = dynamic_cast<app::PlayPauseBtn*>(rb.face());
    ASSERT_TRUE(face);
    platform::MovieClip* pp = face->pp_mc();
    ASSERT_TRUE(pp);
    EXPECT_EQ(pp->currentFrame(), 1);

    // Pause stops the sound before the host hears of it; resume tells the host before playing.
    std::vector<std::string> seen;
    app::TextHost h = reader->host();
    app::TextUtils::inst->readCtrl = [&, h](bool on, ReadBtn* r) {
        seen.push_back(std::string(on ? "true" : "false") +
                       (rb.channel() && rb.channel()->isPlaying() ? " playing" : ""));
        h.readCtrl(on, r);
    };

    press(*rb.btn);  // play
    EXPECT_EQ(pp->currentFrame(), 2);
    advance(1300);
    ASSERT_TRUE(rb.channel());
    press(*rb.btn);  // pause
    EXPECT_EQ(pp->currentFrame(), 1);
    EXPECT_FALSE(rb.channel()->isPlaying());
    EXPECT_TRUE(pressable(rb));  // the face stays pressable, now for resume
    press(*rb.btn);              // resume
    EXPECT_EQ(pp->currentFrame(), 2);
    EXPECT_TRUE(rb.channel()->isPlaying());
    EXPECT_EQ(seen, (std::vector<std::string>{"false", "true", "false"}));

    advance(10000);  // natural end
    EXPECT_TRUE(rb.sndFinish);
    EXPECT_EQ(pp->currentFrame(), 1);
    EXPECT_EQ(seen.back(), "true");
    // Back to play: a press starts a new read.
    press(*rb.btn);
    EXPECT_EQ(pp->currentFrame(), 2);
    EXPECT_EQ(seen.back(), "false");
    EXPECT_EQ(rb.sndStep, 0);
}

}  // namespace
