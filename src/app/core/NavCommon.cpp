/*
 * Builds the bar from its library class, then stops it and hides three buttons.
 */
#include "app/core/NavCommon.h"

namespace app {

NavCommon::NavCommon() : NavBar("NavCommon") { frameOne(true, {"next_btn", "back_btn", "ear_btn"}); }

}  // namespace app
