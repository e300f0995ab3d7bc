#pragma once
// The illustrated-book viewer ("viewer.reading.ZBBook"), the reading activity the reading index
// opens with (index, section, book name). It loads the book movie (cache first), then the book
// text file, and shows:
//   page 0       the cover: root frame 1 with its `title` clip (speaking title buttons)
//   pages 1..N   root frame 2, `book` at frame p, TextPage p laid over the movie
//   page N + 1   the closing page: `book` at frame N + 1 with its closing animation `theend`
// Next on the last page forms the finished report and returns to the index.
//
// Reading: word and read buttons lock each other out through the TextHost calls (onWordDown,
// onSentDown); with auto-read each text page reads itself 0.25 s after it shows, one read
// button after another, with a play button and a volume slider in the bar's ctrl_mc.
// Timers: the loop timer (30 s) stops looping animations a while after an animation button was
// pressed, the idle timer (10 s) rewinds them when nobody has pressed anything.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/reading/DrawnFrameWait.h"
#include "app/reading/PageRecord.h"
#include "platform/display/Sprite.h"

namespace platform {
class Event;
class MouseEvent;
class MovieClip;
class Timer;
class Tween;
}  // namespace platform

namespace app {

class AnimationControl;
class BookMiniGame;
class ContentHost;
class LoadEvent;
class LoadFile;
class ReadBtn;
class SparkleGenerator;
class TextPage;
class VolumeControl;
class WordBtn;
class XmlParse;
class ZBBookCover;

class ZBBook : public platform::Sprite {
public:
    static constexpr const char* CLASS_NAME = "viewer.reading.ZBBook";
    static constexpr double LOOP_MS = 30000;
    static constexpr double IDLE_MS = 10000;
    static constexpr double IDLE_LONG_MS = 12000;
    static constexpr double AUTO_START_S = 0.25;
    static constexpr double AUTO_RETRY_S = 0.12;
    static constexpr double START_VOLUME = 0.75;
    static constexpr double COVER_HINT_S = 10;
    static constexpr double RENDER_WAIT_S = 0.5;
    static constexpr std::uint32_t LOADER_COLOUR = 0xFFFFE5;

    // Adds the factory under CLASS_NAME to the platform's class registry.
    static void registerClass();
    // The background tint: by the book name in "folk-tales", else by the section.
    static std::uint32_t backgroundColour(const std::string& section, const std::string& name);
    // The book movie's content path (one book's movie has a suffix of its own).
    static std::string moviePath(const std::string& section, const std::string& name);
    static std::string textPath(const std::string& section, const std::string& name);

    ZBBook(ContentHost* host, std::string section = "fiction", std::string name = "icandoit");
    ~ZBBook() override;
    const char* kind() const override { return "ZBBook"; }

    // TextHost calls.
    void onWordDown(bool enable, WordBtn* word);
    void onSentDown(bool enable, ReadBtn* rb);
    // AnimationControl hooks.
    void onAnimation(bool start);
    void startAnimation(AnimationControl* controller);

    void appLostFocus() {}
    // The close road (a press on close, or the finish).
    void close(bool pressed = false);

    // State, for hosts and tests.
    const std::string& section() const { return section_; }
    const std::string& bookName() const { return name_; }
    int pageNumber() const { return page_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    const std::vector<platform::Ref<TextPage>>& pages() const { return pages_; }
    TextPage* textPage() const { return textPage_.get(); }
    platform::MovieClip* movieRoot() const { return root_.get(); }
    platform::MovieClip* bookClip() const;
    platform::MovieClip* navBar() const { return nav_.get(); }
    platform::MovieClip* playButton() const { return playBtn_.get(); }
    platform::Sprite* dragBlocker() const;
    ZBBookCover* cover() const { return cover_.get(); }
    platform::Timer* loopTimer() const { return loopTimer_.get(); }
    platform::Timer* idleTimer() const { return idleTimer_.get(); }
    bool autoRead() const { return autoRead_; }
    bool playing() const { return playing_; }
    int readCount() const { return readCount_; }
    int readEnd() const { return readEnd_; }
    WordBtn* currentWord() const { return currentWord_.get(); }
    ReadBtn* currentRead() const { return currentRead_.get(); }
    BookMiniGame* miniGame() const { return game_.get(); }
    const std::optional<PageRecord>& pageRecord() const { return record_; }
    const std::string& raceWinner() const { return winner_; }
    bool opened() const { return opened_; }
    bool closed() const { return closed_; }
    SparkleGenerator* coverHint() const { return hint_.get(); }

    // Input handlers.
    void onNextDown(platform::MouseEvent& e);
    void onBackDown(platform::MouseEvent& e);
    void onCloseDown(platform::MouseEvent& e);
    void onViewerDown(platform::MouseEvent& e);
    void onPlayDown(platform::MouseEvent& e);
    void onTheEndDown(platform::MouseEvent& e);
    void onCountingDown(platform::MouseEvent& e);
    void onCountingTick(platform::Event& e);
    void onLoopTick(platform::Event& e);
    void onIdleTick(platform::Event& e);

    // Delayed steps.
    void startAutoRead();
    void autoReadStep();
    void showCoverHint();
    void renderDone();
    void theEndWrapped();

private:
    void onMovieInit(LoadEvent& e);
    void onSwfLoaded(LoadEvent& e);
    void onXMLparsed(std::vector<platform::Ref<TextPage>> pages);
    void buildNav();
    void showPage(bool forward);
    void closePage();
    void stopPageSounds();
    void blockWords(bool enable);
    void blockReads(bool enable);
    void armAutoRead();
    void stopAutoRead();
    void resetPlayButton();
    void setupReadControls();
    void viewerPressed(platform::DisplayObject* target);
    void armCounting(platform::MovieClip* book);
    void armTheEnd(platform::MovieClip* book);
    void makeMiniGame(platform::MovieClip* book);
    void applyRecord(platform::MovieClip* book);
    void startRenderWait();
    void cancelRenderWait();
    void cancelCoverHint();
    void stopLoopClips(bool play);
    platform::DisplayObject* navPart(const std::string& name) const;
    platform::MovieClip* ctrlPart(const std::string& name) const;

    ContentHost* host_;
    std::string section_, name_;
    platform::Ref<platform::MovieClip> root_;
    std::vector<platform::Ref<TextPage>> pages_;
    int page_ = 0;
    platform::Ref<TextPage> textPage_;
    bool autoRead_ = false;
    platform::Ref<platform::MovieClip> nav_;
    platform::Ref<platform::Timer> loopTimer_, idleTimer_;
    platform::Ref<BookMiniGame> game_;
    std::optional<PageRecord> record_;
    std::string winner_;
    platform::Ref<ZBBookCover> cover_;
    platform::Ref<WordBtn> currentWord_;
    platform::Ref<ReadBtn> currentRead_;
    bool playing_ = false;
    int readCount_ = 0, readEnd_ = 0;
    platform::Ref<platform::MovieClip> playBtn_;
    platform::Ref<VolumeControl> volume_;
    platform::WeakRef<AnimationControl> remembered_;
    platform::Ref<LoadFile> movieLoad_;
    platform::Ref<XmlParse> parser_;
    platform::Ref<platform::Tween> pendingStart_, pendingRetry_, hintCall_, renderCall_;
    platform::Ref<SparkleGenerator> hint_;
    platform::Ref<platform::MovieClip> theEnd_, counting_, countingClip_;
    DrawnFrameWait renderWait_;
    bool opened_ = false;
    bool closed_ = false;
};

}  // namespace app
