/*
 * Attaches the library timeline first, so the buttons exist when frameOne hides them.
 */
#include "app/core/NavGlossBlk.h"

namespace app {

NavGlossBlk::NavGlossBlk() : NavBar("NavGlossBlk") { frameOne(true, {"next_btn", "back_btn"}); }

}  // namespace app
