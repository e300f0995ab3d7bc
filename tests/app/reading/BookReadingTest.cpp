// Reading in the book viewer: word and read presses locking each other out, auto-read with its
// play button and volume slider, and the idle and loop timers.
#include <gtest/gtest.h>

#include "BookFixture.h"
#include "app/reading/BookMiniGame.h"
#include "platform/core/ClassRegistry.h"
#include "platform/display/Stage.h"
#include "platform/tween/TweenEngine.h"

using namespace platform;
using namespace book_test;
using app::ZBBook;

namespace {

// Checks how words, read buttons, animations, timers and mini-games hold each other back on a
// page. A press makes a word or a paragraph the current one, blocks its rivals and raises the
// shared flag AnimationControl::disabled; the end of the sound undoes this. Auto-read runs the
// same read buttons in sequence, which the tests follow through playing(), currentRead() and
// readEnd(). Game doubles are registered under the class name that the movie's clip leads to, and
// the record they hand over changes the page that follows.
class BookReadingTest : public BookFixture {
protected:
    // Goes forward only, and does nothing when the book is already at page p or past it. Each turn
    // is settled, so the caller can press words and animations straight away.
    void toPage(int p) {
        while (book->pageNumber() < p) {
            next();
            settle();
        }
    }
    // The count must be exactly one: a button hooked up twice fails here just like one that is not
    // hooked up. Read buttons are blocked by taking their listener away, whereas words are blocked
    // through mouseEnabled.
    static bool readsPressable(app::TextPage& page) {
        for (auto& rb : page.readBtn_arr)
            if (rb->btn->listenerCount(MouseEvent::MOUSE_DOWN) != 1) return false;
        return true;
    }
    // A page with some buttons free and some blocked fails both this check and readsPressable, so
    // a partial lock cannot pass for either state.
    static bool readsBlocked(app::TextPage& page) {
        for (auto& rb : page.readBtn_arr)
            if (rb->btn->listenerCount(MouseEvent::MOUSE_DOWN) != 0) return false;
        return true;
    }
    // Shows that locking and unlocking have not piled up listeners. It does not look at
    // mouseEnabled, so whether a word takes presses is a question for wordsPressable.
    static bool oneListenerEach(app::TextPage& page) {
        for (auto& w : page.word_arr)
            if (w->tappable() && w->btn->listenerCount(MouseEvent::MOUSE_DOWN) != 1) return false;
        return readsPressable(page);
    }
};

TEST_F(BookReadingTest, TextTapLocksEverythingUntilTheParagraphEnds) {
    serveBook();
    ASSERT_TRUE(open());
    toPage(1);
    app::TextPage& page = *book->textPage();
    ASSERT_EQ(page.readBtn_arr.size(), 2u);
    EXPECT_TRUE(oneListenerEach(page));
    press(page.readBtn_arr[0]->btn.get());
    EXPECT_EQ(book->currentRead(), page.readBtn_arr[0].get());
    EXPECT_TRUE(wordsBlocked(page));
    EXPECT_TRUE(readsBlocked(page));
    EXPECT_TRUE(app::AnimationControl::disabled);
    // 0.75 s wait, the load, 0.75 s, then a 2 s narration.
    ASSERT_TRUE(runUntil([&] { return book->currentRead() == nullptr; }, 24 * 6));
    // `sndFinish` marks a paragraph narrated to its end; one that is stopped or fails to load
    // keeps it false.
    EXPECT_TRUE(page.readBtn_arr[0]->sndFinish);
    EXPECT_TRUE(oneListenerEach(page));
    EXPECT_FALSE(app::AnimationControl::disabled);
}

TEST_F(BookReadingTest, WordTapLocksWordsOnlyAndAReadPressCutsIt) {
    serveBook();
    ASSERT_TRUE(open());
    toPage(1);
    app::TextPage& page = *book->textPage();
    app::WordBtn* cat = word(page, "cat");
    ASSERT_NE(cat, nullptr);
    press(cat->btn.get());
    EXPECT_EQ(book->currentWord(), cat);
    EXPECT_TRUE(wordsBlocked(page));
    // Read buttons stay free during a word, which is what lets a read press cut the word further
    // down. A read, by contrast, locks both kinds.
    EXPECT_TRUE(readsPressable(page));
    EXPECT_TRUE(app::AnimationControl::disabled);
    ASSERT_TRUE(runUntil([&] { return book->currentWord() == nullptr; }, 48));
    EXPECT_TRUE(oneListenerEach(page));
    EXPECT_FALSE(app::AnimationControl::disabled);
    // A read press while a word sounds ends the word.
    press(cat->btn.get());
    // Two frames put the word under way, and the assertion after them makes sure there is
    // something for the read press to cut.
    rt().runFrames(2);
    ASSERT_EQ(book->currentWord(), cat);
    press(page.readBtn_arr[1]->btn.get());
    EXPECT_EQ(book->currentWord(), nullptr);
    EXPECT_EQ(book->currentRead(), page.readBtn_arr[1].get());
    EXPECT_TRUE(wordsBlocked(page));
    // And a word press during a read ends the read (words must be free again first).
    book->onSentDown(true, nullptr);
    press(page.readBtn_arr[0]->btn.get());
    ASSERT_EQ(book->currentRead(), page.readBtn_arr[0].get());
    // The handler is called directly because the words are blocked during a read, so a pointer
    // press would not reach this one. Here `false` with a word begins it, while `true` with no
    // button above ended a read.
    book->onWordDown(false, cat);
    EXPECT_EQ(book->currentRead(), nullptr);
    EXPECT_TRUE(readsPressable(page));
}

TEST_F(BookReadingTest, SoundCarryingAnimationBlocksTheText) {
    serveBook();
    ASSERT_TRUE(open());
    toPage(3);
    app::TextPage& page = *book->textPage();
    MovieClip* btn = bookChild("animate_btn_5_ms4");
    ASSERT_NE(btn, nullptr);
    press(btn);
    EXPECT_TRUE(wordsBlocked(page));
    EXPECT_TRUE(readsBlocked(page));
    // An empty activeMC() means the animation is over. The clip has five frames, so twenty are
    // ample, and the text must be free again at that moment.
    ASSERT_TRUE(runUntil([&] { return !app::AnimationControl::activeMC(); }, 20));
    EXPECT_TRUE(oneListenerEach(page));
}

TEST_F(BookReadingTest, AutoReadReadsEveryParagraphThenStops) {
    // Auto-read is asked for in two places here: by the attribute in the text file and by the
    // registry value that open(true) sets.
    serveBook(4, "autoRead=\"true\"");
    ASSERT_TRUE(open(true));
    next();
    app::TextPage& page = *book->textPage();
    EXPECT_TRUE(part("ctrl_mc")->visible());
    ASSERT_NE(book->playButton(), nullptr);
    for (auto& rb : page.readBtn_arr) EXPECT_FALSE(rb->btn->visible());
    EXPECT_DOUBLE_EQ(app::TextUtils::vol, 0.75);
    // The reading starts by itself between 200 and 300 ms after the page turn. For that reason the
    // page is not settled first: 600 ms would run past the start.
    rt().advance(200);
    EXPECT_FALSE(book->playing());
    rt().advance(100);
    EXPECT_TRUE(book->playing());
    auto* pp = dynamic_cast<MovieClip*>(book->playButton()->getChildByName("pp_mc"));
    ASSERT_NE(pp, nullptr);
    // The icon inside the play button shows the state: frame 2 while reading, frame 1 when
    // stopped.
    EXPECT_EQ(pp->currentFrame(), 2);
    EXPECT_EQ(book->currentRead(), page.readBtn_arr[0].get());
    // The end is one past the last index to read: two paragraphs have the indices 0 and 1, so it
    // is 2.
    EXPECT_EQ(book->readEnd(), 2);
    ASSERT_TRUE(runUntil([&] { return book->currentRead() == page.readBtn_arr[1].get(); }, 24 * 8));
    EXPECT_TRUE(page.readBtn_arr[0]->sndFinish);
    ASSERT_TRUE(runUntil([&] { return !book->playing(); }, 24 * 8));
    EXPECT_TRUE(page.readBtn_arr[1]->sndFinish);
    EXPECT_EQ(pp->currentFrame(), 1);
    EXPECT_TRUE(wordsPressable(page));
    // The next page reads by itself again.
    next();
    rt().advance(300);
    EXPECT_TRUE(book->playing());
    EXPECT_EQ(book->currentRead(), book->textPage()->readBtn_arr[0].get());
}

TEST_F(BookReadingTest, AutoReadGoesOnPastAMissingNarration) {
    serveBook(4, "autoRead=\"true\"");
    // The file has to be removed after serveBook, which would otherwise put it back. It belongs to
    // the first paragraph of page 1.
    memory->remove("/ms/demo/testbook-rd1.mp3");
    ASSERT_TRUE(open(true));
    next();
    app::TextPage& page = *book->textPage();
    // The first paragraph's load fails at once, which ends its reading; the sequence goes on.
    ASSERT_TRUE(runUntil([&] { return book->currentRead() == page.readBtn_arr[1].get(); }, 24 * 4));
    EXPECT_TRUE(traced("ioErrorHandler: "));
    EXPECT_TRUE(book->playing());
    // The failed paragraph is passed over but not counted as read, unlike the second one, which
    // ends with the flag set.
    EXPECT_FALSE(page.readBtn_arr[0]->sndFinish);
    ASSERT_TRUE(runUntil([&] { return !book->playing(); }, 24 * 8));
    EXPECT_TRUE(page.readBtn_arr[1]->sndFinish);
}

TEST_F(BookReadingTest, PlayPressStopsAutoReadAndStartsItAgain) {
    serveBook(4, "autoRead=\"true\"");
    ASSERT_TRUE(open(true));
    next();
    rt().advance(300);
    ASSERT_TRUE(book->playing());
    app::ReadBtn* first = book->currentRead();
    press(book->playButton());
    EXPECT_FALSE(book->playing());
    EXPECT_EQ(book->currentRead(), nullptr);
    EXPECT_FALSE(first->sndFinish);
    // Nothing of the reading is left pending (killed calls leave the engine at its next frame).
    int pending = 0;
    rt().tweens().forEachTween([&](platform::Tween&) { ++pending; });
    EXPECT_EQ(pending, 0);
    // Three seconds are longer than the two waits of 0.75 s around a load, so a delayed call that
    // survived the stop would have shown itself by now.
    rt().advance(3000);
    EXPECT_FALSE(book->playing());
    press(book->playButton());
    EXPECT_TRUE(book->playing());
    // The stopped paragraph is still unfinished, so play takes that one up again and not the
    // second.
    EXPECT_EQ(book->currentRead(), first);
}

// The end of the reading stops the reading, not the page: a motion a mini-game started goes on
// to its end after the last sentence and after a stop press.
TEST_F(BookReadingTest, TheEndOfAutoReadLeavesTheGamesMotionsRunning) {
    serveBook(4, "autoRead=\"true\"");
    ASSERT_TRUE(open(true));
    next();
    auto walker = platform::make<platform::Sprite>();
    book->addChild(walker);
    // The motion takes 20 s and the reading about 7 s, two paragraphs of roughly 3.5 s each. So
    // the sprite must be between 0 and 200 when the reading ends, and at 200 once 20 more seconds
    // have passed.
    platform::Tween::to(walker.get(), 20, {.x = 200});
    ASSERT_TRUE(runUntil([&] { return book->playing(); }, 24));
    ASSERT_TRUE(runUntil([&] { return !book->playing(); }, 24 * 12));
    EXPECT_GT(walker->x(), 0);
    EXPECT_LT(walker->x(), 200);
    press(book->playButton());
    ASSERT_TRUE(book->playing());
    press(book->playButton());
    EXPECT_FALSE(book->playing());
    rt().advance(20000);
    EXPECT_DOUBLE_EQ(walker->x(), 200);
}

TEST_F(BookReadingTest, VolumeSliderAndSpeakers) {
    serveBook(4, "autoRead=\"true\"");
    ASSERT_TRUE(open(true));
    next();
    MovieClip* vol = ctrl("vol_mc");
    ASSERT_NE(vol, nullptr);
    auto* slider = dynamic_cast<MovieClip*>(vol->getChildByName("slider_mc"));
    ASSERT_NE(slider, nullptr);
    // The knob's x is the volume times 100: the starting volume of 0.75 puts it at 75, and the
    // ends of the track are 0 and 100.
    EXPECT_DOUBLE_EQ(slider->x(), 75);
    press(ctrl("speakerOff_btn"));
    EXPECT_DOUBLE_EQ(app::TextUtils::vol, 0);
    press(ctrl("speakerOn_btn"));
    EXPECT_DOUBLE_EQ(app::TextUtils::vol, 1);
    // Drag far past either end (over the blocker, which catches the pointer): 0 and 1.
    press(vol);
    ASSERT_TRUE(book->dragBlocker()->visible());
    // The pointer goes far beyond the track, yet volume and knob stop at 0. Its height changes
    // too, to 700 here and 100 below, while the knob's y stays 0.
    for (double x : {-250.0, -240.0}) {
        stage().pointerMove(x, 700);
        rt().runFrames(1);
    }
    EXPECT_DOUBLE_EQ(app::TextUtils::vol, 0);
    EXPECT_DOUBLE_EQ(slider->x(), 0);
    for (double x : {1250.0, 1240.0}) {
        stage().pointerMove(x, 100);
        rt().runFrames(1);
    }
    EXPECT_DOUBLE_EQ(app::TextUtils::vol, 1);
    EXPECT_DOUBLE_EQ(slider->y(), 0);
    // Letting go ends the drag and hides the blocker, and the volume reached by then is kept.
    stage().pointerUp(1240, 100);
    rt().runFrames(1);
    EXPECT_FALSE(book->dragBlocker()->visible());
    EXPECT_DOUBLE_EQ(app::TextUtils::vol, 1);
    // Volume 0 differs from the starting 0.75, so a page turn that set the volume afresh would be
    // noticed.
    press(ctrl("speakerOff_btn"));
    double v = app::TextUtils::vol;
    // Back to page 1: the volume stays.
    next();
    back();
    EXPECT_DOUBLE_EQ(app::TextUtils::vol, v);
}

TEST_F(BookReadingTest, APressOnTheKnobAboveTheTrackStartsTheDrag) {
    serveBook(4, "autoRead=\"true\"");
    ASSERT_TRUE(open(true));
    next();
    auto* slider = ctrl("vol_mc")->getChild<MovieClip>("slider_mc");
    ASSERT_NE(slider, nullptr);
    // The knob is taller than the track: its rim lies over the bar's panel.
    Point rim = slider->localToGlobal(Point{0, -10});
    // The press goes to a point on the stage and not to the knob itself, so the display list
    // decides what is hit. Ten units above the knob's origin is off the track.
    stage().pointerDown(rim.x, rim.y);
    rt().runFrames(1);
    EXPECT_TRUE(book->dragBlocker()->visible());
    stage().pointerUp(rim.x, rim.y);
    rt().runFrames(1);
    EXPECT_FALSE(book->dragBlocker()->visible());
}

TEST_F(BookReadingTest, ManualBooksHaveNoVolumeControl) {
    serveBook();
    // 0.3 differs from the 0.75 that auto-read sets, so finding it unchanged shows that a manual
    // book leaves the volume alone.
    app::TextUtils::vol = 0.3;
    ASSERT_TRUE(open());
    toPage(1);
    EXPECT_FALSE(part("ctrl_mc")->visible());
    // For a manual book the blocker is not merely hidden but never made, so code that uses it must
    // allow for null.
    EXPECT_EQ(book->dragBlocker(), nullptr);
    EXPECT_DOUBLE_EQ(app::TextUtils::vol, 0.3);
}

TEST_F(BookReadingTest, IdleTimerRewindsLoopsAndPressesRestartIt) {
    serveBook();
    ASSERT_TRUE(open());
    next();
    MovieClip* loopAnim = bookChild("animation_3");
    MovieClip* bird = bookChild("bird_loop");
    ASSERT_TRUE(loopAnim && bird);
    settle();  // the rendering wait ends like a press: loops play
    EXPECT_TRUE(loopAnim->isPlaying());
    EXPECT_TRUE(bird->isPlaying());
    EXPECT_TRUE(book->idleTimer()->running());
    // By the second check 18 s have passed since the page settled but only 9 s since the press, so
    // the loops still run. Another 1100 ms make 10.1 s after the press, just over the ten-second
    // limit, and the loops are rewound.
    rt().advance(9000);
    press(book->movieRoot());  // a press anywhere restarts the wait
    rt().advance(9000);
    EXPECT_TRUE(loopAnim->isPlaying());
    rt().advance(1100);
    EXPECT_FALSE(loopAnim->isPlaying());
    EXPECT_EQ(loopAnim->currentFrame(), 1);
    EXPECT_FALSE(bird->isPlaying());
    EXPECT_FALSE(book->idleTimer()->running());
}

TEST_F(BookReadingTest, LoopTimerStopsThePressedAnimation) {
    serveBook();
    ASSERT_TRUE(open());
    next();
    settle();
    // The timer is stopped by hand so that finding it running after the press proves that the
    // press started it.
    book->loopTimer()->stop();
    MovieClip* btn = bookChild("animate_btn_2_s4");
    MovieClip* target = bookChild("animation_2");
    ASSERT_TRUE(btn && target);
    press(btn);
    EXPECT_TRUE(book->loopTimer()->running());
    // The clip has only five frames and would be finished long before the timer fires, so it is
    // set going again to give the timer something to stop.
    target->play();  // still running when the timer fires
    rt().advance(30100);
    EXPECT_FALSE(target->isPlaying());
    EXPECT_FALSE(book->loopTimer()->running());
}

TEST_F(BookReadingTest, LemonadeGirlPageTwoWaitsTwelveSecondsOnce) {
    serveBook();
    // The same movie and text are served under another name, so whatever differs here comes from
    // the book's name.
    memory->serve(std::string("/mi/tovel/demo/lemonade-girl_v") + app::LoadFile::movieExtension(), bookMovie());
    memory->serve("/xml/demo/lemonade-girl_v.xml", bookText());
    // Page 2 of this book carries animation 6.
    ASSERT_TRUE(open(false, "lemonade-girl"));
    next();
    settle();
    next();
    settle();
    // The test movie has no animation 6, so clip and button are added to page 2 by hand. The
    // controller is given just the button, and the number 6 in both names is what ties it to its
    // clip.
    auto anim = make<MovieClip>(std::make_shared<Timeline>(Timeline().frames(8)));
    anim->setName("animation_6");
    auto btn = make<Sprite>();
    btn->setName("animate_btn_6_s8");
    book->bookClip()->addChild(anim);
    book->bookClip()->addChild(btn);
    auto controller = make<app::AnimationControl>(btn.get());
    // Starting away from frame 1 makes the later rewind visible.
    anim->gotoAndStop(3);
    press(btn.get());
    EXPECT_DOUBLE_EQ(book->idleTimer()->delay(), 12000);
    // 11 s is past the usual ten-second limit but short of twelve, so the clip must not be rewound
    // yet; at 12.1 s it must be. After firing once the timer is back at 10000 ms.
    rt().advance(11000);
    EXPECT_GT(anim->currentFrame(), 1);
    rt().advance(1100);
    EXPECT_EQ(anim->currentFrame(), 1);
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_DOUBLE_EQ(book->idleTimer()->delay(), 10000);
}

// A stand-in game: hands over a fixed record.
class TestGame : public app::BookMiniGame {
public:
    // The counters are static because the book creates and drops the game itself, and the test
    // reads them once the object is gone.
    static inline int made = 0, stopped = 0;
    // Static as well, so that a test can set the record before the book has made the game.
    static inline std::optional<app::PageRecord> record;
    TestGame(Ref<MovieClip>, Options o) : name(std::move(o.name)) { ++made; }
    void stop() override { ++stopped; }
    std::optional<app::PageRecord> chargeParams() const override { return record; }
    std::string name;
};

TEST_F(BookReadingTest, MiniGameRecordChangesTheNextPage) {
    // The key is a fixed prefix plus the clip's name without `minigame_`, so the clip
    // minigame_ZBTestGame finds this class. It must be registered before page 2 is shown.
    ClassRegistry::instance().add<TestGame, Ref<MovieClip>, app::BookMiniGame::Options>("viewer.reading.ZBTestGame");
    TestGame::made = TestGame::stopped = 0;
    app::PageRecord r;
    // Words and reads are numbered from 1 in the record: {1, 3} hides the words at index 0 and 2,
    // and {2} hides the read button at index 1.
    r.clearWords = std::vector<int>{1, 3};
    r.clearReads = std::vector<int>{2};
    // `shown_later` is placed invisible in the movie, so the record is what reveals it on page 3.
    // The unknown name must be passed over without harm to the rest.
    r.mcShow = std::vector<std::string>{"shown_later", "no_such_clip"};
    r.winner = "girl";
    TestGame::record = r;
    serveBook();
    ASSERT_TRUE(open());
    toPage(2);
    ASSERT_NE(book->miniGame(), nullptr);
    EXPECT_EQ(TestGame::made, 1);
    EXPECT_EQ(static_cast<TestGame*>(book->miniGame())->name, "ZBTestGame");
    next();
    // Leaving the page stops the game once and lets go of it, after its record has been taken for
    // the next page.
    EXPECT_EQ(TestGame::stopped, 1);
    EXPECT_EQ(book->miniGame(), nullptr);
    app::TextPage& page = *book->textPage();
    for (std::size_t i = 0; i < page.word_arr.size(); ++i)
        EXPECT_EQ(page.word_arr[i]->btn->visible(), i != 0 && i != 2) << i;
    EXPECT_TRUE(page.readBtn_arr[0]->btn->visible());
    EXPECT_FALSE(page.readBtn_arr[1]->btn->visible());
    EXPECT_TRUE(bookChild("shown_later")->visible());
    EXPECT_EQ(book->raceWinner(), "girl");
    // Back clears the record but keeps the winner; forward from a page without a game clears both.
    back();
    EXPECT_FALSE(book->pageRecord().has_value());
    EXPECT_EQ(book->raceWinner(), "girl");
    back();
    next();
    EXPECT_EQ(book->raceWinner(), "");
    // The registry outlives the test, and the test of an unknown game needs this name to be
    // absent.
    ClassRegistry::instance().remove("viewer.reading.ZBTestGame");
}

TEST_F(BookReadingTest, UnknownMiniGameIsTracedAndThePageShows) {
    serveBook();
    ASSERT_TRUE(open());
    toPage(2);
    EXPECT_EQ(book->miniGame(), nullptr);
    EXPECT_TRUE(traced("no mini-game class viewer.reading.ZBTestGame"));
    // A missing game class costs the page nothing but the game: the text is there and the book
    // still turns.
    ASSERT_NE(book->textPage(), nullptr);
    next();
    EXPECT_EQ(book->pageNumber(), 3);
}

TEST_F(BookReadingTest, PageChangeDuringAnAnimationRewindsIt) {
    serveBook();
    ASSERT_TRUE(open());
    toPage(3);
    // The reference keeps the clip alive when page 3 is left, so its frame can be read after the
    // turn.
    Ref<MovieClip> target(bookChild("animation_5"));
    press(bookChild("animate_btn_5_ms4"));
    // Two frames leave the five-frame clip in mid-run, so going back has something to rewind.
    rt().runFrames(2);
    ASSERT_TRUE(app::AnimationControl::activeMC());
    back();
    EXPECT_EQ(target->currentFrame(), 1);
    EXPECT_FALSE(target->isPlaying());
    EXPECT_FALSE(app::AnimationControl::activeMC());
    ASSERT_NE(book->textPage(), nullptr);
    EXPECT_TRUE(wordsPressable(*book->textPage()));
}

}  // namespace

