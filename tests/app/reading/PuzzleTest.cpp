// The sentence puzzle: the words and slots of a page (and the halves of "ps-baby"), the fitting
// scale, dragging pieces onto their own slots, the read sentence with curtains, star and next,
// the three pages and the roads back to the index.
#include <set>

#include <gtest/gtest.h>

#include "BookFixture.h"
#include "app/core/LoadFile.h"
#include "app/core/SparkleGenerator.h"
#include "app/reading/ZBPuzzle.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/MovieText.h"

namespace {

using namespace book_test;
using app::ZBPuzzle;
using platform::MovieClip;

// Three root frames sharing one set of clips; four pieces and slots; a two-colour clip.
std::string puzzleMovie(bool variants) {
    using namespace testing_support::movie_text;
    MovieText m(1280, 800);
    // The offsets of half the width and height centre the rectangle on its origin, so a clip's x
    // and y are the middle of what is seen.
    m.rect("dot", 60, 40, "#336699", -30, -20);
    m.rect("bg", 1280, 800, "#EEDDCC");
    m.field("field", 20, -30, -15, 60, 30);
    const std::vector<MovieJson> dot = {place("dot", "d")};
    m.clip("f4", 4, dot);
    m.clip("f3", 3, dot);
    m.clip("f1", 1, dot);
    // The tests find a piece's parts by these names: pp shows the READY and DRAG states, and txt
    // holds the word.
    m.clip("piece", 3, {place("f4", "pSet"), place("f4", "pp"), place("f1", "img"), place("field", "txt")});
    std::vector<MovieJson> pieces, bars, words;
    for (int k = 1; k <= 4; ++k) {
        pieces.push_back(place("piece", "piece" + std::to_string(k), 200.0 * k, 650));
        // The angles come out as -7, -2, 3 and 8. None is zero, so a piece put back without its
        // rotation would be noticed.
        pieces.back()["rotation"] = 5 * k - 12;  // pieces lie askew
        // Slot k lies straight above piece k, 350 away, and 200 from the next slot; the tests rely
        // on these gaps for moves that must not snap.
        bars.push_back(place("f4", "pBar" + std::to_string(k), 200.0 * k, 300));
        words.push_back(place("f3", "word" + std::to_string(k), 200.0 * k, 150));
    }
    m.clip("pieces", 5, pieces);
    m.clip("bar", 3, bars);
    m.clip("sentence", 4, words);
    m.clip("stars", 1, {place("f3", "star1"), place("f3", "star2", 50), place("f3", "star3", 100)});
    // Needs more than 15 frames, because the curtains are expected to hold at frame 15 while the
    // next button is up.
    m.clip("curtains", 20, dot);
    m.clip("anim", 6, dot);
    // The frame labels are themselves the colours a filled slot may take; the first page's test
    // accepts either.
    m.clip("colours", 2, dot)["labels"] = {{{"frame", 1}, {"name", "#FF0000"}}, {{"frame", 2}, {"name", "#00FF00"}}};
    std::vector<MovieJson> root = {place("bg", "bg"),
                                   place("pieces", "pieces"),
                                   place("bar", "puzzlebar"),
                                   place("f3", "puzzleBarAlpha"),
                                   place("stars", "stars", 40, 40),
                                   place("curtains", "curtains"),
                                   place("colours", "pieceColor", 5, 5)};
    // "ps-baby" has a sentence and an animation clip for each half, numbered 1 and 2; other
    // puzzles have a single unnumbered pair.
    if (variants)
        for (const auto& [symbol, name] : {std::pair{"sentence", "sentence1"}, std::pair{"sentence", "sentence2"},
                                           std::pair{"anim", "animation1"}, std::pair{"anim", "animation2"}})
            root.push_back(place(symbol, name));
    else
        for (const auto& [symbol, name] : {std::pair{"sentence", "sentence"}, std::pair{"anim", "animation"}})
            root.push_back(place(symbol, name));
    // The one keyframe lasts through all three frames, so a page turn keeps the same clip
    // instances with whatever state the last page left in them.
    keyframe(m.root(3), 1, root);
    return m.text();
}

std::string puzzleText(const std::string& name, const std::vector<std::string>& pages) {
    std::string x = R"(<name><pages rateVal="PZtest" fontFace="TestSerif" fontSize="20">)";
    // Counts sentences through the whole puzzle, not per page: three pages of two sentences use
    // the sound files 1 to 6.
    int k = 0;
    for (const auto& p : pages) {
        x += "<page>";
        // A page of "ps-baby" carries two sentences, each its own paragraph.
        std::string rest = p;
        int y = 500;
        while (!rest.empty()) {
            // Cuts after the full stop and drops the blank. "Cats nap. Dogs run." is cut at 8 into
            // "Cats nap." and "Dogs run."; the second has no ". " left, which empties rest and
            // ends the loop.
            auto cut = rest.find(". ");
            std::string sent = cut == std::string::npos ? rest : rest.substr(0, cut + 1);
            rest = cut == std::string::npos ? "" : rest.substr(cut + 2);
            x += R"(<paragraph xPos="100" yPos=")" + std::to_string(y) + R"(" sndFile="/ms/puzzles/)" + name + "-" +
                 std::to_string(++k) + R"(.mp3" sndTime="0,0.5,1">)" + sent + "</paragraph>";
            y += 60;
        }
        x += "</page>";
    }
    return x + "</pages></name>";
}

