#pragma once
// Word shapes ("viewer.reading.WShapes"): one sentence of a book shown as four word boxes; the
// child drags four word tiles (each showing its word's shape while dragged) onto the boxes, hears
// each word as it lands, then the sentence word by word and whole, and earns the stars.
// The book text file gives the sentences (one per page) and their sounds; its laid-out pages are
// only players of the word and sentence sounds and are never shown.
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

class WShapes : public platform::Sprite {
public:
    static constexpr const char* CLASS_NAME = "viewer.reading.WShapes";
    static constexpr std::uint32_t BACKGROUND = 0xFFFFCC;
    static constexpr std::uint32_t LOADER_COLOUR = 0xFFFFE5;
    static constexpr double FADE_S = 1;
    static constexpr double TILE_HINT_S = 10;
    static constexpr double HAND_AFTER_S = 5;
    static constexpr double NEXT_HINT_S = 10;
    static constexpr int TILES = 4;
    static constexpr double MOVIE_W = 1280, MOVIE_H = 800;  // the movie is fitted to this size

    static void registerClass();
    static std::string moviePath(const std::string& section, const std::string& name);
    static std::string textPath(const std::string& section, const std::string& name);
    static std::string promptPath(const std::string& section, const std::string& prompt);
    // The four words of a sentence: its words last to first without ".", "!" and "?", cut down to
    // four by dropping words at random positions 1 to 4 (in "ws-guess" first one at 1 or 2), so
    // the sentence's last word always stays. `dropped` gets the words left out.
    static std::vector<std::string> chooseWords(const std::vector<std::string>& pageWords, const std::string& name,
                                                std::vector<std::string>* dropped = nullptr);

    WShapes(ContentHost* host, std::string section, std::string name);
    const char* kind() const override { return "WShapes"; }

    // TextHost calls.
    void onWordDown(bool enable, WordBtn* word);
    void onSentDown(bool enable, ReadBtn* rb);
    void appLostFocus() {}
    void close(bool finished);

    // State, for tests.
    bool started() const { return started_; }
    bool closed() const { return closed_; }
    int pageIndex() const { return page_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    TextPage* textPage() const { return textPage_.get(); }
    platform::MovieClip* movieRoot() const { return root_.get(); }
    platform::MovieClip* navBar() const { return nav_.get(); }
    platform::MovieClip* dragged() const { return dragged_.get(); }
    const std::string& wordNow() const { return wordNow_; }
    int wordCount() const { return wordCount_; }
    const std::vector<std::string>& words() const { return words_; }
    SparkleGenerator* tileHint() const { return tileHint_.get(); }
    SparkleGenerator* nextHint() const { return nextHint_.get(); }
    platform::SoundChannel* promptChannel() const { return prompt_.get(); }
    const std::string& lastPrompt() const { return lastPrompt_; }
    const std::string& openedReport() const { return opened_; }
    const std::string& finishedReport() const { return finished_; }

    // Input handlers and delayed steps.
    void onTileDown(platform::MouseEvent& e);
    void onDragTick(platform::Event& e);
    void onDragUp(platform::MouseEvent& e);
    void onBoxDown(platform::MouseEvent& e);
    void onSentBtnDown(platform::MouseEvent& e);
    void onNextDown(platform::MouseEvent& e);
    void onCloseDown(platform::MouseEvent& e);
    void onStarsTick(platform::Event& e);
    void onPromptEnd(platform::Event& e);
    void showTileHint();
    void showTileHand();
    void showNextHint();
    void sentenceShown();

private:
    void onMovieLoaded(LoadEvent& e);
    void onXMLparsed(std::vector<platform::Ref<TextPage>> pages);
    void tryStart();
    void buildNav();
    void setupPage(int p);
    void layoutBoxes();
    void readWord(int k);
    void readSentence();
    void block(bool enable);
    void playPrompt(const std::string& prompt);
    void stopPrompt();
    void scheduleTileHint();
    void removeTileHint();
    void removeNextHint();
    void endDrag();
    void stopSounding();
    WordBtn* wordButton(const std::string& text) const;
    platform::MovieClip* rootClip(const std::string& name) const;
    platform::MovieClip* tile(int k) const;
    platform::MovieClip* boxes() const;
    platform::MovieClip* sentClip() const;
    platform::DisplayObject* navPart(const std::string& name) const;

    ContentHost* host_;
    std::string section_, name_;
    platform::Ref<platform::MovieClip> root_, nav_;
    std::vector<platform::Ref<TextPage>> pages_;
    platform::Ref<TextPage> textPage_;
    int page_ = -1;
    std::vector<std::string> words_;
    platform::Ref<platform::MovieClip> dragged_, draggedBox_;
    double startX_ = 0, startY_ = 0;
    std::string wordNow_;
    int wordCount_ = 0;
    bool readingSentence_ = false;
    bool finale_ = false;
    platform::Ref<WordBtn> currentWord_;
    platform::Ref<ReadBtn> currentRead_;
    platform::Ref<platform::SoundChannel> prompt_;
    platform::Ref<LoadFile> movieLoad_, promptLoad_;
    platform::Ref<XmlParse> parser_;
    platform::Ref<platform::Tween> tileCall_, handCall_, nextCall_;
    platform::Ref<SparkleGenerator> tileHint_, nextHint_;
    std::string lastPrompt_, opened_, finished_;
    bool pagesIn_ = false;
    bool started_ = false;
    bool closed_ = false;
};

}  // namespace app
