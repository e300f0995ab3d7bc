/*
 * Creates the bar from its library class, stopped, with paging hidden.
 */
#include "app/core/NavVeskBooks.h"

namespace app {

NavVeskBooks::NavVeskBooks() : NavBar("NavVeskBooks") { frameOne(true, {"next_btn", "back_btn"}); }

}  // namespace app
