#include "app/shell/TermsOfService.h"

#include "app/core/AppFuncs.h"

namespace app {

// The whole stage below the frame's bar.
platform::Rectangle TermsOfService::viewPortRect() const {
    return platform::Rectangle{0, 70, AppFuncs::stageWidth(), AppFuncs::stageHeight() - 70};
}

}  // namespace app
