#include "app/shell/PrivacyPolicy.h"

namespace app {

// Between the two marker clips of the frame, below its bar.
platform::Rectangle PrivacyPolicy::viewPortRect() const {
    platform::Rectangle r{0, 70, 0, 698};
    if (!frame()) return r;
    platform::DisplayObject* left = frame()->getChildByName("rectL");
    platform::DisplayObject* right = frame()->getChildByName("rectR");
    if (!left || !right) return r;
    r.x = left->x();
    r.width = right->x() - left->x();
    return r;
}

}  // namespace app
