#pragma once
// The nav bar "NavGloss": close, back, ear (EarBtn) and next; next and back start hidden, the ear shows.
#include "app/core/NavBar.h"

namespace app {

class NavGloss : public NavBar {
public:
    NavGloss();
};

}  // namespace app
