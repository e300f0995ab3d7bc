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

namespace {

using namespace book_test;
using app::ZBPuzzle;
using platform::MovieClip;

std::string clip(const std::string& id, int frames, const std::string& places, const std::string& extra = "") {
    return R"({"id":")" + id + R"(","kind":"clip","frames":)" + std::to_string(frames) + extra +
           R"(,"layers":[{"keyframes":[{"frame":1,"place":[)" + places + "]}]}]}";
}
std::string place(const std::string& symbol, const std::string& name, double x = 0, double y = 0) {
    return R"({"symbol":")" + symbol + R"(","name":")" + name + R"(","x":)" + std::to_string(x) + R"(,"y":)" +
           std::to_string(y) + "}";
}

// Three root frames sharing one set of clips; four pieces and slots; a two-colour clip.
std::string puzzleMovie(bool variants) {
    std::string s =
        R"({"id":"dot","kind":"shape","figures":[{"type":"rect","x":-30,"y":-20,"width":60,"height":40,"fill":{"color":"#336699"}}]},
 {"id":"bg","kind":"shape","figures":[{"type":"rect","x":0,"y":0,"width":1280,"height":800,"fill":{"color":"#EEDDCC"}}]},
 {"id":"field","kind":"text","text":"","size":20,"color":"#000000","bounds":{"x":-30,"y":-15,"width":60,"height":30}})";
    s += "," + clip("f4", 4, place("dot", "d"));
    s += "," + clip("f3", 3, place("dot", "d"));
    s += "," + clip("f1", 1, place("dot", "d"));
    s += "," +
         clip("piece", 3,
              place("f4", "pSet") + "," + place("f4", "pp") + "," + place("f1", "img") + "," + place("field", "txt"));
    std::string pieces, bars, words;
    for (int k = 1; k <= 4; ++k) {
        std::string pc = place("piece", "piece" + std::to_string(k), 200.0 * k, 650);
        pc.insert(pc.size() - 1, R"(,"rotation":)" + std::to_string(5 * k - 12));  // pieces lie askew
        pieces += (k > 1 ? "," : "") + pc;
        bars += (k > 1 ? "," : "") + place("f4", "pBar" + std::to_string(k), 200.0 * k, 300);
        words += (k > 1 ? "," : "") + place("f3", "word" + std::to_string(k), 200.0 * k, 150);
    }
    s += "," + clip("pieces", 5, pieces);
    s += "," + clip("bar", 3, bars);
    s += "," + clip("sentence", 4, words);
    s +=
        "," + clip("stars", 1, place("f3", "star1") + "," + place("f3", "star2", 50) + "," + place("f3", "star3", 100));
    s += "," + clip("curtains", 20, place("dot", "d"));
    s += "," + clip("anim", 6, place("dot", "d"));
    s += "," + clip("colours", 2, place("dot", "d"),
                    R"(,"labels":[{"frame":1,"name":"#FF0000"},{"frame":2,"name":"#00FF00"}])");
    std::string root = place("bg", "bg") + "," + place("pieces", "pieces") + "," + place("bar", "puzzlebar") + "," +
                       place("f3", "puzzleBarAlpha") + "," + place("stars", "stars", 40, 40) + "," +
                       place("curtains", "curtains") + "," + place("colours", "pieceColor", 5, 5);
    if (variants)
        root += "," + place("sentence", "sentence1") + "," + place("sentence", "sentence2") + "," +
                place("anim", "animation1") + "," + place("anim", "animation2");
    else
        root += "," + place("sentence", "sentence") + "," + place("anim", "animation");
    return R"({"format":"zmovie","version":1,"width":1280,"height":800,"symbols":[)" + s +
           R"(],"root":{"frames":3,"layers":[{"keyframes":[{"frame":1,"place":[)" + root + "]}]}]}}";
}

std::string puzzleText(const std::string& name, const std::vector<std::string>& pages) {
    std::string x = R"(<name><pages rateVal="PZtest" fontFace="TestSerif" fontSize="20">)";
    int k = 0;
    for (const auto& p : pages) {
        x += "<page>";
        // A page of "ps-baby" carries two sentences, each its own paragraph.
        std::string rest = p;
        int y = 500;
        while (!rest.empty()) {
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

class PuzzleTest : public BookFixture {
protected:
    void TearDown() override {
        if (pz && !pz->closed()) pz->close(false);
        pz = nullptr;
        BookFixture::TearDown();
    }
    void serve(const std::string& name, const std::vector<std::string>& pages, bool variants = false,
               const std::set<std::string>& withoutSound = {}) {
        memory->serve("/mi/tovel/puzzle-shapes/" + name + "_v" + app::LoadFile::movieExtension(),
                      puzzleMovie(variants));
        memory->serve("/xml/puzzle-shapes/" + name + "_v.xml", puzzleText(name, pages));
        std::string para = fixture("para2.mp3"), word = fixture("word.mp3"), click = fixture("click.mp3");
        auto bytes = [](const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
        for (int k = 1; k <= 6; ++k)
            memory->serveBytes("/ms/puzzles/" + name + "-" + std::to_string(k) + ".mp3", bytes(para));
        for (const char* w : {"cats", "can", "nap", "dogs", "run", "hens", "peck"}) {
            if (withoutSound.count(w)) continue;
            memory->serveBytes(std::string("/ms/words/") + w[0] + "/" + w + ".mp3", bytes(word));
        }
        memory->serveBytes(ZBPuzzle::PROMPT, bytes(click));
    }
    bool start(const std::string& name) {
        pz = platform::make<ZBPuzzle>(&host, "puzzles", name);
        host.viewer = platform::WeakRef<platform::DisplayObject>(pz.get());
        stage().addChild(pz);
        bool ok = runUntil([&] { return pz->started(); }, 200);
        if (!ok)
            for (const auto& l : traces()) std::cerr << "  trace: " << l << "\n";
        return ok;
    }
    MovieClip* rootClip(const std::string& n) const {
        return dynamic_cast<MovieClip*>(pz->movieRoot()->getChildByName(n));
    }
    MovieClip* child(MovieClip* c, const std::string& n) const {
        return dynamic_cast<MovieClip*>(c->getChildByName(n));
    }
    void pointerAtMovie(double x, double y) {
        platform::Point g = pz->movieRoot()->localToGlobal({x, y});
        stage().pointerMove(g.x, g.y);
    }
    // Drags piece k to slot `to` (its own unless given).
    void drag(int k, int to = 0) {
        press(pz->piece(k));
        MovieClip* bar = pz->slot(to ? to : k);
        pointerAtMovie(bar->x(), bar->y() - 10);
    }
    void solvePage() {
        for (int k = 1; k <= pz->slots(); ++k) {
            drag(k);
            ASSERT_EQ(pz->dragged(), nullptr) << "piece " << k;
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
    for (const Case& c : {Case{{"Cats", "can", "nap", "."}, 0, {"Cats", "can", "nap"}},
                          Case{{"Cats", "can", "nap"}, 0, {"Cats", "can", "nap"}},
                          Case{{"Cats", "nap", ".", "Dogs", "run", "!"}, 1, {"Cats", "nap"}},
                          Case{{"Cats", "nap", ".", "Dogs", "run", "!"}, 2, {"Dogs", "run"}}})
        EXPECT_EQ(ZBPuzzle::pageWords(c.tokens, c.variant), c.words) << c.variant;
}

TEST_F(PuzzleTest, FittingScale) {
    EXPECT_DOUBLE_EQ(ZBPuzzle::fitScale(1024, 768), 768.0 / 800);
    EXPECT_DOUBLE_EQ(ZBPuzzle::fitScale(1280, 800), 1 + (1 - 800.0 / 768));
    EXPECT_DOUBLE_EQ(ZBPuzzle::fitScale(2560, 1600), 2 + (1 - 1600.0 / 768) + 0.1);
}

TEST_F(PuzzleTest, ThreePagesFromPiecesToSentenceToCurtainsAndNext) {
    serve("ps-test", {"Cats can nap.", "Dogs can run.", "Hens can peck."});
    ASSERT_TRUE(start("ps-test"));
    EXPECT_EQ(pz->openedReport(), "PZtest");
    EXPECT_EQ(pz->variant(), 0);
    EXPECT_EQ(pz->pageNumber(), 1);
    EXPECT_EQ(pz->slots(), 3);
    EXPECT_FALSE(pz->piece(4)->visible());
    EXPECT_EQ(child(pz->piece(2), "pp")->currentFrame(), ZBPuzzle::READY);
    EXPECT_EQ(child(pz->piece(2), "pSet")->currentFrame(), 2);
    EXPECT_EQ(dynamic_cast<platform::TextField*>(pz->piece(2)->getChildByName("txt"))->text(), "can");
    EXPECT_FALSE(pz->textPage()->visible());
    rt().runFrames(ZBPuzzle::PROMPT_FRAMES + 1);
    EXPECT_TRUE(pz->promptPlayed());

    // Near another piece's slot nothing snaps; its own slot takes it at once.
    drag(1, 2);
    EXPECT_EQ(pz->dragged(), pz->piece(1));
    EXPECT_EQ(child(pz->piece(1), "pp")->currentFrame(), ZBPuzzle::DRAG);
    MovieClip* bar = pz->slot(1);
    pointerAtMovie(bar->x(), bar->y() - 10);
    EXPECT_EQ(pz->dragged(), nullptr);
    EXPECT_FALSE(pz->piece(1)->visible());
    EXPECT_EQ(bar->currentFrame(), ZBPuzzle::COMPLETE);
    EXPECT_EQ(bar->colorTransform().color() == 0xFF0000u || bar->colorTransform().color() == 0x00FF00u, true);
    MovieClip* sentence = rootClip("sentence");
    EXPECT_EQ(child(sentence, "word1")->currentFrame(), 2);
    rt().advance(800);
    EXPECT_EQ(child(sentence, "word1")->currentFrame(), 3);

    for (int k = 2; k <= 3; ++k) {
        drag(k);
        rt().advance(800);
    }
    EXPECT_EQ(pz->filled(), 3);
    ASSERT_TRUE(runUntil([&] { return pz->textPage()->visible(); }, 20));
    EXPECT_FALSE(rootClip("curtains")->isPlaying());
    ASSERT_TRUE(runUntil([&] { return rootClip("curtains")->isPlaying(); }, 200));
    EXPECT_TRUE(child(rootClip("stars"), "star1")->isPlaying() ||
                child(rootClip("stars"), "star1")->currentFrame() > 1);
    ASSERT_TRUE(runUntil([&] { return pz->navBar()->getChildByName("next_btn")->visible(); }, 100));
    EXPECT_EQ(rootClip("curtains")->currentFrame(), 15);

    press(pz->navBar()->getChildByName("next_btn"));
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
    EXPECT_EQ(pz->finishedReport(), "");
    press(pz->navBar()->getChildByName("next_btn"));
    EXPECT_TRUE(pz->closed());
    EXPECT_EQ(pz->finishedReport(), "PZtest");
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
    std::vector<Start> home;
    for (int k = 1; k <= pz->slots(); ++k)
        home.push_back({pz->piece(k)->x(), pz->piece(k)->y(), pz->piece(k)->rotation()});
    ASSERT_NE(home[0].rotation, 0);
    for (int page = 2; page <= 3; ++page) {
        SCOPED_TRACE(page);
        solvePage();
        press(pz->navBar()->getChildByName("next_btn"));
        ASSERT_TRUE(runUntil([&] { return pz->pageNumber() == page; }, 40));
        EXPECT_EQ(pz->filled(), 0);
        for (int k = 1; k <= pz->slots(); ++k) {
            SCOPED_TRACE(k);
            MovieClip* pc = pz->piece(k);
            EXPECT_TRUE(pc->visible());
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
        pointerAtMovie(pz->piece(1)->x() + 5, pz->piece(1)->y() - 40);
        EXPECT_EQ(pz->dragged(), pz->piece(1));
        platform::MouseEvent up(platform::MouseEvent::MOUSE_UP);
        pz->movieRoot()->dispatchEvent(up);
        EXPECT_EQ(pz->filled(), 0);
    }
}

// The read sentence is back in its text colour, under the closing curtains; the bar shows no
// reading controls; the stars lie inside what the screen shows.
TEST_F(PuzzleTest, ReadSentenceStarsAndBarOnScreen) {
    for (auto [w, h] : {std::pair{1024, 768}, std::pair{1280, 800}}) {
        SCOPED_TRACE(w);
        platform::Capabilities::pose(w, h);
        stage().setStageSize(w, h);
        app::AppFuncs::stage = &stage();
        serve("ps-test", {"Cats can nap.", "Dogs can run.", "Hens can peck."});
        ASSERT_TRUE(start("ps-test"));
        EXPECT_FALSE(pz->navBar()->getChildByName("ctrl_mc")->visible());
        // What the screen shows of the design stage, in stage pixels.
        const double shown = std::min(w / 1024.0, h / 768.0);
        const double left = (1024 - w / shown) / 2, top = (768 - h / shown) / 2;
        for (int k = 1; k <= 3; ++k) {
            platform::Rectangle b = child(rootClip("stars"), "star" + std::to_string(k))->getBounds(&stage());
            EXPECT_GE(b.x, left) << "star " << k;
            EXPECT_GE(b.y, top) << "star " << k;
            EXPECT_LE(b.x + b.width, left + w / shown) << "star " << k;
            EXPECT_LE(b.y + b.height, top + h / shown) << "star " << k;
        }
        solvePage();
        for (auto& word : pz->textPage()->word_arr)
            EXPECT_TRUE(word->txt->colorTransform().isIdentity()) << word->getTextVal();
        platform::DisplayObjectContainer* root = pz->movieRoot();
        EXPECT_LT(root->getChildIndex(pz->textPage()), root->getChildIndex(rootClip("curtains")));
        pz->close(false);
        pz = nullptr;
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
    pointerAtMovie(1200, 500);
    EXPECT_EQ(pz->dragged(), nullptr);
    EXPECT_DOUBLE_EQ(p->x(), x);
    EXPECT_DOUBLE_EQ(p->y(), y);
    EXPECT_EQ(child(p, "pp")->currentFrame(), ZBPuzzle::READY);
    EXPECT_NE(pz->hint(), nullptr);
    press(p);
    EXPECT_EQ(pz->hint(), nullptr);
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
    for (int seed : {1, 2, 3, 4, 5, 6}) {
        platform::Random::seed(seed);
        ASSERT_TRUE(start("ps-baby"));
        const int v = pz->variant();
        seen.insert(v);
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
    memory->setHeld(true);
    pz = platform::make<ZBPuzzle>(&host, "puzzles", "ps-test");
    host.viewer = platform::WeakRef<platform::DisplayObject>(pz.get());
    stage().addChild(pz);
    // One answer at a time: the movie, the text, the sentence sounds and the word chain.
    int answers = 0;
    for (int i = 0; i < 100 && !pz->started(); ++i) {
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
    rt().runFrames(30);
    EXPECT_EQ(pz->startCount(), 1);
    EXPECT_EQ(pz->pageNumber(), 1);
}

TEST_F(PuzzleTest, MissingWordSoundHoldsTheStartAndCloseStillWorks) {
    serve("ps-test", {"Cats can nap.", "Dogs can run.", "Hens can peck."}, false, {"run"});
    pz = platform::make<ZBPuzzle>(&host, "puzzles", "ps-test");
    host.viewer = platform::WeakRef<platform::DisplayObject>(pz.get());
    stage().addChild(pz);
    rt().runFrames(100);
    EXPECT_FALSE(pz->started());
    EXPECT_GE(tracedCount("ioErrorHandler: "), 1);
    EXPECT_NE(app::Basic::currentLoader(), nullptr);
    press(pz->navBar()->getChildByName("close_btn"));
    EXPECT_TRUE(pz->closed());
    EXPECT_EQ(host.resets, 1);
    EXPECT_EQ(app::Basic::currentLoader(), nullptr);
}

}  // namespace
