/*
 * Stops the bar and hides the paging buttons; ear_btn is not listed, so it is left alone.
 */
#include "app/core/NavGloss.h"

namespace app {

NavGloss::NavGloss() : NavBar("NavGloss") { frameOne(true, {"next_btn", "back_btn"}); }

}  // namespace app
