/*
 * Takes its timeline by class name, then stops and hides the paging buttons.
 */
#include "app/core/NavFelt.h"

namespace app {

NavFelt::NavFelt() : NavBar("NavFelt") { frameOne(true, {"next_btn", "back_btn"}); }

}  // namespace app
