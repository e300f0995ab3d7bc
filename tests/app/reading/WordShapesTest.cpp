// Word shapes: the choice of the four words, landing tiles on their boxes, the word-by-word and
// whole reading with the stars, the missed drop, and the roads back to the index.
#include <set>

#include <gtest/gtest.h>

#include "BookFixture.h"
#include "app/core/LoadFile.h"
#include "app/core/SparkleGenerator.h"
#include "app/reading/WShapes.h"
#include "app/text/ReadBtn.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/MovieText.h"

namespace {

using namespace book_test;
using app::WShapes;
using platform::MovieClip;

// Drives a WShapes activity from start to close against a small movie, a page text and sounds
// served from memory. In the fixture, serve() comes before start(), and start() before rootClip,
// box, tileOf, sent and pointerAt, since those read the movie root that loading brings. The tests
// press tiles, move the pointer, let frames or clock time pass, and read the outcome from clip
// frames, wordNow, wordCount and the reports. The words below tie the pieces together: they name
// the boxes, make up the page text and, in lower case, name the sound files.
const std::vector<std::string> kWords = {"Big", "dogs", "can", "run"};

// One page: boxes w_<word> in mcSents frame 1, sent with words + 2 frames in sents frame 1 (and
// nothing on their frame 2, where a page would be looked for one frame too far),
// four tiles whose frame n + 1 holds n letter fields.
std::string shapesMovie() {
    using namespace testing_support::movie_text;
    MovieText m(1280, 800);
    m.rect("dot", 70, 40, "#336699", -35, -20);
    m.field("field", 20, -30, -15, 60, 30);
    m.clip("box", 3, {place("dot", "shape"), place("field", "txt")});
    m.clip("btnclip", 1, {place("dot", "face")});
    auto& tile = m.clip("tile", 6, {place("btnclip", "btn"), place("field", "txt1")});
    // Frame 1 keeps a single txt1 for the whole word; the later frames spread it out by letter.
    // "dogs" has 4 letters, so its pressed tile stands on frame 5, which the missed-drop test
    // checks.
    for (int n = 1; n <= 5; ++n) {
        std::vector<MovieJson> p = {place("btnclip", "btn")};
        for (int i = 1; i <= n; ++i) p.push_back(place("field", "txt" + std::to_string(i), i * 5.0));
        keyframe(tile, n + 1, p);
    }
    // Four words give 6 frames: 1 at rest, 2 to 5 for the words in turn, and 6 for the whole
    // reading. The reading test relies on this count through totalFrames().
    m.clip("sent", static_cast<int>(kWords.size()) + 2, {place("dot", "d")});
    std::vector<MovieJson> boxes;
    for (const auto& w : kWords) boxes.push_back(place("box", "w_" + w));
    keyframe(m.clip("mcSents", 2, boxes), 2, {});
    keyframe(m.clip("sents", 2, {place("sent", "sent")}), 2, {});
    m.clip("look", 4, {place("dot", "d")});
    m.clip("stars", 5, {place("dot", "d")});
    std::vector<MovieJson> root = {place("mcSents", "mcSents"),
                                   place("sents", "sents"),
                                   place("look", "boxUp"),
                                   place("look", "boxDown"),
                                   place("btnclip", "btnSent", 640, 700),
                                   place("stars", "stars", 100, 50)};
    // The tiles stand at x 150, 300, 450 and 600, all at y 650, below the two rows of boxes at y
    // 180 and 380.
    for (int k = 1; k <= 4; ++k) root.push_back(place("tile", "w" + std::to_string(k), 150.0 * k, 650));
    keyframe(m.root(1), 1, root);
    return m.text();
}

// The four sndTime marks match the four words of the paragraph, and rateVal is the code that the
// opened and finished reports are expected to carry.
std::string shapesText() {
    return R"(<name><pages rateVal="WStest" fontFace="TestSerif" fontSize="20"><page>)"
           R"(<paragraph xPos="100" yPos="500" sndFile="/ms/word-shapes/ws-test-1.mp3" sndTime="0,0.4,0.8,1.2">)"
           R"(Big dogs can run.</paragraph></page></pages></name>)";
}

class WordShapesTest : public BookFixture {
protected:
    // A test that stops on a failed assertion can leave the activity open, so it is closed and let
    // go while the base fixture's stage and host still stand.
    void TearDown() override {
        if (ws && !ws->closed()) ws->close(false);
        ws = nullptr;
        BookFixture::TearDown();
    }
    // Word sounds are filed by lower-case first letter, so "Big" is asked for as
    // /ms/words/b/big.mp3. A changed word in kWords needs its sound path changed here too.
    void serve() {
        memory->serve(std::string("/mi/tovel/word-shapes/ws-test_v") + app::LoadFile::movieExtension(), shapesMovie());
        memory->serve("/xml/word-shapes/ws-test_v.xml", shapesText());
        std::string para = fixture("para2.mp3"), word = fixture("word.mp3"), click = fixture("click.mp3");
        auto bytes = [](const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
        memory->serveBytes("/ms/word-shapes/ws-test-1.mp3", bytes(para));
        for (const char* w :
             {"/ms/words/b/big.mp3", "/ms/words/d/dogs.mp3", "/ms/words/c/can.mp3", "/ms/words/r/run.mp3"})
            memory->serveBytes(w, bytes(word));
        for (const char* p : {"/ms/word-shapes/words_begin.mp3", "/ms/word-shapes/words_oops.mp3"})
            memory->serveBytes(p, bytes(click));
    }
    bool start() {
        ws = platform::make<WShapes>(&host, "word-shapes", "ws-test");
        // The host gets only a weak reference; ws and the stage's child list are what keep the
        // activity alive.
        host.viewer = platform::WeakRef<platform::DisplayObject>(ws.get());
        stage().addChild(ws);
        bool ok = runUntil([&] { return ws->started(); }, 60);
        // On a failed start the traces are printed, as they are the only sign of which load or
        // parse step stopped it.
        if (!ok)
            for (const auto& l : traces()) std::cerr << "  trace: " << l << "\n";
        return ok;
    }
    // Gives nullptr when the name is missing or is not a MovieClip. The callers use the result
    // unchecked, so a renamed clip in shapesMovie() crashes a test rather than failing it.
    MovieClip* rootClip(const std::string& n) const {
        return dynamic_cast<MovieClip*>(ws->movieRoot()->getChildByName(n));
    }
    MovieClip* box(const std::string& word) const {
        return dynamic_cast<MovieClip*>(rootClip("mcSents")->getChildByName("w_" + word));
    }
    // Tiles are named w1 to w4, not after their words, so the search goes by the text in txt1.
    // Call it while the tile is at rest on frame 1, where that field shows the whole word.
    MovieClip* tileOf(const std::string& word) const {
        for (int k = 1; k <= 4; ++k) {
            auto* t = rootClip("w" + std::to_string(k));
            auto* f = dynamic_cast<platform::TextField*>(t->getChildByName("txt1"));
            if (f && f->text() == word) return t;
        }
        return nullptr;
    }
    MovieClip* sent() const { return dynamic_cast<MovieClip*>(rootClip("sents")->getChildByName("sent")); }
    // Takes movie pixels and converts them to stage pixels. mcSents is placed without an offset,
    // so a box's own x and y can be passed straight in.
    void pointerAt(double x, double y) {
        platform::Point g = ws->movieRoot()->localToGlobal({x, y});
        stage().pointerMove(g.x, g.y);
    }
    // Presses the word's tile and moves the pointer onto its box; the landing follows next frame.
    void drop(const std::string& word) {
        MovieClip* t = tileOf(word);
        // A fatal assertion in a helper leaves only the helper: the calling test goes on after it.
        ASSERT_NE(t, nullptr) << word;
        press(t->getChildByName("btn"));
        pointerAt(box(word)->x(), box(word)->y());
        // No mouse-up is sent: a tile lands while it is still held, as soon as a frame finds it at
        // its own box.
        rt().runFrames(1);
    }
    void untilWordEnds() {
        ASSERT_TRUE(runUntil([&] { return ws->wordNow().empty(); }, 100));
    }

    platform::Ref<WShapes> ws;
};

TEST_F(WordShapesTest, WordChoiceKeepsTheLastWordAndDropsByTheRule) {
    std::vector<std::string> dropped;
    EXPECT_EQ(WShapes::chooseWords({"Big", "dogs", "can", "run", "."}, "ws-cookies", &dropped),
              (std::vector<std::string>{"run", "can", "dogs", "Big"}));
    EXPECT_TRUE(dropped.empty());
    // The choice is random, so forty seeds are tried to show that the rule holds whichever words
    // are drawn.
    for (int seed = 1; seed <= 40; ++seed) {
        platform::Random::seed(seed);
        auto six = WShapes::chooseWords({"a", "b", "c", "d", "e", "f", "!"}, "ws-dog-and-cat");
        ASSERT_EQ(six.size(), 4u);
        EXPECT_EQ(six.front(), "f") << "seed " << seed;
        // Emptied before the call so that the size below counts this seed's drops alone. Five
        // words and a "?" need one drop to leave four; the mark itself is not listed as dropped.
        dropped.clear();
        auto guess = WShapes::chooseWords({"a", "b", "c", "d", "e", "?"}, "ws-guess", &dropped);
        ASSERT_EQ(dropped.size(), 1u);
        EXPECT_TRUE(dropped[0] == "d" || dropped[0] == "c") << "seed " << seed << ": " << dropped[0];
        EXPECT_EQ(guess.front(), "e");
    }
}

TEST_F(WordShapesTest, FourWordsLandThenTheSentenceReadsAndTheStarsPlay) {
    serve();
    ASSERT_TRUE(start());
    EXPECT_EQ(ws->openedReport(), "WStest");
    EXPECT_EQ(ws->words(), (std::vector<std::string>{"run", "can", "dogs", "Big"}));
    EXPECT_FALSE(ws->navBar()->getChildByName("next_btn")->visible());
    EXPECT_FALSE(rootClip("sents")->visible());
    // Gathered as a set because the order in which the boxes get their numbers does not matter
    // here, only that 1 to 4 are each used once.
    std::set<std::string> numbers;
    for (int i = 0; i < 4; ++i) {
        auto* b = rootClip("mcSents")->getChildAt(i)->asContainer();
        numbers.insert(dynamic_cast<platform::TextField*>(b->getChildByName("txt"))->text());
    }
    EXPECT_EQ(numbers, (std::set<std::string>{"1.", "2.", "3.", "4."}));

    for (const auto& w : kWords) {
        drop(w);
        // A box shows frame 1 while empty, 2 while its word sounds and 3 once the sound is over.
        EXPECT_EQ(box(w)->currentFrame(), 2) << w;
        EXPECT_EQ(ws->wordNow(), w);
        // While the word sounds, close takes no presses.
        EXPECT_FALSE(ws->navBar()->getChildByName("close_btn")->mouseEnabled());
        untilWordEnds();
        EXPECT_EQ(box(w)->currentFrame(), 3) << w;
    }
    EXPECT_EQ(ws->wordCount(), 4);
    EXPECT_TRUE(rootClip("sents")->visible());
    // Word by word: sent steps through frames 2.. while the word buttons sound.
    ASSERT_TRUE(runUntil([&] { return ws->wordNow() == "wordInSent1"; }, 60));
    // Word n of the sentence stands on frame n + 1, so wordInSent1 goes with frame 2 and
    // wordInSent4 with frame 5.
    EXPECT_EQ(sent()->currentFrame(), 2);
    ASSERT_TRUE(runUntil([&] { return ws->wordNow() == "wordInSent4"; }, 200));
    EXPECT_EQ(sent()->currentFrame(), 5);
    ASSERT_TRUE(runUntil([&] { return sent()->currentFrame() == sent()->totalFrames(); }, 100));
    // The stars must still be at rest while the whole sentence is read; they play after it, and
    // only then does the next button show.
    EXPECT_EQ(rootClip("stars")->currentFrame(), 1);
    ASSERT_TRUE(runUntil([&] { return ws->navBar()->getChildByName("next_btn")->visible(); }, 300));
    EXPECT_EQ(sent()->currentFrame(), 1);
    EXPECT_EQ(rootClip("stars")->currentFrame(), rootClip("stars")->totalFrames());

    // Reading again by btnSent does not replay the stars.
    press(rootClip("btnSent"));
    rt().runFrames(2);
    // The button goes straight to the last frame, the whole reading, without the word-by-word
    // steps.
    EXPECT_EQ(sent()->currentFrame(), sent()->totalFrames());
    ASSERT_TRUE(runUntil([&] { return sent()->currentFrame() == 1; }, 300));
    // Three frames are fewer than the four steps from frame 1 to frame 5 of the stars, so a replay
    // would still be under way at the check below.
    rt().runFrames(3);
    EXPECT_EQ(rootClip("stars")->currentFrame(), rootClip("stars")->totalFrames());

    // The next hint follows 10 s after the stars; next gives the finished report.
    rt().advance(10100);
    EXPECT_NE(ws->nextHint(), nullptr);
    press(ws->navBar()->getChildByName("next_btn"));
    EXPECT_TRUE(ws->closed());
    EXPECT_EQ(ws->finishedReport(), "WStest");
    EXPECT_EQ(host.resets, 1);
    EXPECT_EQ(ws->pageCount(), 0) << "the pages are let go";
}

// The boxes are laid out in the movie's own pixels: two rows of two, centred on the 1280-wide
// board and inside it, the same at every screen size.
TEST_F(WordShapesTest, BoxesStandCentredOnTheBoardAtEveryScreenSize) {
    std::vector<double> first;
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{1280, 800}}) {
        SCOPED_TRACE(w);
        platform::Capabilities::pose(w, h);
        stage().setStageSize(w, h);
        app::AppFuncs::stage = &stage();
        // The same seed on both passes gives the same random draws, so the screen size is the only
        // thing that differs between the compared places.
        platform::Random::seed(3);
        serve();
        ASSERT_TRUE(start());
        MovieClip* mcSents = rootClip("mcSents");
        std::vector<double> xs;
        // Children 0 and 1 make the first row, 2 and 3 the second.
        for (int row = 0; row < 2; ++row) {
            platform::Rectangle l = mcSents->getChildAt(row * 2)->getBounds(mcSents);
            platform::Rectangle r = mcSents->getChildAt(row * 2 + 1)->getBounds(mcSents);
            // The mean of the two box centres has to be half of 1280: centres at 500 and 780, for
            // example, give 640.
            EXPECT_NEAR((l.x + l.width / 2 + r.x + r.width / 2) / 2, 640, 1) << "row " << row;
            EXPECT_LT(l.x + l.width, r.x);
            EXPECT_GT(l.x, 40);
            EXPECT_LT(r.x + r.width, 1240);
            EXPECT_EQ(mcSents->getChildAt(row * 2)->y(), row == 0 ? 180 : 380);
            xs.push_back(l.x);
            xs.push_back(r.x);
        }
        if (first.empty())
            first = xs;
        else  // the same places, but for the rounding of the stage-to-movie scale
            for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], first[i], 1e-9) << i;
        // Closed and released inside the loop because the next pass puts a new activity into ws,
        // and TearDown would close only that last one.
        ws->close(false);
        ws = nullptr;
        rt().runFrames(2);
    }
}

