#pragma once
// A clip whose timeline carries one sound: it rests on frame 1 (silent); the sound runs from
// frame 2 to the last frame. play() sends it to frame 2 and watches each frame through the
// listener ledger; on the last frame it goes back to frame 1, stops, and `onEnd` runs. Playing
// it again while it plays restarts it; it still ends once.
#include <functional>

#include "platform/core/Object.h"
#include "platform/timeline/MovieClip.h"

namespace platform {
class Event;
}

namespace app {

class SoundClip : public platform::Object {
public:
    explicit SoundClip(platform::MovieClip* clip);
    ~SoundClip() override;

    // From frame 2, or from a later frame where a clip's sound starts after a silent lead-in.
    void play(int fromFrame = 2);
    // Back to rest at once; `onEnd` does not run.
    void stop();
    bool playing() const { return playing_; }
    platform::MovieClip* clip() const { return clip_.get(); }

    // Runs when the sound reaches its end (after the clip is back on frame 1).
    std::function<void()> onEnd;
    // Asked on every tick while it plays: true cuts the sound there, as stop() does.
    std::function<bool()> cutWhen;

private:
    void frameHandler(platform::Event& e);
    void unwatch();

    platform::WeakRef<platform::MovieClip> clip_;
    bool playing_ = false;
};

}  // namespace app
