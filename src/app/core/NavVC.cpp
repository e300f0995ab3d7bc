/*
 * Stops the bar and hides ctrl_mc as a whole along with the paging buttons.
 */
#include "app/core/NavVC.h"

namespace app {

NavVC::NavVC() : NavBar("NavVC") { frameOne(true, {"next_btn", "back_btn", "ctrl_mc"}); }

}  // namespace app