// Serves a puzzle's movie, text and sounds from memory and opens it on the stage. The helpers take
// movie coordinates, so a test need not know the scale the puzzle is shown at.
class PuzzleTest : public BookFixture {
protected:
    // Closes a puzzle that a test, perhaps cut short by a failed assertion, left open. Tests that
    // have closed theirs or set pz to null pass straight through.
    void TearDown() override {
        if (pz && !pz->closed()) pz->close(false);
        pz = nullptr;
        BookFixture::TearDown();
    }
    // Words in withoutSound get no file, so their load fails. Call this before the puzzle is made,
    // as loading begins without further prompting.
    void serve(const std::string& name, const std::vector<std::string>& pages, bool variants = false,
               const std::set<std::string>& withoutSound = {}) {
        memory->serve("/mi/tovel/puzzle-shapes/" + name + "_v" + app::LoadFile::movieExtension(),
                      puzzleMovie(variants));
        memory->serve("/xml/puzzle-shapes/" + name + "_v.xml", puzzleText(name, pages));
        std::string para = fixture("para2.mp3"), word = fixture("word.mp3"), click = fixture("click.mp3");
        auto bytes = [](const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
        // Six sentence files cover the longest case, "ps-baby"; a puzzle with three sentences
        // leaves the rest unused.
        for (int k = 1; k <= 6; ++k)
            memory->serveBytes("/ms/puzzles/" + name + "-" + std::to_string(k) + ".mp3", bytes(para));
        // Word files are lower case and sit in a folder named by their first letter, as in
        // /ms/words/c/cats.mp3, even where the page has "Cats". A new word in a test sentence must
        // be added here, or the puzzle will not start.
        for (const char* w : {"cats", "can", "nap", "dogs", "run", "hens", "peck"}) {
            if (withoutSound.count(w)) continue;
            memory->serveBytes(std::string("/ms/words/") + w[0] + "/" + w + ".mp3", bytes(word));
        }
        memory->serveBytes(ZBPuzzle::PROMPT, bytes(click));
    }
    // Waits until all loads are in and the first page is up. If that does not happen in time, the
    // traces are printed, since a bare false would not tell which load is lacking.
    bool start(const std::string& name) {
        pz = platform::make<ZBPuzzle>(&host, "puzzles", name);
        host.viewer = platform::WeakRef<platform::DisplayObject>(pz.get());
        stage().addChild(pz);
        bool ok = runUntil([&] { return pz->started(); }, 200);
        if (!ok)
            for (const auto& l : traces()) std::cerr << "  trace: " << l << "\n";
        return ok;
    }
    // Gives null when the name is missing or belongs to something other than a MovieClip.
    MovieClip* rootClip(const std::string& n) const {
        return dynamic_cast<MovieClip*>(pz->movieRoot()->getChildByName(n));
    }
    MovieClip* child(MovieClip* c, const std::string& n) const {
        return dynamic_cast<MovieClip*>(c->getChildByName(n));
    }
    // Converting through the movie root takes in its scale and position, so the same numbers work
    // on any screen size.
    void pointerAtMovie(double x, double y) {
        platform::Point g = pz->movieRoot()->localToGlobal({x, y});
        stage().pointerMove(g.x, g.y);
    }
    // Drags piece k to slot `to` (its own unless given).
    void drag(int k, int to = 0) {
        // The press picks the piece up and no release follows: arriving near its own slot is
        // enough to drop it in. After a move to another slot the piece is still held.
        press(pz->piece(k));
        MovieClip* bar = pz->slot(to ? to : k);
        // The bar clip is placed at the movie's origin, so a slot's own x and y serve as movie
        // coordinates.
        pointerAtMovie(bar->x(), bar->y() - 10);
    }
    // Expects an unsolved page with no piece held. It leaves the page with the next button
    // showing, ready to be pressed. Callers that go on to press it depend on the final wait.
    void solvePage() {
        for (int k = 1; k <= pz->slots(); ++k) {
            drag(k);
            ASSERT_EQ(pz->dragged(), nullptr) << "piece " << k;
            // Time for the word in the sentence to finish its change before the next piece is
            // taken.
            rt().advance(800);
        }
        ASSERT_TRUE(runUntil([&] { return pz->navBar()->getChildByName("next_btn")->visible(); }, 400));
    }

    platform::Ref<ZBPuzzle> pz;
};

TEST_F(PuzzleTest, WordsAndSlotsOfAPage) {
    struct Case {
        std::vector<std::string> tokens;
        int variant;
        std::vector<std::string> words;
    };
    // End marks are tokens of their own and never become words. Variant 0 takes the page's words,
    // with or without a final mark; 1 and 2 take the sentence before or after the first mark, so 2
    // gives "Dogs", "run".
    for (const Case& c : {Case{{"Cats", "can", "nap", "."}, 0, {"Cats", "can", "nap"}},
                          Case{{"Cats", "can", "nap"}, 0, {"Cats", "can", "nap"}},
                          Case{{"Cats", "nap", ".", "Dogs", "run", "!"}, 1, {"Cats", "nap"}},
                          Case{{"Cats", "nap", ".", "Dogs", "run", "!"}, 2, {"Dogs", "run"}}})
        EXPECT_EQ(ZBPuzzle::pageWords(c.tokens, c.variant), c.words) << c.variant;
}

TEST_F(PuzzleTest, FittingScale) {
    // The movie's height is what the screen shows of the stage's, to the pixel: 768 rows on a
    // screen as wide as the stage or wider, 819.2 on a 5:4 one; big screens 0.1 more.
    struct Case {
        // The scale is the rows shown divided by the movie's 800: 768 / 800 = 0.96. At 1280x1024
        // the stage's 1024 columns fill the width at 1.25, so 1024 / 1.25 = 819.2 rows show,
        // giving 1.024.
        double w, h, s;
    } cases[] = {{1024, 768, 0.96},   {1280, 800, 0.96},  {1366, 768, 0.96},       {1920, 1080, 0.96},
                 {1280, 1024, 1.024}, {2048, 1536, 0.96}, {2560, 1600, 0.96 + 0.1}};
    for (const Case& c : cases) EXPECT_NEAR(ZBPuzzle::fitScale(c.w, c.h), c.s, 1e-12) << c.w << "x" << c.h;
}

TEST_F(PuzzleTest, ThreePagesFromPiecesToSentenceToCurtainsAndNext) {
    serve("ps-test", {"Cats can nap.", "Dogs can run.", "Hens can peck."});
    ASSERT_TRUE(start("ps-test"));
    EXPECT_EQ(pz->openedReport(), "PZtest");
    EXPECT_EQ(pz->variant(), 0);
    EXPECT_EQ(pz->pageNumber(), 1);
    EXPECT_EQ(pz->slots(), 3);
    // The movie has four pieces but the page three words, so the spare one is hidden.
    EXPECT_FALSE(pz->piece(4)->visible());
    EXPECT_EQ(child(pz->piece(2), "pp")->currentFrame(), ZBPuzzle::READY);
    EXPECT_EQ(child(pz->piece(2), "pSet")->currentFrame(), 2);
    EXPECT_EQ(dynamic_cast<platform::TextField*>(pz->piece(2)->getChildByName("txt"))->text(), "can");
    EXPECT_FALSE(pz->textPage()->visible());
    // Nobody touches a piece in these frames, which is the condition for the prompt to sound.
    rt().runFrames(ZBPuzzle::PROMPT_FRAMES + 1);
    EXPECT_TRUE(pz->promptPlayed());

    // Near another piece's slot nothing snaps; its own slot takes it at once.
    drag(1, 2);
    EXPECT_EQ(pz->dragged(), pz->piece(1));
    EXPECT_EQ(child(pz->piece(1), "pp")->currentFrame(), ZBPuzzle::DRAG);
    MovieClip* bar = pz->slot(1);
    // Still the same drag: the piece was not released at slot 2, so moving on to slot 1 completes
    // it without another press.
    pointerAtMovie(bar->x(), bar->y() - 10);
    EXPECT_EQ(pz->dragged(), nullptr);
    EXPECT_FALSE(pz->piece(1)->visible());
    EXPECT_EQ(bar->currentFrame(), ZBPuzzle::COMPLETE);
    // The colour is picked from the labels of the pieceColor clip, so either one is right.
    EXPECT_EQ(bar->colorTransform().color() == 0xFF0000u || bar->colorTransform().color() == 0x00FF00u, true);
    MovieClip* sentence = rootClip("sentence");
    // The word moves to frame 2 as the piece snaps and reaches frame 3 within the 800 ms.
    EXPECT_EQ(child(sentence, "word1")->currentFrame(), 2);
    rt().advance(800);
    EXPECT_EQ(child(sentence, "word1")->currentFrame(), 3);

    for (int k = 2; k <= 3; ++k) {
        drag(k);
        rt().advance(800);
    }
    EXPECT_EQ(pz->filled(), 3);
    ASSERT_TRUE(runUntil([&] { return pz->textPage()->visible(); }, 20));
    // The order counts here: the text page appears first and is read, and the curtains start only
    // afterwards.
    EXPECT_FALSE(rootClip("curtains")->isPlaying());
    ASSERT_TRUE(runUntil([&] { return rootClip("curtains")->isPlaying(); }, 200));
    // The star has just three frames, so it may already have run past the first and stopped by the
    // time it is looked at.
    EXPECT_TRUE(child(rootClip("stars"), "star1")->isPlaying() ||
                child(rootClip("stars"), "star1")->currentFrame() > 1);
    ASSERT_TRUE(runUntil([&] { return pz->navBar()->getChildByName("next_btn")->visible(); }, 100));
    EXPECT_EQ(rootClip("curtains")->currentFrame(), 15);

    press(pz->navBar()->getChildByName("next_btn"));
    // The page does not turn within the press itself, so the number has to be waited for.
    ASSERT_TRUE(runUntil([&] { return pz->pageNumber() == 2; }, 40));
    EXPECT_EQ(pz->movieRoot()->currentFrame(), 2);
    EXPECT_EQ(pz->slots(), 3);
    EXPECT_EQ(dynamic_cast<platform::TextField*>(pz->piece(1)->getChildByName("txt"))->text(), "Dogs");
    EXPECT_TRUE(pz->piece(1)->visible());
    // From page 2 the hint follows 10 s after the page shows.
    rt().advance(10100);
    EXPECT_NE(pz->hint(), nullptr);
    solvePage();
    press(pz->navBar()->getChildByName("next_btn"));
    ASSERT_TRUE(runUntil([&] { return pz->pageNumber() == 3; }, 40));
    solvePage();
    // Solving the last page does not yet report the puzzle as finished; the press on next does,
    // and it closes the puzzle too.
    EXPECT_EQ(pz->finishedReport(), "");
    press(pz->navBar()->getChildByName("next_btn"));
    EXPECT_TRUE(pz->closed());
    EXPECT_EQ(pz->finishedReport(), "PZtest");
    // Turning pages is not a new start, and closing resets the host once.
    EXPECT_EQ(pz->startCount(), 1);
    EXPECT_EQ(host.resets, 1);
}

// The movie keeps one set of pieces, slots and words for all three pages: each later page still
// opens unsolved, with the pieces where and as askew as they first lay and every slot empty.
TEST_F(PuzzleTest, EveryPageOpensUnsolved) {
    serve("ps-test", {"Cats can nap.", "Dogs can run.", "Hens can peck."});
    ASSERT_TRUE(start("ps-test"));
    struct Start {
        double x, y, rotation;
    };
    // Taken on page 1 before any piece is touched. Pieces count from 1 and this vector from 0,
    // hence the k - 1 below.
    std::vector<Start> home;
    for (int k = 1; k <= pz->slots(); ++k)
        home.push_back({pz->piece(k)->x(), pz->piece(k)->y(), pz->piece(k)->rotation()});
    // Guards the test itself: with a rotation of 0 the comparison further down could not show that
    // the tilt is restored.
    ASSERT_NE(home[0].rotation, 0);
    for (int page = 2; page <= 3; ++page) {
        SCOPED_TRACE(page);
        // Solves the page before this one; solving hides its pieces, tints its slots and moves its
        // words on, all of which must be undone.
        solvePage();
        press(pz->navBar()->getChildByName("next_btn"));
        ASSERT_TRUE(runUntil([&] { return pz->pageNumber() == page; }, 40));
        EXPECT_EQ(pz->filled(), 0);
        for (int k = 1; k <= pz->slots(); ++k) {
            SCOPED_TRACE(k);
            MovieClip* pc = pz->piece(k);
            EXPECT_TRUE(pc->visible());
            // Being visible is not enough: a piece that ignored the mouse could not be dragged on
            // this page.
            EXPECT_TRUE(pc->mouseEnabled());
            EXPECT_DOUBLE_EQ(pc->x(), home[static_cast<std::size_t>(k - 1)].x);
            EXPECT_DOUBLE_EQ(pc->y(), home[static_cast<std::size_t>(k - 1)].y);
            EXPECT_DOUBLE_EQ(pc->rotation(), home[static_cast<std::size_t>(k - 1)].rotation);
            EXPECT_EQ(child(pc, "pp")->currentFrame(), ZBPuzzle::READY);
            EXPECT_EQ(pz->slot(k)->currentFrame(), 1);
            EXPECT_TRUE(pz->slot(k)->colorTransform().isIdentity());
            EXPECT_EQ(child(rootClip("sentence"), "word" + std::to_string(k))->currentFrame(), 1);
        }
        // A nudge next to its slot does not snap a piece that is far from it.
        press(pz->piece(1));
        // Piece 1 lies at (200, 650) and its slot at (200, 300), so a move of 40 upwards leaves it
        // far short and still held.
        pointerAtMovie(pz->piece(1)->x() + 5, pz->piece(1)->y() - 40);
        EXPECT_EQ(pz->dragged(), pz->piece(1));
        platform::MouseEvent up(platform::MouseEvent::MOUSE_UP);
        // The release is sent to the movie root, not the piece. It ends the drag, so the next
        // round's solvePage starts with nothing held.
        pz->movieRoot()->dispatchEvent(up);
        EXPECT_EQ(pz->filled(), 0);
    }
}

// The read sentence is back in its text colour, under the closing curtains; the bar shows no
// reading controls; the stars lie inside what the screen shows.
TEST_F(PuzzleTest, ReadSentenceStarsAndBarOnScreen) {
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{1280, 800}}) {
        SCOPED_TRACE(w);
        // The screen size has to be set before the puzzle is made, as its layout depends on it.
        platform::Capabilities::pose(w, h);
        stage().setStageSize(w, h);
        app::AppFuncs::stage = &stage();
        serve("ps-test", {"Cats can nap.", "Dogs can run.", "Hens can peck."});
        ASSERT_TRUE(start("ps-test"));
        EXPECT_FALSE(pz->navBar()->getChildByName("ctrl_mc")->visible());
        // What the screen shows of the design stage, in stage pixels.
        const double shown = std::min(w / 1024.0, h / 768.0);
        // At 1280x800 the scale is 800 / 768, about 1.042, so 1228.8 stage columns show: left is
        // -102.4 and the right edge 1126.4. At 1024x768 both margins are 0.
        const double left = (1024 - w / shown) / 2, top = (768 - h / shown) / 2;
        for (int k = 1; k <= 3; ++k) {
            // Bounds are taken in the stage's coordinates, the same space as left and top.
            platform::Rectangle b = child(rootClip("stars"), "star" + std::to_string(k))->getBounds(&stage());
            EXPECT_GE(b.x, left) << "star " << k;
            EXPECT_GE(b.y, top) << "star " << k;
            EXPECT_LE(b.x + b.width, left + w / shown) << "star " << k;
            EXPECT_LE(b.y + b.height, top + h / shown) << "star " << k;
        }
        solvePage();
        // An identity transform means that no highlight from the reading is left on a word.
        for (auto& word : pz->textPage()->word_arr)
            EXPECT_TRUE(word->txt->colorTransform().isIdentity()) << word->getTextVal();
        platform::DisplayObjectContainer* root = pz->movieRoot();
        // A lower child index is drawn further back, so the curtains close over the sentence.
        EXPECT_LT(root->getChildIndex(pz->textPage()), root->getChildIndex(rootClip("curtains")));
        pz->close(false);
        pz = nullptr;
        // Lets the closed puzzle's last frames run out before the next size opens its own.
        rt().runFrames(2);
    }
}

