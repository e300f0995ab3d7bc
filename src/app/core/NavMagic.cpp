/*
 * Hides the show parts and keeps explosion_mc from taking the mouse, while the timeline plays on.
 */
#include "app/core/NavMagic.h"

namespace app {
using namespace platform;

NavMagic::NavMagic() : NavBar("NavMagic") {
    frameOne(false, {"next_btn", "back_btn", "ear_btn", "bar", "audience", "explosion_mc"});
    // frameOne has already logged a missing explosion_mc, so this lookup adds no second line.
    if (DisplayObject* ex = getChildByName("explosion_mc")) {
        ex->setMouseEnabled(false);
        if (auto* c = as<DisplayObjectContainer>(ex)) c->setMouseChildren(false);
    }
}

}  // namespace app
