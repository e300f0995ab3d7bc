#pragma once
// The intro movie of a section ("viewer.reading.ZBIntro"), opened by the reading index with
// (index, section, name). It plays the movie's `title` clip (when there is one), then the main
// clip `mc`, then shows the replay button `btn` and the bar's next button; next and close return
// to the index. It has no text file.
#include <cstdint>
#include <string>

#include "platform/display/Sprite.h"

namespace platform {
class Event;
class MouseEvent;
class MovieClip;
}  // namespace platform

namespace app {

class ContentHost;
class LoadEvent;
class LoadFile;

class ZBIntro : public platform::Sprite {
public:
    static constexpr const char* CLASS_NAME = "viewer.reading.ZBIntro";
    static constexpr std::uint32_t LOADER_COLOUR = 0xFFFFE5;
    static constexpr double FADE_S = 1;

    static void registerClass();
    static std::string usageCode(const std::string& section);
    static std::uint32_t backgroundColour(const std::string& section);
    static std::string moviePath(const std::string& section, const std::string& name);

    ZBIntro(ContentHost* host, std::string section, std::string name);
    const char* kind() const override { return "ZBIntro"; }

    // The close road; next (finished) sends the finished report, close does not.
    void close(bool finished);

    platform::MovieClip* movieRoot() const { return root_.get(); }
    platform::MovieClip* navBar() const { return nav_.get(); }
    // The clip being watched (`title` or `mc`), or none once it has ended.
    platform::MovieClip* watched() const { return watched_.get(); }
    bool started() const { return started_; }
    bool closed() const { return closed_; }
    // What the usage reports were asked to carry (they are formed, never sent, in this app).
    const std::string& openedReport() const { return opened_; }
    const std::string& finishedReport() const { return finished_; }

    void onNextDown(platform::MouseEvent& e);
    void onCloseDown(platform::MouseEvent& e);
    void onReplayDown(platform::MouseEvent& e);
    void onTick(platform::Event& e);
    void replayFaded();

private:
    void onMovieLoaded(LoadEvent& e);
    void buildNav();
    void watch(platform::MovieClip* clip);
    void watchMain();
    void mainEnded();
    platform::MovieClip* rootClip(const std::string& name) const;
    platform::DisplayObject* navPart(const std::string& name) const;

    ContentHost* host_;
    std::string section_, name_;
    platform::Ref<platform::MovieClip> root_, nav_, watched_;
    platform::Ref<LoadFile> movieLoad_;
    std::string opened_, finished_;
    bool started_ = false;
    bool closed_ = false;
};

}  // namespace app