TEST_F(PuzzleTest, LeavingTheBoundsOrReleasingReturnsThePiece) {
    serve("ps-test", {"Cats can nap.", "Dogs can run.", "Hens can peck."});
    ASSERT_TRUE(start("ps-test"));
    MovieClip* p = pz->piece(2);
    const double x = p->x(), y = p->y();
    press(p);
    pointerAtMovie(600, 500);
    EXPECT_NE(p->x(), x);
    // Here the drag ends by the move alone, with no release, and the piece is back at (400, 650).
    pointerAtMovie(1200, 500);
    EXPECT_EQ(pz->dragged(), nullptr);
    EXPECT_DOUBLE_EQ(p->x(), x);
    EXPECT_DOUBLE_EQ(p->y(), y);
    EXPECT_EQ(child(p, "pp")->currentFrame(), ZBPuzzle::READY);
    // A failed drag brings up the hint, and the next press takes it away.
    EXPECT_NE(pz->hint(), nullptr);
    press(p);
    EXPECT_EQ(pz->hint(), nullptr);
    // Well away from slot 2 at (400, 300), so the release has nothing to snap to.
    pointerAtMovie(600, 500);
    platform::MouseEvent up(platform::MouseEvent::MOUSE_UP);
    pz->movieRoot()->dispatchEvent(up);
    EXPECT_EQ(pz->dragged(), nullptr);
    EXPECT_DOUBLE_EQ(p->x(), x);
    EXPECT_EQ(pz->filled(), 0);
    // A piece touched before the 17th frame keeps the prompt silent.
    rt().runFrames(ZBPuzzle::PROMPT_FRAMES + 2);
    EXPECT_FALSE(pz->promptPlayed());
}

