/*
 * Stops the bar on creation and hides its paging buttons.
 */
#include "app/core/NavNumbers.h"

namespace app {

NavNumbers::NavNumbers() : NavBar("NavNumbers") { frameOne(true, {"next_btn", "back_btn"}); }

}  // namespace app
