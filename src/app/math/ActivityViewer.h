#pragma once
// The base of the math sample viewers. The sample screen makes one with two hosts (both the
// document class): `dresser` for the background it tints, `ret` for the return (setIndex()).
// A viewer builds its own nav bar, loads its movies through the file loader and leaves by
// closeRoad(): loads cancelled, ledger cleared, sounds and clips stopped, tearDown(), the close
// sound, then the bar hidden and the host's setIndex() (at once, or when the sound has finished).
#include <cstdint>
#include <functional>
#include <string>

#include "app/core/SampleHost.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"

namespace platform {
class Event;
}

namespace app {

class ActivityViewer : public platform::Sprite {
public:
    ActivityViewer(SampleHost* dresser, SampleHost* ret, std::uint32_t tint);
    ~ActivityViewer() override;

    // Forwards to the return host's.
    void setIndex();

    SampleHost* dresser() const { return dresser_; }
    SampleHost* returnHost() const { return ret_; }
    platform::MovieClip* navBar() const { return nav_.get(); }
    bool closed() const { return closed_; }

protected:
    // Makes the nav bar from the library by class name and adds it on top of the viewer; null
    // (with a trace line) when the library has no such clip.
    platform::MovieClip* makeNavBar(const std::string& className);
    // Requests a content movie; `arrived` gets it, stopped, once it is there (not after close).
    // A movie that fails gets a trace line and leaves the screen as it is; `failed`, if given,
    // is called then (not after close).
    void loadMovie(const std::string& path, bool writeFile,
                   std::function<void(platform::Ref<platform::MovieClip>)> arrived, std::function<void()> failed = {});
    // The close road described above.
    void closeRoad(const std::string& sound, bool waitForSound);
    // Step 3 of the close road: the viewer's own controllers, hints and loader.
    virtual void tearDown() {}
    // A viewer that waits for its close sound: runs when it has finished, after the bar is
    // hidden and before the host's setIndex().
    virtual void closeSoundEnded() {}

    platform::Ref<platform::MovieClip> nav_;

private:
    SampleHost* dresser_;
    SampleHost* ret_;
    bool closed_ = false;
    unsigned serial_ = 0;  // a movie arriving after the close road is dropped
};

}  // namespace app
