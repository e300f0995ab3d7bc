/*
 * Builds a navigation bar from a library clip and tolerates absent children: each part is looked
 * up by name and skipped when null. Next and close get their press handlers here, but the bar is
 * returned without a parent and next stays invisible until the caller shows it.
 */
#include "app/reading/TovelBar.h"

#include "app/core/AppClassSpace.h"
#include "app/core/AppFuncs.h"
#include "app/core/EventHandler.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/MouseEvent.h"

namespace app {
using namespace platform;

namespace {
void wire(DisplayObject& button, const BoundMethod& onDown) {
    // With its children deaf to the mouse, a press lands on the button itself, not on an inner
    // clip.
    if (auto* c = button.asContainer()) c->setMouseChildren(false);
    EventHandler::addEvent(&button, MouseEvent::MOUSE_DOWN, onDown);
}
}  // namespace

Ref<MovieClip> TovelBar::build(const BoundMethod& onNext, const BoundMethod& onClose, Options options) {
    Ref<MovieClip> nav = AppClassSpace::createClip("NavTovel");
    if (!nav) return nav;
    if (options.hideCtrl)
        if (auto* c = part(nav.get(), "ctrl_mc")) c->setVisible(false);
    if (auto* b = part(nav.get(), "back_btn")) b->setVisible(false);
    if (auto* n = part(nav.get(), "next_btn")) {
        n->setVisible(false);
        if (options.transparentNext) n->setAlpha(0);
        wire(*n, onNext);
        AppFuncs::shiftObjX(*n, "right", 0);
    }
    if (auto* c = part(nav.get(), "close_btn")) {
        wire(*c, onClose);
        AppFuncs::shiftObjX(*c, "right", 20);
        AppFuncs::shiftObjY(*c);
    }
    return nav;
}

DisplayObject* TovelBar::part(MovieClip* nav, const std::string& name) {
    return nav ? nav->getChildByName(name) : nullptr;
}

}  // namespace app
