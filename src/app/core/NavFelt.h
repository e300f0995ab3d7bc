#pragma once
// The nav bar "NavFelt": close, back and next; next and back start hidden.
#include "app/core/NavBar.h"

namespace app {

class NavFelt : public NavBar {
public:
    NavFelt();
};

}  // namespace app
