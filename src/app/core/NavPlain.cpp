/*
 * Loads the bar's timeline by class name, then stops it with paging hidden.
 */
#include "app/core/NavPlain.h"

namespace app {

NavPlain::NavPlain() : NavBar("NavPlain") { frameOne(true, {"next_btn", "back_btn"}); }

}  // namespace app
