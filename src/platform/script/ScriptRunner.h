#pragma once
// Runs the steps of a script in order against a host and counts the failures. A failed step
// is reported and the run goes on. Report lines (failures, tree output, the closing count)
// go to the output function, not to the trace log, so expectations never match them.
//
//   tap PATH      a pointer down and up at a point of the object on the screen, through the
//                 stage's own pointer targeting, as the window's input goes; the step fails,
//                 naming what would take the press, when it would not reach the object or
//                 something inside it (covered, hidden, taking no pointer input, off the screen)
//   drag PATH X Y a pointer down on the object as for tap, then moves in steps, one frame
//                 each, to the stage point X Y (kept on the screen), and up there
//   press PATH    "mouseDown" dispatched on the object (bubbling), at its centre, even when it
//                 is hidden or takes no pointer input (as code dispatching it would)
//   release PATH  "mouseUp" the same way
//   click PATH    "mouseDown", "mouseUp", then "click"
//   move X Y      the pointer moved to a stage point (over, out and drags follow)
//   expect TEXT, expect-not TEXT  a trace line holds TEXT (at its start when TEXT begins with "^")
//   activate, deactivate  the app gains or loses focus; listeners hear it with the next
//                 frame's input, as with a real window
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/script/ScriptStep.h"

namespace platform {

class ScriptHost;

class ScriptRunner {
public:
    using Output = std::function<void(std::string_view)>;
    ScriptRunner(ScriptHost& host, Output out);

    // Runs every step; returns the number that failed. Ends with "script: N steps, N failed".
    int run(const std::vector<ScriptStep>& steps);
    int steps() const { return steps_; }
    int failed() const { return failed_; }

private:
    // Empty when the step passed, else why it failed.
    std::string runStep(const ScriptStep& s);
    std::string pointerStep(const ScriptStep& s);
    std::string fingerStep(const ScriptStep& s);
    // The part of the stage the screen shows, in stage coordinates.
    Rectangle screenArea() const;

    ScriptHost& host_;
    Output out_;
    int steps_ = 0;
    int failed_ = 0;
};

}  // namespace platform
