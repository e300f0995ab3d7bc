#pragma once
// The talking-book viewer ("viewer.reading.VCBook") of the talking-book sample screen. It streams
// a book movie (one root frame per text page), builds the text pages from the book text file,
// reads each page aloud by itself 0.5 s after the page is drawn, then plays the page's picture
// animation (`ani_mc`) once. The host's NavVC bar turns the pages and sets the volume. Past the
// last page, on close, or when the movie fails to load, it hands back to the host.
//
// Opening waits for the movie (more than 2 frames, or complete), the pages, and the first two
// narration sounds; the rest of the narration is preloaded in page order after the opening, and
// next waits (loading animation) until the next page's frame and sound are there.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "app/reading/DrawnFrameWait.h"
#include "app/reading/VCBookRequest.h"
#include "platform/display/Sprite.h"

namespace platform {
class Event;
class MouseEvent;
class MovieClip;
class Sound;
class Tween;
}  // namespace platform

namespace app {

class LoadEvent;
class LoadFile;
class ReadBtn;
class SampleHost;
class SparkGenPt;
class TextPage;
class VolumeControl;
class WordBtn;
class XmlParse;

class VCBook : public platform::Sprite {
public:
    static constexpr const char* CLASS_NAME = "viewer.reading.VCBook";
    static constexpr double ENABLE_S = 0.5;
    static constexpr double START_VOLUME = 0.5;
    static constexpr std::uint32_t LOADER_COLOUR = 0xFFFFE5;

    // Adds the factory under CLASS_NAME: (SampleHost*, VCBookRequest), or the host and the
    // request's strings (swfURL, xmlStr[, datestamp]).
    static void registerClass();

    VCBook(SampleHost* host, VCBookRequest request);
    ~VCBook() override;
    const char* kind() const override { return "VCBook"; }

    // Text host calls.
    void btnCtrl(bool on, WordBtn* word = nullptr);
    void readCtrl(bool on, ReadBtn* rb = nullptr);

    // The close road (pressed: the close button).
    void closeBook(bool pressed = false);
    void killAll();
    // Cancels every tween and delayed call of the app and clears the hint.
    void destroyDemo();

    bool isLoaded = false;

    // State, for hosts and tests.
    int pageNumber() const { return page_; }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    TextPage* textPage() const { return textPage_.get(); }
    platform::MovieClip* movie() const { return movie_.get(); }
    ReadBtn* currentRead() const { return read_btn_.get(); }
    WordBtn* currentWord() const { return word_.get(); }
    platform::MovieClip* animation() const { return ani_.get(); }
    const std::vector<platform::Ref<platform::MovieClip>>& captions() const { return captions_; }
    SparkGenPt* hint() const { return hint_.get(); }
    platform::Sprite* blocker() const { return blocker_.get(); }
    platform::Sprite* volumeBlocker() const;
    int soundsArrived() const { return loadedSnd_; }
    bool waiting() const { return waiting_; }
    bool closed() const { return closed_; }

    // Input handlers.
    void onNextDown(platform::MouseEvent& e);
    void onBackDown(platform::MouseEvent& e);
    void onCloseDown(platform::MouseEvent& e);
    void onCaptionDown(platform::MouseEvent& e);
    void onWaitTick(platform::Event& e);

    // Delayed steps and player callbacks.
    void enable();
    void captionDone();
    void stopAnimation();

private:
    void onMovieInit(LoadEvent& e);
    void onMovieProgress();
    void onMovieComplete(LoadEvent* e);
    void onMovieError(const std::string& text);
    void becomeReady();
    void onXMLparsed(std::vector<platform::Ref<TextPage>> pages);
    void nextPreload();
    void soundArrived();
    void checkOpening();
    void showPage();
    void kill();
    void goNext();
    void captionsOn(bool on);
    void playAnimation();
    void showHint();
    void setupVolume();
    void setVolume(double v);
    void startRenderWait();
    void cancelRenderWait();
    void setNavMouse(bool on);
    // Narration sounds that must have arrived before page `page` shows.
    int soundsNeeded(int page) const;
    int openingNeed() const;
    platform::DisplayObject* navPart(const std::string& name) const;

    SampleHost* host_;
    std::string datestamp_;
    platform::Ref<platform::MovieClip> nav_;
    platform::Ref<platform::MovieClip> movie_;
    platform::Ref<LoadFile> movieLoad_;
    platform::Ref<XmlParse> parser_;
    bool ready_ = false;
    bool firstTime_ = true;
    bool waiting_ = false;
    bool closed_ = false;
    int page_ = 0;
    std::vector<platform::Ref<TextPage>> pages_;
    std::deque<platform::Ref<ReadBtn>> preload_;
    std::vector<int> queuedPages_;  // page index of each narration sound, in queue order
    int loadedSnd_ = 0;
    platform::Ref<TextPage> textPage_;
    platform::Ref<ReadBtn> read_btn_;
    platform::Ref<WordBtn> word_;
    platform::Ref<platform::MovieClip> ani_;
    std::vector<platform::Ref<platform::MovieClip>> captions_;
    platform::Ref<platform::MovieClip> caption_;  // the caption clip playing
    platform::Ref<platform::Sprite> blocker_;
    platform::Ref<VolumeControl> volume_;
    platform::Ref<SparkGenPt> hint_;
    DrawnFrameWait renderWait_;
};

}  // namespace app
