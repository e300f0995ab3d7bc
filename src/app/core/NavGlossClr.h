#pragma once
// A tintable nav bar base: close, back (BackBtn), next, menu_btn and the control panel
// ctrl_mc, each button with a clr_bg child that bgColor tints. No frame behaviour of its own.
#include <cstdint>
#include <string>

#include "app/core/NavBar.h"

namespace app {

class NavGlossClr : public NavBar {
public:
    NavGlossClr() : NavGlossClr("NavGlossClr") {}
    // Tints and shows clr_bg of the next, back and close buttons, then (a failure there is only
    // logged) clr_bg of ctrl_mc and of ctrl_mc.vol_mc.slider_mc.
    void setBgColor(std::uint32_t colour);

protected:
    explicit NavGlossClr(const std::string& className) : NavBar(className) {}
};

}  // namespace app
