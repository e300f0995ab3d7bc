#pragma once
// The nav bar "NavMagic": close, back and next (NextBtn), ear (EarBtn), and the show parts
// audience, bar and explosion_mc. Its timeline keeps playing; every part but close starts
// hidden, and the explosion never takes presses.
#include "app/core/NavBar.h"

namespace app {

class NavMagic : public NavBar {
public:
    NavMagic();
};

}  // namespace app
