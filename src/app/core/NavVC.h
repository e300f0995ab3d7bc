#pragma once
// The nav bar "NavVC": close, back (BackBtn), next and the control panel ctrl_mc; next, back and the panel start
// hidden.
#include "app/core/NavBar.h"

namespace app {

class NavVC : public NavBar {
public:
    NavVC();
};

}  // namespace app
