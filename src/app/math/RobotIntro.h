#pragma once
// Drives the robot intro movie: its four sound clips at given frames, the Next at frame 208 (with
// a hint on it 4.5 s later) and the stop at frame 214. The shared Next hands over to the main stage.
#include <vector>

#include "app/math/SoundClip.h"
#include "platform/core/Object.h"
#include "platform/timeline/MovieClip.h"

namespace platform {
class Event;
}

namespace app {

class StagedActivityHost;

class RobotIntro : public platform::Object {
public:
    static constexpr int NEXT_FRAME = 208;
    static constexpr int STOP_FRAME = 214;
    static constexpr double HINT_DELAY_MS = 4500;

    RobotIntro(StagedActivityHost* host, platform::MovieClip* movie, platform::MovieClip* nextBtn);
    ~RobotIntro() override;

    void playIntro();
    void nextHandler();
    void destroy();

private:
    void playSound(const char* name);
    void frame11();
    void frame74();
    void frame103();
    void frame146();
    void showNext();
    void stopMovie();
    void nextHint();
    void watch(platform::Event& e);

    StagedActivityHost* host_;
    platform::WeakRef<platform::MovieClip> movie_;
    platform::WeakRef<platform::MovieClip> next_;
    std::vector<platform::Ref<SoundClip>> sounds_;
    int hintTimer_ = 0;
    bool destroyed_ = false;
};

}  // namespace app
