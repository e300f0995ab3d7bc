// The book viewer's road: loading, cover, pages, closing page, finish and close, and bad input.
#include <gtest/gtest.h>

#include "BookFixture.h"
#include "app/core/SparkleGenerator.h"

using namespace platform;
using namespace book_test;
using app::ZBBook;

namespace {

// Drives the viewer from its first request to its return to the host, mostly through the bar's
// next, back and close buttons. Page 0 is the cover, pages 1 to 3 carry text and page 4 is the
// closing frame; the movie root stands on frame 1 for the cover and on frame 2 for the rest. Held
// requests let a test look at the viewer between two loads, and files removed from memory stand
// for failed ones. A finish or a close shows as the host's `resets` going from 0 to 1.
class BookNavigationTest : public BookFixture {};

TEST_F(BookNavigationTest, PathsAndBackgrounds) {
    // One book has a file suffix of its own, while others take `_v`. The paths have no extension;
    // the fixture adds it when it serves the movie.
    EXPECT_EQ(ZBBook::moviePath("folk-tales", "little-red-hen"), "/mi/tovel/folk-tales/little-red-hen_2.1.82");
    EXPECT_EQ(ZBBook::textPath("folk-tales", "little-red-hen"), "/xml/folk-tales/little-red-hen_v.xml");
    EXPECT_EQ(ZBBook::moviePath("comics", "robot"), "/mi/tovel/comics/robot_v");
    struct Case {
        const char *section, *name;
        std::uint32_t colour;
    } cases[] = {
        {"plays", "x", 0xFFFFCC},
        {"fiction-nonfiction", "x", 0xFFFFCC},
        {"greek-myths", "x", 0xFEDE8A},
        {"chinese-fables", "x", 0xFEDE8A},
        {"comics", "x", 0xEEEEEE},
        {"folk-tales", "little-red-hen", 0x99CC66},
        {"folk-tales", "sky-is-falling", 0x3399FF},
        {"folk-tales", "carrot-soup", 0xFF9900},
        {"folk-tales", "four-friends", 0x9999CC},
        {"folk-tales", "little-rooster", 0xFF3333},
        {"folk-tales", "the-turnip", 0xCC9999},
        {"folk-tales", "other", 0xFFFFCC},
        {"comics", "little-red-hen", 0xEEEEEE},  // the book name counts only in folk-tales
        {"unknown", "x", 0xFFFFCC},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZBBook::backgroundColour(c.section, c.name), c.colour) << c.section << "/" << c.name;
}

TEST_F(BookNavigationTest, OpensOnTheCoverAfterMovieThenText) {
    serveBook();
    // Requests must be held before start(), because putting the book on the stage already sends
    // the one for the movie.
    memory->setHeld(true);
    start();
    // The background is tinted and the loading animation is up at once.
    EXPECT_DOUBLE_EQ(host.bg->colorTransform().redOffset, 0xFF);
    EXPECT_NE(app::Basic::currentLoader(), nullptr);
    ASSERT_EQ(memory->requests().size(), 1u);
    EXPECT_NE(memory->requests()[0].url().find("/mi/tovel/demo/testbook_v"), std::string::npos);
    // Only the movie's arrival asks for the text.
    memory->release();
    // Holding is still on after the release, so the text request sent on the movie's arrival waits
    // in its turn and the book stays unopened.
    ASSERT_TRUE(runUntil([&] { return memory->requests().size() == 2; }));
    EXPECT_EQ(memory->requests()[1].url(), "/xml/demo/testbook_v.xml");
    EXPECT_FALSE(book->opened());
    memory->setHeld(false);
    memory->release();
    ASSERT_TRUE(runUntil([&] { return book->opened(); }));
    EXPECT_EQ(app::Basic::currentLoader(), nullptr);
    EXPECT_EQ(book->pageNumber(), 0);
    EXPECT_EQ(book->pageCount(), 3);
    EXPECT_EQ(book->movieRoot()->currentFrame(), 1);
    EXPECT_TRUE(part("next_btn")->visible());
    EXPECT_FALSE(part("back_btn")->visible());
    EXPECT_FALSE(part("ctrl_mc")->visible());
    EXPECT_EQ(book->movieRoot()->parent(), book.get());
    // Index 0 puts the movie beneath the viewer's other children, so the bar stays on top of it.
    EXPECT_EQ(book->getChildIndex(book->movieRoot()), 0);
}

TEST_F(BookNavigationTest, WalksEveryPageToTheFinishAndReportsOnce) {
    app::GlobalVars::obj.set(app::RegKey::viewer, true);  // reports are traced only when sent
    app::GlobalVars::obj.set(app::RegKey::hybridApp, false);
    serveBook();
    ASSERT_TRUE(open());
    EXPECT_EQ(tracedCount("inside-flash-ok2"), 1);
    EXPECT_EQ(tracedCount("an=FNtest"), 1);
    // The root stays on frame 2 while the book clip's own frame follows the page number. The page
    // list counts from 0, so page 1 is entry 0.
    for (int p = 1; p <= 3; ++p) {
        next();
        settle();
        ASSERT_EQ(book->pageNumber(), p);
        EXPECT_EQ(book->movieRoot()->currentFrame(), 2);
        EXPECT_EQ(book->bookClip()->currentFrame(), p);
        ASSERT_NE(book->textPage(), nullptr);
        EXPECT_EQ(book->textPage(), book->pages()[static_cast<std::size_t>(p - 1)].get());
        EXPECT_EQ(book->textPage()->parent(), book->movieRoot());
        EXPECT_TRUE(part("back_btn")->visible());
        EXPECT_FALSE(part("ctrl_mc")->visible());  // no auto-read
    }
    // Three text pages and four frames leave one frame over: the fourth press shows it without
    // text, and the fifth finishes the book.
    next();
    settle();
    EXPECT_EQ(book->pageNumber(), 4);
    EXPECT_EQ(book->textPage(), nullptr);
    EXPECT_EQ(book->bookClip()->currentFrame(), 4);
    EXPECT_NE(bookChild("theend"), nullptr);
    EXPECT_TRUE(part("next_btn")->visible());
    EXPECT_EQ(host.resets, 0);
    next();
    EXPECT_TRUE(book->closed());
    EXPECT_EQ(host.resets, 1);
    EXPECT_EQ(book->parent(), nullptr);
    EXPECT_EQ(tracedCount("flash-nratebook"), 1);
    EXPECT_EQ(book->pageCount(), 0) << "the pages are let go";
    EXPECT_EQ(book->movieRoot(), nullptr);
    // Two more seconds show that no delayed call returns to the host a second time.
    rt().advance(2000);
    EXPECT_EQ(host.resets, 1);
}

TEST_F(BookNavigationTest, ABookClipOfNFramesSkipsTheClosingPage) {
    // With three frames for three pages nothing is left for a closing page, so the fourth press
    // finishes the book. The presses need no settling, as a page turns at once.
    serveBook(3);
    ASSERT_TRUE(open());
    for (int p = 1; p <= 3; ++p) next();
    EXPECT_EQ(host.resets, 0);
    next();
    EXPECT_EQ(host.resets, 1);
}

TEST_F(BookNavigationTest, BackToTheCoverTurnsTitleButtonsOnAndHintsAgain) {
    serveBook();
    ASSERT_TRUE(open());
    auto* title = dynamic_cast<MovieClip*>(book->movieRoot()->getChildByName("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->getChildByName("BTNtheend_vq")->hasEventListener(MouseEvent::MOUSE_DOWN));
    // The hint is due after ten seconds on the cover; 100 ms more gets past the limit.
    rt().advance(10100);
    ASSERT_NE(book->coverHint(), nullptr);
    next();
    EXPECT_EQ(book->coverHint(), nullptr);
    settle();
    back();
    EXPECT_EQ(book->pageNumber(), 0);
    EXPECT_EQ(book->movieRoot()->currentFrame(), 1);
    EXPECT_FALSE(part("back_btn")->visible());
    EXPECT_FALSE(part("ctrl_mc")->visible());
    // The clip is fetched again because the movie has left frame 1 and come back, and the earlier
    // pointer need not be the clip now shown.
    title = dynamic_cast<MovieClip*>(book->movieRoot()->getChildByName("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->getChildByName("BTNtheend_vq")->hasEventListener(MouseEvent::MOUSE_DOWN));
    EXPECT_EQ(app::AnimationControl::animControls.size(), 1u);  // the cover's animation button
    // The wait starts anew on the return: nothing at 9000 ms, then the hint by 10100 ms.
    rt().advance(9000);
    EXPECT_EQ(book->coverHint(), nullptr);
    rt().advance(1100);
    EXPECT_NE(book->coverHint(), nullptr);
}

// Closing a page silences its sounds, yet the click of the press that closed it must be heard. The
// word is cut first, so the single channel left over is the click.
TEST_F(BookNavigationTest, NextAndBackPlayTheClickThatThePageCloseLetsThrough) {
    serveBook();
    ASSERT_TRUE(open());
    next();
    settle();
    app::TextPage& page = *book->textPage();
    press(word(page, "cat")->btn.get());
    rt().advance(100);
    ASSERT_NE(book->currentWord(), nullptr);
    next();
    EXPECT_EQ(book->currentWord(), nullptr);
    // The click is the one channel still playing after the page changed.
    ASSERT_EQ(SoundMixer::channels().size(), 1u);
    EXPECT_TRUE(SoundMixer::channels()[0]->isPlaying());
    EXPECT_TRUE(wordsPressable(*book->pages()[0]));  // the cut word left its page free
}

TEST_F(BookNavigationTest, CloseWhileLoadingReturnsAtOnce) {
    serveBook();
    memory->setHeld(true);
    start();
    press(part("close_btn"));
    EXPECT_EQ(host.resets, 1);
    EXPECT_EQ(app::Basic::currentLoader(), nullptr);
    memory->setHeld(false);
    // The held movie is let go after the close. The book must ignore it: it keeps no movie root
    // and sends no second request.
    memory->release();
    rt().advance(1000);
    EXPECT_FALSE(book->opened());
    EXPECT_EQ(book->movieRoot(), nullptr);
    EXPECT_EQ(memory->requests().size(), 1u);  // the text was never asked for
}

TEST_F(BookNavigationTest, FailedMovieLeavesTheLoaderAndCloseStillWorks) {
    serveBook();
    memory->remove(std::string("/mi/tovel/demo/testbook_v") + app::LoadFile::movieExtension());
    start();
    rt().advance(1000);
    EXPECT_TRUE(traced("ioErrorHandler: "));
    EXPECT_FALSE(book->opened());
    EXPECT_NE(app::Basic::currentLoader(), nullptr);
    EXPECT_FALSE(part("next_btn")->visible());
    press(part("close_btn"));
    EXPECT_EQ(host.resets, 1);
}

TEST_F(BookNavigationTest, FailedTextShowsTheCoverUnderTheLoaderAndCloseStillWorks) {
    serveBook();
    memory->remove("/xml/demo/testbook_v.xml");
    // A false result is wanted here: open() gives up after 60 frames, as the book cannot count as
    // opened without its text. The movie did arrive, so its root exists until the close drops it.
    EXPECT_FALSE(open());
    EXPECT_TRUE(traced("ioErrorHandler: "));
    ASSERT_NE(book->movieRoot(), nullptr);
    EXPECT_NE(app::Basic::currentLoader(), nullptr);
    EXPECT_FALSE(part("next_btn")->visible());
    press(part("close_btn"));
    EXPECT_EQ(host.resets, 1);
    EXPECT_EQ(book->movieRoot(), nullptr);
}

TEST_F(BookNavigationTest, MoreTextPagesThanMovieFramesStillTurnAndClose) {
    // Three text pages but two movie frames: the frames run out first and decide where the book
    // ends.
    serveBook(2);
    ASSERT_TRUE(open());
    next();
    next();
    EXPECT_EQ(book->pageNumber(), 2);
    next();  // page 3 has text but no frame: the book is done
    EXPECT_EQ(host.resets, 1);
}

TEST_F(BookNavigationTest, ClosingAnimationPlaysOnceAndStopsAtItsStart) {
    serveBook();
    ASSERT_TRUE(open());
    for (int p = 1; p <= 4; ++p) {
        next();
        settle();
    }
    MovieClip* end = bookChild("theend");
    ASSERT_NE(end, nullptr);
    // The flag is static and shared by the animations. Setting it by hand stands for a sounding
    // word, and it must be cleared again or the second press would do nothing too.
    app::AnimationControl::disabled = true;  // a word sounds: nothing starts
    press(end);
    EXPECT_EQ(end->currentFrame(), 1);
    app::AnimationControl::disabled = false;
    press(end);
    EXPECT_EQ(end->currentFrame(), 2);
    EXPECT_TRUE(app::AnimationControl::disabled);
    EXPECT_FALSE(end->mouseEnabled());
    ASSERT_TRUE(runUntil([&] { return end->currentFrame() == 1; }, 10));
    // Two further frames tell a clip that has stopped on frame 1 from one that is merely passing
    // it on a second round.
    rt().runFrames(2);
    EXPECT_EQ(end->currentFrame(), 1);
    EXPECT_FALSE(end->isPlaying());
    EXPECT_TRUE(end->mouseEnabled());
    EXPECT_FALSE(app::AnimationControl::disabled);
}

TEST_F(BookNavigationTest, CountingButtonPlaysToItsStopLabel) {
    serveBook();
    ASSERT_TRUE(open());
    next();
    settle();
    next();
    settle();
    MovieClip* btn = bookChild("counting_btn");
    MovieClip* anim = bookChild("animation_4");
    ASSERT_TRUE(btn && anim);
    EXPECT_FALSE(book->loopTimer()->running());
    press(btn);
    // The button loses its listener while the count runs, so another press cannot start it over;
    // it gets the listener back when the clip stops.
    EXPECT_FALSE(btn->hasEventListener(MouseEvent::MOUSE_DOWN));
    ASSERT_TRUE(runUntil([&] { return !anim->isPlaying(); }, 20));
    EXPECT_EQ(anim->currentFrame(), 6);  // the label "Stop" counts in any case
    EXPECT_TRUE(btn->hasEventListener(MouseEvent::MOUSE_DOWN));
}

}  // namespace
