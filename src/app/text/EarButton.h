#pragma once
// The ear face of a read button (library clip EarBtn at scale 1.75; frame 1 idle, frame 2
// pressed). A press starts the read and takes the press listener away; only init() (the host's
// btnEnable(true)) brings it back.
#include "app/text/ReadBtnControl.h"

namespace platform {
class MouseEvent;
}

namespace app {

class EarButton : public ReadBtnControl {
public:
    static constexpr double kScale = 1.75;

    explicit EarButton(ReadBtn& rb);

    void init() override;
    void onDown() override;
    void reset() override;

    void pressed(platform::MouseEvent& e);
};

}  // namespace app
