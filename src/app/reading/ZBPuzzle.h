#pragma once
// The sentence puzzle ("viewer.reading.ZBPuzzle"): on each of three pages the child drags word
// pieces onto the slots of the puzzle bar; the built sentence is read aloud, then the curtains,
// the page's animation and a star follow, and next turns to the next page (after the third, it
// returns to the index). "ps-baby" holds two sentences a page and uses one half, drawn per opening.
//
// Movie names: `pieces` (piece<k>: `pSet`, `pp`, `img`, word field `txt`), `puzzlebar`
// (pBar<k>), `puzzleBarAlpha`, `sentence`/`sentence<v>` (word<k>), `curtains`, `stars`
// (star<p>), `animation`/`animation<v>`, and the colour clip `pieceColor` whose frame labels are
// the piece colours ("#RRGGBB").
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace platform {
class Event;
class MouseEvent;
class MovieClip;
class SoundChannel;
class Tween;
}  // namespace platform

namespace app {

class ContentHost;
class LoadEvent;
class LoadFile;
class ReadBtn;
class SparkleGenerator;
class TextPage;
class WordBtn;
class XmlParse;

class ZBPuzzle : public platform::Sprite {
public:
    static constexpr const char* CLASS_NAME = "viewer.reading.ZBPuzzle";
    static constexpr std::uint32_t BACKGROUND = 0xE2AE67;
    static constexpr std::uint32_t LOADER_COLOUR = 0xFFFFE5;
    static constexpr const char* PROMPT = "/ms/puzzles/make_sentence.mp3";
    static constexpr int PROMPT_FRAMES = 17;
    static constexpr double FIRST_HINT_S = 1;
    static constexpr double PAGE_HINT_S = 10;
    static constexpr double NEXT_HINT_S = 15;
    static constexpr double ANIMATION_STOP_S = 30;
    static constexpr double SNAP = 60;
    static constexpr double STARS_MARGIN = 10;  // stage pixels from the shown top left
    enum PieceState { NORMAL = 1, READY = 2, DRAG = 3, COMPLETE = 4 };

    static void registerClass();
    static std::string moviePath(const std::string& name);
    static std::string textPath(const std::string& name);
    // The words of a page that the pieces carry (the variant's half for v 1 or 2) and the slots:
    // the tokens less a final ".", "!" or "?".
    static std::vector<std::string> pageWords(const std::vector<std::string>& tokens, int variant);
    // The scale of the activity on a stage of that size.
    static double fitScale(double width, double height);

    ZBPuzzle(ContentHost* host, std::string section, std::string name);
    const char* kind() const override { return "ZBPuzzle"; }

    void onWordDown(bool enable, WordBtn* word);
    void onSentDown(bool enable, ReadBtn* rb);
    void appLostFocus() {}
    void close(bool pressed);

    // State, for tests.
    bool started() const { return started_; }
    bool closed() const { return closed_; }
    int variant() const { return variant_; }
    int pageNumber() const { return page_; }
    int slots() const { return static_cast<int>(words_.size()); }
    int filled() const { return filled_; }
    const std::vector<std::string>& words() const { return words_; }
    platform::MovieClip* movieRoot() const { return root_.get(); }
    platform::MovieClip* navBar() const { return nav_.get(); }
    platform::MovieClip* dragged() const { return dragged_.get(); }
    TextPage* textPage() const { return textPage_.get(); }
    SparkleGenerator* hint() const { return hint_.get(); }
    int startCount() const { return startCount_; }
    bool promptPlayed() const { return promptPlayed_; }
    const std::string& openedReport() const { return opened_; }
    const std::string& finishedReport() const { return finished_; }
    platform::MovieClip* piece(int k) const;
    platform::MovieClip* slot(int k) const;

    void onPieceDown(platform::MouseEvent& e);
    void onDragMove(platform::MouseEvent& e);
    void onDragUp(platform::MouseEvent& e);
    void onNextDown(platform::MouseEvent& e);
    void onCloseDown(platform::MouseEvent& e);
    void onPromptEnd(platform::Event& e);
    void onSentenceTick(platform::Event& e);
    void playPrompt();
    void showPieceHint();
    void showNextHint();
    void showNext();
    void stopAnimation();
    void piecesEnd();
    void curtainsClosed();
    void curtainsOpened();

private:
    void onMovieLoaded(LoadEvent& e);
    void onXMLparsed(std::vector<platform::Ref<TextPage>> pages);
    void loadNextWord();
    void testStart();
    void buildNav();
    void showPage(int p);
    void endDrag(bool snapped);
    void allFilled();
    void clearHint();
    void stopPrompt();
    void fit();
    void placeStars(platform::MovieClip& stars);
    // Back to where the piece stood when first shown (a movie may keep one piece for all pages).
    void goHome(platform::MovieClip& pc);
    std::string pageName(const std::string& base) const;
    platform::MovieClip* rootClip(const std::string& name) const;
    platform::MovieClip* sentenceClip() const;
    platform::MovieClip* animationClip() const;
    platform::DisplayObject* navPart(const std::string& name) const;
    ReadBtn* sentenceButton(TextPage* page) const;
    int wordIndex(int k) const;

    ContentHost* host_;
    std::string name_;
    int variant_ = 0;
    platform::Ref<platform::MovieClip> root_, nav_;
    std::vector<platform::Ref<TextPage>> pages_;
    platform::Ref<TextPage> textPage_;
    std::vector<platform::Ref<WordBtn>> soundQueue_;
    std::size_t nextSound_ = 0;
    int sentencesIn_ = 0;
    bool pagesIn_ = false, wordsIn_ = false;
    int page_ = 0;
    std::vector<std::string> words_;
    int filled_ = 0;
    int speaking_ = 0;  // the slot whose word sounds
    std::uint32_t colour_ = 0xFFFFFF;
    struct Home {
        platform::WeakRef<platform::MovieClip> piece;
        double x, y, rotation;
    };
    std::vector<Home> homes_;
    platform::Ref<platform::MovieClip> dragged_;
    int draggedK_ = 0;
    double startX_ = 0, startY_ = 0;
    bool touched_ = false, promptPlayed_ = false;
    bool reading_ = false, rewarded_ = false, turning_ = false;
    platform::Ref<WordBtn> currentWord_;
    platform::Ref<ReadBtn> currentRead_;
    platform::Ref<platform::SoundChannel> prompt_;
    platform::Ref<LoadFile> movieLoad_, promptLoad_, wordLoad_;
    platform::Ref<XmlParse> parser_;
    platform::Ref<platform::Tween> promptCall_, hintCall_, nextCall_, stopCall_;
    platform::Ref<SparkleGenerator> hint_;
    std::string opened_, finished_;
    int startCount_ = 0;
    bool started_ = false, closed_ = false;
};

}  // namespace app
