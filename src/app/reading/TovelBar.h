#pragma once
// The forward-only NavTovel bar the single-screen activities share: the back button hidden, the
// next button hidden until the activity shows it, next and close wired to the activity, both
// moved to the right edge (close also to the top).
#include <string>

#include "platform/core/BoundMethod.h"
#include "platform/display/DisplayObject.h"
#include "platform/timeline/MovieClip.h"

namespace app {

class TovelBar {
public:
    struct Options {
        bool hideCtrl = true;          // the reading controls have no use here
        bool transparentNext = false;  // next starts at alpha 0 as well as hidden
    };

    // Null when the bar's class is not in the class space; the caller adds the bar to its display.
    static platform::Ref<platform::MovieClip> build(const platform::BoundMethod& onNext,
                                                    const platform::BoundMethod& onClose, Options options);
    static platform::DisplayObject* part(platform::MovieClip* nav, const std::string& name);
};

}  // namespace app
