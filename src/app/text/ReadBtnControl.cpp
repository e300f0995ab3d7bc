/*
 * Makes the clip for a read button's face and links the face back to its button.
 */
#include "app/text/ReadBtnControl.h"

#include "app/text/ReadBtn.h"
#include "platform/core/Trace.h"
#include "platform/movie/ClassSpace.h"
#include "platform/timeline/MovieClip.h"

namespace app {

// The button owns the face, so the link back is weak; two strong references would keep both alive.
ReadBtn* ReadBtnControl::readBtn() const { return rb_.get(); }

ReadBtnControl::ReadBtnControl(ReadBtn& rb, const std::string& className,
                               const std::function<platform::Ref<platform::MovieClip>()>& fallback)
    : rb_(&rb) {
    // The clip is used unchecked below, so fallback must return one.
    mc_ = platform::ClassSpace::get().createClip(className);
    if (!mc_) {
        platform::trace(className + ": library class not found");
        mc_ = fallback();
    }
    mc_->stop();
    // The clip takes the press itself; its parts never do.
    mc_->setMouseChildren(false);
}

ReadBtnControl::~ReadBtnControl() = default;

}  // namespace app
