/*
 * Follows the talking-book viewer from loading through narration, page turns, volume and captions
 * to its close. Most tests open a served book, let the page settle, act through the bar's buttons
 * and then read the state of the viewer, the host double and the sound mixer. Loading tests hold
 * the memory loader and release its requests one by one, so that they can look at the viewer
 * between two arrivals. Page numbers count from 0 while movie frames count from 1, so page p shows
 * frame p + 1. TextUtils::vol and the sound mixer are shared, so some tests silence the mixer
 * before they count channels.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "TalkingBookFixture.h"
#include "app/core/SparkGenPt.h"
#include "app/text/ReadBtn.h"
#include "app/text/TextUtils.h"
#include "platform/core/ClassRegistry.h"
#include "platform/display/Filters.h"
#include "platform/storage/StorageLocations.h"
#include "platform/text/TextField.h"

using namespace talking_test;
using app::TextUtils;
using platform::MovieClip;

namespace {

class VCBookTest : public TalkingBookFixture {};

TEST_F(VCBookTest, OpensOnlyOnceTheSecondNarrationSoundHasArrived) {
    serveBook();
    // Requests now queue up until released, which makes the half-loaded states visible.
    memory->setHeld(true);
    start();
    rt().runFrames(2);
    memory->release(2);  // the movie (all 3 frames) and the text file
    // Only one request is held here: the sounds are asked for one after another, the next after
    // the previous has arrived.
    runUntil([&] { return memory->heldCount() == 1; }, 20);
    EXPECT_NE(book->movie(), nullptr);
    EXPECT_EQ(book->pageCount(), 3);
    EXPECT_FALSE(book->isLoaded);
    memory->release(1);  // first sound
    runUntil([&] { return book->soundsArrived() == 1 && memory->heldCount() == 1; }, 20);
    EXPECT_FALSE(book->isLoaded) << "one sound is not enough";
    memory->release(1);  // second sound
    ASSERT_TRUE(runUntil([&] { return book->isLoaded; }, 20));
    EXPECT_EQ(book->soundsArrived(), 2);
    EXPECT_EQ(book->pageNumber(), 0);
    EXPECT_EQ(host.inside, std::vector<std::string>{"m_vocarium_test"});
    EXPECT_TRUE(part("next_btn")->visible());
    EXPECT_FALSE(part("back_btn")->visible());
    EXPECT_TRUE(part("ctrl_mc")->visible());
    // The movie lies below the text page, the page's play look sits in the bar.
    ASSERT_NE(book->textPage(), nullptr);
    // A lower child index is drawn further back.
    EXPECT_LT(book->getChildIndex(book->movie()), book->getChildIndex(book->textPage()));
    ASSERT_NE(book->currentRead(), nullptr);
    EXPECT_EQ(book->currentRead()->btn->parent(), part("ctrl_mc"));
    EXPECT_DOUBLE_EQ(book->currentRead()->btn->scaleX(), 0.8);
    EXPECT_DOUBLE_EQ(book->currentRead()->btn->x(), -130.65);
}

// The narration button is the library's PlayBtnVC, alone at its place in the panel: nothing else
// shown there lies under it.
TEST_F(VCBookTest, TheNarrationButtonIsTheLibrarysAndNothingLiesUnderIt) {
    serveBook();
    ASSERT_TRUE(open());
    platform::MovieClip* look = book->currentRead()->btn.get();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->className(), "PlayBtnVC");
    auto* panel = dynamic_cast<platform::DisplayObjectContainer*>(part("ctrl_mc"));
    // All bounds are taken in the panel's coordinates, so they can be compared directly.
    const platform::Rectangle at = look->getBounds(panel);
    // Only visible buttons and the volume control are compared; other children, such as a
    // background, may well lie under the button.
    for (const auto& c : panel->children())
        if (c.get() != look && c->visible() && (c->name().find("_btn") != std::string::npos || c->name() == "vol_mc")) {
            EXPECT_FALSE(c->getBounds(panel).intersects(at)) << c->name();
        }
    EXPECT_FALSE(traced("library class not found"));
}

TEST_F(VCBookTest, NarrationStartsHalfASecondAfterThePageIsDrawn) {
    serveBook();
    ASSERT_TRUE(open());
    EXPECT_NE(book->blocker()->parent(), nullptr) << "blocked until the narration starts";
    rt().runFrames(1);
    // 400 ms are short of the half second and 600 ms are past it, so the two checks enclose the
    // moment of the enable.
    rt().advance(400);
    EXPECT_FALSE(book->currentRead()->sndFinish);
    EXPECT_NE(book->blocker()->parent(), nullptr);
    rt().advance(200);
    EXPECT_EQ(book->blocker()->parent(), nullptr);
    EXPECT_TRUE(runUntil([&] { return narrating(); }, 60));
}

TEST_F(VCBookTest, PageZeroNarrationEndsWithTheAnimationAndTheHintOnlyOnce) {
    serveBook();
    ASSERT_TRUE(open());
    settle();
    ASSERT_TRUE(readToEnd());
    EXPECT_EQ(book->animation()->name(), "ani_mc");
    EXPECT_FALSE(book->currentRead()->sndFinish) << "the animation has taken over";
    ASSERT_NE(book->hint(), nullptr);
    EXPECT_EQ(book->hint()->parent(), host.nav.get());
    // The animation plays once and rests on its last frame.
    MovieClip* ani = book->animation();
    ASSERT_TRUE(runUntil([&] { return book->animation() == nullptr; }, 40));
    EXPECT_EQ(ani->currentFrame(), ani->totalFrames());

    next();
    EXPECT_EQ(book->hint(), nullptr) << "the hint goes at the next kill";
    settle();
    ASSERT_TRUE(readToEnd());
    EXPECT_EQ(book->hint(), nullptr) << "not on page 1";
    // Going back to page 0 gives the hint its one possible second chance: same page, same end of
    // narration, but the hint has already been shown.
    back();
    EXPECT_EQ(book->pageNumber(), 0);
    settle();
    ASSERT_TRUE(readToEnd());
    EXPECT_EQ(book->hint(), nullptr) << "only once per viewer";
}

// Turning pages and reading them leaves the listener ledger without a complaint: every
// re-enabling of the word buttons disables them first.
TEST_F(VCBookTest, PagesOpenAndReadWithoutLedgerErrors) {
    serveBook();
    ASSERT_TRUE(open());
    for (int page = 0; page < 3; ++page) {
        settle();
        ASSERT_TRUE(readToEnd()) << "page " << page;
        // On the last page next() would close the viewer, so the loop turns only twice for three
        // pages.
        if (page < 2) next();
    }
    for (const auto& l : traces()) EXPECT_EQ(l.find("EventHandler Error"), std::string::npos) << l;
}

// The request's date stamp goes with every narration preload to the file loader: the stamp
// "CancelFileCheck" fetches past a cached copy, an empty stamp takes the copy.
TEST_F(VCBookTest, TheDateStampGoesWithTheNarrationPreloads) {
    platform::StorageLocations::setCacheDirectory(scratch() / "cache");
    app::FileCache::init();
    app::GlobalVars::obj.set(app::RegKey::contentCached, true);
    // The file lies under the same relative path as the content path of the first sound. The book
    // is also served from memory, so it opens either way and only the trace tells which source was
    // used.
    std::filesystem::path cached = scratch() / "cache" / app::FileCache::CACHE_FOLDER / "ms/vocarium/tb1.mp3";
    std::filesystem::create_directories(cached.parent_path());
    std::ofstream(cached, std::ios::binary) << fixture("para2.mp3");
    serveBook();
    for (const char* stamp : {"CancelFileCheck", ""}) {
        SCOPED_TRACE(stamp);
        // Traces pile up over both passes; starting here keeps the first pass out of the second
        // one's result.
        const std::size_t from = traces().size();
        start(stamp);
        ASSERT_TRUE(runUntil([&] { return book->isLoaded; }, 60));
        bool fromCache = false;
        for (std::size_t i = from; i < traces().size(); ++i)
            fromCache = fromCache || traces()[i] == "loading cached file tb1.mp3";
        EXPECT_EQ(fromCache, std::string(stamp).empty());
        book->closeBook();
        book = nullptr;
        rt().runFrames(2);
    }
    // The cache settings outlive the test and would change how later tests load, so they are put
    // back.
    app::LoadFile::resetForTests();
    platform::StorageLocations::reset();
}

TEST_F(VCBookTest, NextDingsBackDoesNotAndBackOnPageOneHidesBack) {
    serveBook();
    ASSERT_TRUE(open());
    settle();
    next();
    EXPECT_EQ(book->pageNumber(), 1);
    EXPECT_EQ(channels(), 1u) << "the Ding";
    EXPECT_TRUE(part("back_btn")->visible());
    EXPECT_FALSE(part("next_btn")->mouseEnabled()) << "until the enable";
    // Silences the Ding, so that the zero after back() speaks for back() alone.
    platform::SoundMixer::stopAll();
    settle();
    EXPECT_TRUE(part("next_btn")->mouseEnabled());
    back();
    EXPECT_EQ(book->pageNumber(), 0);
    EXPECT_EQ(channels(), 0u) << "no Ding on back";
    EXPECT_FALSE(part("back_btn")->visible());
    EXPECT_TRUE(part("next_btn")->visible());
    EXPECT_EQ(book->movie()->currentFrame(), 1);
}

TEST_F(VCBookTest, ACloseBeforeTheEnableCancelsTheNarrationStart) {
    serveBook();
    ASSERT_TRUE(open());
    settle();
    next();  // page 1; its enable is pending
    rt().runFrames(1);
    // 200 ms of the half second have passed, so the narration start is still pending when the book
    // closes. The 2000 ms that follow would be ample for it to fire.
    rt().advance(200);
    // Until the enable neither next nor back takes presses: only the close can come between.
    EXPECT_FALSE(part("next_btn")->mouseEnabled());
    EXPECT_FALSE(part("back_btn")->mouseEnabled());
    book->closeBook();
    rt().advance(2000);
    EXPECT_EQ(channels(), 0u);
}

TEST_F(VCBookTest, NextOnTheLastPageReportsTheFinishAndClosesWithoutBeep) {
    serveBook();
    ASSERT_TRUE(open());
    for (int p = 1; p <= 2; ++p) {
        settle();
        // All three sounds must be there before turning; otherwise next() could stop at the loader
        // and leave the page number unchanged.
        ASSERT_TRUE(runUntil([&] { return book->soundsArrived() >= 3; }, 60));
        next();
        ASSERT_EQ(book->pageNumber(), p);
        EXPECT_EQ(book->movie()->currentFrame(), p + 1);
    }
    settle();
    // Clears the Ding of the last turn and any running narration, so a channel counted after the
    // finish could only be a new sound.
    platform::SoundMixer::stopAll();
    next();
    EXPECT_EQ(host.finished, std::vector<std::string>{"m_vocarium_test"});
    EXPECT_EQ(host.closeDowns, 1);
    EXPECT_TRUE(book->closed());
    EXPECT_EQ(channels(), 0u) << "no Beep on the finish";
    EXPECT_DOUBLE_EQ(TextUtils::vol, 0.5);
    EXPECT_EQ(book->pageCount(), 0) << "the pages are let go";
}

TEST_F(VCBookTest, TheClosePressPlaysBeepAndLeavesTheVolumeAtHalf) {
    serveBook();
    ASSERT_TRUE(open());
    settle();
    // The book opens at 0.5, so the volume is moved to 0 first; only then does 0.5 after the close
    // show that it was set again.
    press(ctrl("speakerOff_btn"));
    EXPECT_DOUBLE_EQ(TextUtils::vol, 0);
    press(part("close_btn"));
    EXPECT_EQ(host.closeDowns, 1);
    EXPECT_TRUE(host.finished.empty());
    EXPECT_EQ(channels(), 1u) << "the Beep";
    EXPECT_DOUBLE_EQ(TextUtils::vol, 0.5);
    EXPECT_FALSE(part("ctrl_mc")->visible());
    EXPECT_FALSE(part("next_btn")->visible());
    EXPECT_EQ(book->volumeBlocker(), nullptr);
    EXPECT_EQ(app::ReadBtn::target(), nullptr);
    // The shared forwarders still work and call nobody.
    TextUtils::readCtrl(true);
    TextUtils::btnCtrl(true);
    // A second close does nothing.
    book->closeBook(true);
    EXPECT_EQ(host.closeDowns, 1);
}

TEST_F(VCBookTest, SpeakersAndSliderSetTheNarrationVolume) {
    serveBook();
    ASSERT_TRUE(open());
    EXPECT_DOUBLE_EQ(TextUtils::vol, 0.5) << "at the opening";
    press(ctrl("speakerOn_btn"));
    EXPECT_DOUBLE_EQ(TextUtils::vol, 1);
    press(ctrl("speakerOff_btn"));
    EXPECT_DOUBLE_EQ(TextUtils::vol, 0);
    // The drag ends on a release over the volume blocker.
    press(ctrl("vol_mc"));
    ASSERT_NE(book->volumeBlocker(), nullptr);
    EXPECT_TRUE(book->volumeBlocker()->visible());
    EXPECT_EQ(book->volumeBlocker()->parent(), host.nav->parent());
    platform::MouseEvent up(platform::MouseEvent::MOUSE_UP);
    book->volumeBlocker()->dispatchEvent(up);
    EXPECT_FALSE(book->volumeBlocker()->visible());
    // The exact volume depends on where the pointer was, so just the range from 0 to 1 is checked.
    EXPECT_GE(TextUtils::vol, 0);
    EXPECT_LE(TextUtils::vol, 1);
}

TEST_F(VCBookTest, NextWaitsForTheNextPagesNarrationAtTheLoader) {
    serveBook();
    memory->setHeld(true);
    start();
    // Movie, text and the first two sounds; the third stays away until released.
    for (int i = 0; i < 4 && !book->isLoaded; ++i) {
        runUntil([&] { return memory->heldCount() > 0; }, 20);
        memory->release(1);
        runUntil([&] { return book->isLoaded; }, 5);
    }
    ASSERT_TRUE(runUntil([&] { return book->isLoaded; }, 20));
    settle();
    // Turning to page 1 needs the second sound, which is there. Turning from page 1 to page 2
    // needs the third, so the second next() has to wait.
    next();
    ASSERT_EQ(book->pageNumber(), 1);
    settle();
    ASSERT_LT(book->soundsArrived(), 3);
    next();
    EXPECT_TRUE(book->waiting());
    EXPECT_EQ(book->pageNumber(), 1);
    EXPECT_FALSE(part("next_btn")->visible());
    EXPECT_NE(app::Basic::currentLoader(), nullptr);
    rt().runFrames(5);
    EXPECT_TRUE(book->waiting());
    // Holding is switched off before the release, so requests made afterwards are not held again.
    // The waiting turn then finishes without another press.
    memory->setHeld(false);
    memory->release();
    ASSERT_TRUE(runUntil([&] { return !book->waiting(); }, 30));
    EXPECT_EQ(book->pageNumber(), 2);
    EXPECT_TRUE(part("next_btn")->visible());
    EXPECT_EQ(app::Basic::currentLoader(), nullptr);
}

TEST_F(VCBookTest, ACaptionPressTurnsEveryCaptionOffUntilItIsBackAtFrameOne) {
    serveBook();
    ASSERT_TRUE(open());
    settle();
    ASSERT_TRUE(readToEnd());
    ASSERT_EQ(book->captions().size(), 1u);
    // Page 0 has one caption clip, dog_btn, with 4 frames. The press moves it to frame 2 and takes
    // its listener away; the listener returns when the clip has come round to frame 1, so a second
    // press in between has no effect.
    MovieClip* cap = book->captions()[0].get();
    EXPECT_TRUE(cap->hasEventListener(platform::MouseEvent::MOUSE_DOWN)) << "on once the narration ended";
    press(cap);
    EXPECT_EQ(cap->currentFrame(), 2);
    EXPECT_FALSE(cap->hasEventListener(platform::MouseEvent::MOUSE_DOWN));
    ASSERT_TRUE(runUntil([&] { return cap->hasEventListener(platform::MouseEvent::MOUSE_DOWN); }, 20));
    EXPECT_EQ(cap->currentFrame(), 1);
}

TEST_F(VCBookTest, WhiteGetsItsShadowOnlyInTheLetsEatBook) {
    struct Case {
        const char* rateVal;
        bool shadow;
    };
    for (Case c : {Case{"m_vocarium_letsEat", true}, Case{"m_vocarium_test", false}}) {
        // The rate code in the text file is the one thing that differs between the passes. The
        // loader is reset after each pass, so the second book does not meet the state of the
        // first.
        serveBook(3, c.rateVal);
        ASSERT_TRUE(open()) << c.rateVal;
        app::WordBtn* white = nullptr;
        for (auto& w : book->textPage()->word_arr)
            if (w->getTextVal() == "white") white = w.get();
        ASSERT_NE(white, nullptr);
        EXPECT_EQ(!white->txt->filters().empty(), c.shadow) << c.rateVal;
        if (c.shadow) {
            // The filter is a variant; get_if gives null for another kind, and the assertion stops
            // the test before it is dereferenced.
            const auto* f = std::get_if<platform::DropShadowFilter>(&white->txt->filters()[0]);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->distance, 0);
            EXPECT_EQ(f->angle, 90);
            EXPECT_EQ(f->alpha, 0.7);
            EXPECT_EQ(f->strength, 2);
            EXPECT_EQ(f->quality, 2);
        }
        book->closeBook();
        book = nullptr;
        app::LoadFile::resetForTests();
    }
}

TEST_F(VCBookTest, AMissingMovieClosesTheViewerWithoutBeep) {
    serveBook(3, "m_vocarium_test", false);
    start();
    ASSERT_TRUE(runUntil([&] { return host.closeDowns > 0; }, 30));
    EXPECT_TRUE(book->closed());
    EXPECT_FALSE(book->isLoaded);
    bool traced = false;
    // rfind with position 0 matches only at the start of the line, so it works as a prefix test.
    for (const auto& l : traces()) traced = traced || l.rfind("ioErrorHandler: ", 0) == 0;
    EXPECT_TRUE(traced);
    EXPECT_EQ(channels(), 0u);
    // The text is still served, and 30 more frames give any late arrival time to come in. It must
    // not close the viewer a second time.
    rt().runFrames(30);
    EXPECT_EQ(host.closeDowns, 1);
}

TEST_F(VCBookTest, AMissingNarrationSoundKeepsTheBookLoadingUntilClosed) {
    serveBook();
    // The first sound still arrives, so the count stops at 1, one short of what a book of several
    // pages needs. The close button has to work in this state, as it is the user's way out.
    memory->remove("/ms/vocarium/tb2.mp3");
    start();
    rt().runFrames(40);
    EXPECT_FALSE(book->isLoaded);
    EXPECT_EQ(book->soundsArrived(), 1);
    press(part("close_btn"));
    EXPECT_EQ(host.closeDowns, 1);
}

// The two-sound rule is capped by the page count, or a single page would load forever. Page 0 is
// also the last page here, so the first next() reports the finish.
TEST_F(VCBookTest, AOnePageBookOpensOnItsOneSound) {
    serveBook(1);
    ASSERT_TRUE(open());
    EXPECT_EQ(book->soundsArrived(), 1);
    settle();
    next();
    EXPECT_EQ(host.finished.size(), 1u);
}

TEST_F(VCBookTest, TheClassRegistryMakesItFromAHostAndARequest) {
    app::VCBook::registerClass();
    auto& r = platform::ClassRegistry::instance();
    serveBook();
    // Typed as the base class pointer, so the argument list carries an app::SampleHost* and not a
    // pointer to the test double.
    app::SampleHost* h = &host;
    struct Case {
        const char* what;
        platform::ClassArgs args;
        bool made;
    };
    // Two argument forms are accepted after the host: a request record, or movie, text and stamp
    // as separate strings. A missing request or a first argument that is no host yields null
    // instead of a viewer.
    std::vector<Case> cases = {
        {"record", {h, app::VCBookRequest{MOVIE, TEXT, ""}}, true},
        {"strings", {h, std::string(MOVIE), std::string(TEXT), std::string("")}, true},
        {"no request", {h}, false},
        {"not a host", {42, std::string(MOVIE)}, false},
    };
    for (auto& c : cases) {
        auto made = r.createAs<app::VCBook>(app::VCBook::CLASS_NAME, c.args);
        EXPECT_EQ(static_cast<bool>(made), c.made) << c.what;
        // A viewer made here never becomes the fixture's book, so TearDown() would not close it.
        if (made) made->closeBook();
    }
}

}  // namespace
