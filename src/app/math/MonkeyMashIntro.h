#pragma once
// Drives the monkey-mash intro movie: Next shows at frame 4 with one pulse (and the host's orb
// hint on it 4.5 s later), the movie stops at frame 54. The shared Next hands over to the game.
#include "platform/core/Object.h"
#include "platform/timeline/MovieClip.h"

namespace app {

class StagedActivityHost;

class MonkeyMashIntro : public platform::Object {
public:
    static constexpr int NEXT_FRAME = 4;
    static constexpr int STOP_FRAME = 54;
    static constexpr double HINT_DELAY_MS = 4500;

    MonkeyMashIntro(StagedActivityHost* host, platform::MovieClip* movie, platform::MovieClip* nextBtn);
    ~MonkeyMashIntro() override;

    void playIntro();
    void nextHandler();
    // Safe to call again (the host's playMain() calls it after nextHandler() did).
    void destroy();

private:
    void showNext();
    void stopMovie();
    void nextHint();

    StagedActivityHost* host_;
    platform::WeakRef<platform::MovieClip> movie_;
    platform::WeakRef<platform::MovieClip> next_;
    int hintTimer_ = 0;
};

}  // namespace app