namespace {

// Ten text pages (page 10 with five narrated paragraphs) and a race game on page 9.
class RaceBookTest : public BookFixture {
protected:
    // Builds a movie and a text of its own in place of the fixture's, under the same content
    // paths, so open() works unchanged. Auto-read is switched on in the text.
    void serveRaceBook() {
        using namespace testing_support::movie_text;
        MovieText m(1280, 800);
        m.rect("dot", 40, 40, "#336699");
        m.clip("game", 1, {place("dot")});
        m.clip("title", 1);
        // Eleven frames make ten text pages and a closing one. The empty keyframe on 10 takes the
        // game off again, which confines it to page 9.
        auto& pagesClip = m.clip("book", 11);
        keyframe(pagesClip, 1, {});
        keyframe(pagesClip, 9, {place("game", "minigame_ZBTestGame")});
        keyframe(pagesClip, 10, {});
        coverThenBook(m);
        memory->serve(std::string("/mi/tovel/demo/testbook_v") + app::LoadFile::movieExtension(), m.text());
        std::string pages;
        for (int p = 1; p <= 10; ++p) {
            pages += "<page>";
            // Page 10 gets five paragraphs and the others one. At 60 units apart they run from y
            // 460 to 700, within the movie's height of 800, and they share one narration file.
            for (int k = 1; k <= (p == 10 ? 5 : 1); ++k)
                pages += "<paragraph xPos=\"100\" yPos=\"" + std::to_string(400 + 60 * k) +
                         "\" sndFile=\"/ms/demo/testbook-rd1.mp3\" sndTime=\"0\">Run fast.</paragraph>";
            pages += "</page>";
        }
        memory->serve(
            "/xml/demo/testbook_v.xml",
            "<name><pages fontFace=\"TestSerif\" fontSize=\"20\" autoRead=\"true\">" + pages + "</pages></name>");
        std::string para = fixture("para2.mp3");
        memory->serveBytes("/ms/demo/testbook-rd1.mp3", std::vector<std::uint8_t>(para.begin(), para.end()));
    }
};

class RaceGame : public app::BookMiniGame {
public:
    static inline std::string winner;
    RaceGame(Ref<MovieClip>, Options) {}
    void stop() override {}
    std::optional<app::PageRecord> chargeParams() const override {
        app::PageRecord r;
        r.winner = winner;
        return r;
    }
};

TEST_F(RaceBookTest, TheWinnerDecidesWhereAutoReadBeginsOrEndsOnPageTen) {
    ClassRegistry::instance().add<RaceGame, Ref<MovieClip>, app::BookMiniGame::Options>("viewer.reading.ZBTestGame");
    // `readEnd` is exclusive. With "girl" the reading covers the indices 3 and 4, with "boy" 0 to
    // 2, and with no winner all five paragraphs.
    struct Case {
        const char* winner;
        int firstRead;  // index of the read button pressed first
        int readEnd;
    } cases[] = {{"girl", 3, 5}, {"boy", 0, 3}, {"", 0, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.winner);
        RaceGame::winner = c.winner;
        serveRaceBook();
        ASSERT_TRUE(open(true));
        while (book->pageNumber() < 10) next();
        EXPECT_EQ(book->raceWinner(), c.winner);
        // The pages are turned without settling, so these 300 ms are what lets the reading on page
        // 10 begin.
        rt().advance(300);
        ASSERT_TRUE(book->playing());
        EXPECT_EQ(book->readEnd(), c.readEnd);
        EXPECT_EQ(book->currentRead(), book->textPage()->readBtn_arr[static_cast<std::size_t>(c.firstRead)].get());
        // Each case opens a fresh book, so the old one is closed and dropped first. The mixer is
        // shared, and stopping it keeps narration from running on into the next case.
        book->close();
        book = nullptr;
        SoundMixer::stopAll();
    }
    ClassRegistry::instance().remove("viewer.reading.ZBTestGame");
}

}  // namespace