TEST_F(WordShapesTest, ReleaseAwayFromTheBoxReturnsTheTileAndSaysOops) {
    serve();
    ASSERT_TRUE(start());
    MovieClip* t = tileOf("dogs");
    // The tile's resting place, kept to check that a missed drop brings it back exactly.
    const double x = t->x(), y = t->y();
    press(t->getChildByName("btn"));
    EXPECT_EQ(t->currentFrame(), 5);
    pointerAt(1000, 100);
    rt().runFrames(1);
    EXPECT_EQ(ws->dragged(), t);
    EXPECT_NE(t->x(), x);
    // The release is sent to the movie root, not to the tile, so it is noticed wherever the
    // pointer is.
    platform::MouseEvent up(platform::MouseEvent::MOUSE_UP);
    ws->movieRoot()->dispatchEvent(up);
    EXPECT_EQ(ws->dragged(), nullptr);
    EXPECT_DOUBLE_EQ(t->x(), x);
    EXPECT_DOUBLE_EQ(t->y(), y);
    EXPECT_EQ(t->currentFrame(), 1);
    EXPECT_EQ(dynamic_cast<platform::TextField*>(t->getChildByName("txt1"))->text(), "dogs");
    EXPECT_EQ(ws->lastPrompt(), "words_oops");
    EXPECT_EQ(box("dogs")->currentFrame(), 1);
    EXPECT_EQ(ws->wordCount(), 0);
    // Near another word's box nothing lands either.
    press(t->getChildByName("btn"));
    // Landing is tied to the word: over the box of "run" the tile for "dogs" just stays in the
    // hand.
    pointerAt(box("run")->x(), box("run")->y());
    rt().runFrames(1);
    EXPECT_EQ(ws->wordCount(), 0);
    EXPECT_EQ(ws->dragged(), t);
}