TEST_F(PuzzleTest, BabyPuzzleUsesOneHalfPerOpening) {
    serve("ps-baby", {"Cats nap. Dogs run.", "Hens peck. Cats run.", "Dogs nap. Hens run."}, true);
    std::set<int> seen;
    // Each opening picks a half at random. The seeds must between them produce both halves, or the
    // check of seen at the end fails; a change in how random numbers are drawn may call for other
    // seeds.
    for (int seed : {1, 2, 3, 4, 5, 6}) {
        platform::Random::seed(seed);
        ASSERT_TRUE(start("ps-baby"));
        const int v = pz->variant();
        seen.insert(v);
        // Page 1 is "Cats nap. Dogs run.", so variant 1 holds the first sentence's words and 2 the
        // second's.
        EXPECT_EQ(pz->words(),
                  v == 1 ? (std::vector<std::string>{"Cats", "nap"}) : (std::vector<std::string>{"Dogs", "run"}));
        EXPECT_EQ(pz->slots(), 2);
        EXPECT_FALSE(rootClip(v == 1 ? "sentence2" : "sentence1")->visible());
        EXPECT_TRUE(rootClip(v == 1 ? "sentence1" : "sentence2")->visible());
        // The word pressed for slot 1 is the half's first word.
        drag(1);
        EXPECT_EQ(pz->filled(), 1);
        pz->close(false);
        pz = nullptr;
        rt().runFrames(2);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
}

TEST_F(PuzzleTest, StartsOnceWhenTheLastLoadArrives) {
    serve("ps-test", {"Cats can nap.", "Dogs can run.", "Hens can peck."});
    // Answers now wait in memory until they are released, so the test decides when each load
    // completes.
    memory->setHeld(true);
    // Built by hand, since start() would wait for loads that are being held back.
    pz = platform::make<ZBPuzzle>(&host, "puzzles", "ps-test");
    host.viewer = platform::WeakRef<platform::DisplayObject>(pz.get());
    stage().addChild(pz);
    // One answer at a time: the movie, the text, the sentence sounds and the word chain.
    int answers = 0;
    for (int i = 0; i < 100 && !pz->started(); ++i) {
        // Two frames give the puzzle time to ask for its next file; if nothing is waiting yet, the
        // round is skipped and not counted.
        rt().runFrames(2);
        if (memory->heldCount() == 0) continue;
        EXPECT_FALSE(pz->started()) << "before answer " << answers + 1;
        answers += static_cast<int>(memory->release(1));
        rt().runFrames(2);
    }
    ASSERT_TRUE(pz->started());
    // 1 movie, 1 text, 3 sentences, 9 words.
    EXPECT_EQ(answers, 14);
    EXPECT_EQ(pz->startCount(), 1);
    // Some more frames, to catch a late second start.
    rt().runFrames(30);
    EXPECT_EQ(pz->startCount(), 1);
    EXPECT_EQ(pz->pageNumber(), 1);
}

TEST_F(PuzzleTest, MissingWordSoundHoldsTheStartAndCloseStillWorks) {
    serve("ps-test", {"Cats can nap.", "Dogs can run.", "Hens can peck."}, false, {"run"});
    pz = platform::make<ZBPuzzle>(&host, "puzzles", "ps-test");
    host.viewer = platform::WeakRef<platform::DisplayObject>(pz.get());
    stage().addChild(pz);
    // The load of "run" fails, and the start keeps waiting for it with the loader still showing.
    rt().runFrames(100);
    EXPECT_FALSE(pz->started());
    EXPECT_GE(tracedCount("ioErrorHandler: "), 1);
    EXPECT_NE(app::Basic::currentLoader(), nullptr);
    // The close button has to work before the start as well: it takes the loader away and resets
    // the host once. TearDown then finds the puzzle closed and leaves it alone.
    press(pz->navBar()->getChildByName("close_btn"));
    EXPECT_TRUE(pz->closed());
    EXPECT_EQ(host.resets, 1);
    EXPECT_EQ(app::Basic::currentLoader(), nullptr);
}

}  // namespace
