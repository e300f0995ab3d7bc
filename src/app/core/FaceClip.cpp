/*
 * Builds a stopped clip from a library timeline, then lets derived classes pick the face by number
 * or by label.
 */
#include "app/core/FaceClip.h"

#include <cmath>
#include <cstdlib>

#include "platform/core/Trace.h"
#include "platform/movie/ClassSpace.h"

namespace app {
using namespace platform;

FaceClip::FaceClip(const std::string& className) {
    if (!ClassSpace::get().applyTimeline(*this, className)) {
        trace(className + ": library class not found");
        setClassName(className);
    }
    stop();
}

void FaceClip::showFrame(double frame) {
    // Casting NaN or infinity to int is undefined, so both are turned away here.
    if (!std::isfinite(frame)) {
        trace(className() + ": no face number");
        return;
    }
    gotoAndStop(static_cast<int>(frame));
}

void FaceClip::showFace(const std::string& labelOrNumber) {
    char* end = nullptr;
    double n = std::strtod(labelOrNumber.c_str(), &end);
    // Only text that parses to its end counts as a number: "12" is frame 12, "12a" a label.
    if (!labelOrNumber.empty() && end && *end == '\0')
        showFrame(n);
    else if (!labelOrNumber.empty())
        gotoAndStop(labelOrNumber);
    else
        trace(className() + ": no face name");
}

}  // namespace app