TEST_F(WordShapesTest, TilePressWhileAWordSoundsEndsThatWord) {
    serve();
    ASSERT_TRUE(start());
    drop("can");
    rt().runFrames(2);
    EXPECT_EQ(ws->wordNow(), "can");
    EXPECT_EQ(box("can")->currentFrame(), 2);
    MovieClip* run = tileOf("run");
    press(run->getChildByName("btn"));
    // The press does at once what the end of the sound would have done: the box goes on to frame 3
    // and wordNow empties, while the new tile is already being dragged.
    EXPECT_EQ(box("can")->currentFrame(), 3);
    EXPECT_EQ(ws->wordNow(), "");
    EXPECT_EQ(ws->dragged(), run);
}

TEST_F(WordShapesTest, TileHintAfterTenSecondsAndCloseSendsNoFinishedReport) {
    serve();
    ASSERT_TRUE(start());
    rt().advance(9000);
    EXPECT_EQ(ws->tileHint(), nullptr);
    // 9000 ms and 1500 ms make 10.5 s, so the two checks stand on either side of the ten-second
    // mark.
    rt().advance(1500);
    EXPECT_NE(ws->tileHint(), nullptr);
    press(tileOf("Big")->getChildByName("btn"));
    EXPECT_EQ(ws->tileHint(), nullptr);
    // The tile is still held when close is pressed. Closing returns to the host just as next does,
    // but leaves the finished report empty.
    press(ws->navBar()->getChildByName("close_btn"));
    EXPECT_TRUE(ws->closed());
    EXPECT_EQ(ws->finishedReport(), "");
    EXPECT_EQ(host.resets, 1);
}

TEST_F(WordShapesTest, MissingMovieKeepsTheLoaderAndCloseWorks) {
    // Only the page text is served, so the movie request fails. start() is not used here because
    // it waits for started(), which never turns true in this case.
    memory->serve("/xml/word-shapes/ws-test_v.xml", shapesText());
    ws = platform::make<WShapes>(&host, "word-shapes", "ws-test");
    host.viewer = platform::WeakRef<platform::DisplayObject>(ws.get());
    stage().addChild(ws);
    rt().runFrames(10);
    EXPECT_FALSE(ws->started());
    EXPECT_GE(tracedCount("ioErrorHandler: "), 1);
    EXPECT_NE(app::Basic::currentLoader(), nullptr);
    press(ws->navBar()->getChildByName("close_btn"));
    EXPECT_TRUE(ws->closed());
    EXPECT_EQ(host.resets, 1);
}

}  // namespace
