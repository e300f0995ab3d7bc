#pragma once
// The nav bar "NavGlossBlk": close, back and next; next and back start hidden.
#include "app/core/NavBar.h"

namespace app {

class NavGlossBlk : public NavBar {
public:
    NavGlossBlk();
};

}  // namespace app
