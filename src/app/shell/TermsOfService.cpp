#include "app/shell/TermsOfService.h"

#include "app/core/AppFuncs.h"

namespace app {

// Everything the screen shows below the frame's bar, in the design stage's coordinates the web
// view is placed in (as the privacy window's markers are).
platform::Rectangle TermsOfService::viewPortRect() const {
    const platform::Rectangle shown = AppFuncs::shownArea();
    return platform::Rectangle{shown.x, 70, shown.width, shown.y + shown.height - 70};
}

}  // namespace app
