#pragma once
// The nav bar "NavVeskBooks": close, back and next; next and back start hidden.
#include "app/core/NavBar.h"

namespace app {

class NavVeskBooks : public NavBar {
public:
    NavVeskBooks();
};

}  // namespace app
