/*
 * Passes its class name through the tintable base, then stops and hides paging.
 */
#include "app/core/NavTovel.h"

namespace app {

NavTovel::NavTovel() : NavGlossClr("NavTovel") { frameOne(true, {"next_btn", "back_btn"}); }

}  // namespace app
