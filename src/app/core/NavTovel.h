#pragma once
// The book viewers' nav bar "NavTovel": the tintable bar with the control panel ctrl_mc
// (play_btn, speakerOn_btn, speakerOff_btn, vol_mc.slider_mc); next and back start hidden.
#include "app/core/NavGlossClr.h"

namespace app {

class NavTovel : public NavGlossClr {
public:
    NavTovel();
};

}  // namespace app
