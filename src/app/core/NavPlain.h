#pragma once
// The nav bar "NavPlain": close, back and next (NextBtn); next and back start hidden.
#include "app/core/NavBar.h"

namespace app {

class NavPlain : public NavBar {
public:
    NavPlain();
};

}  // namespace app
