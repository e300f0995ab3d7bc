#pragma once
// The play/pause face of a read button (library clip PlayBtnVC at scale 1; its child pp_mc shows
// the play face on frame 1 and the pause face on frame 2). It stays pressable while reading: the
// press listener is play, then pause, then resume.
#include "app/text/ReadBtnControl.h"

namespace platform {
class MouseEvent;
}

namespace app {

class PlayPauseBtn : public ReadBtnControl {
public:
    explicit PlayPauseBtn(ReadBtn& rb);

    void init() override;
    void onDown() override {}
    void reset() override;

    void play(platform::MouseEvent& e);
    void pause(platform::MouseEvent& e);
    void resume(platform::MouseEvent& e);

    platform::MovieClip* pp_mc() const;

private:
    void step(int by);
};

}  // namespace app
