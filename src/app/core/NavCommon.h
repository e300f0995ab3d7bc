#pragma once
// The nav bar "NavCommon": close, back, ear (EarBtn) and next (NextBtn); next, back and ear start hidden.
#include "app/core/NavBar.h"

namespace app {

class NavCommon : public NavBar {
public:
    NavCommon();
};

}  // namespace app
