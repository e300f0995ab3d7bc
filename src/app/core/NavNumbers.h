#pragma once
// The nav bar "NavNumbers": close, back and next (btn_anime_num); next and back start hidden.
#include "app/core/NavBar.h"

namespace app {

class NavNumbers : public NavBar {
public:
    NavNumbers();
};

}  // namespace app
