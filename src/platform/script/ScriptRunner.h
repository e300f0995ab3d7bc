#pragma once
// Runs the steps of a script in order against a host and counts the failures. A failed step
// is reported and the run goes on. Report lines (failures, tree output, the closing count)
// go to the output function, not to the trace log, so expectations never match them.
//
//   press PATH    "mouseDown" dispatched on the object (bubbling), at its centre, even when it
//                 is hidden or takes no pointer input (as code dispatching it would)
//   release PATH  "mouseUp" the same way
//   click PATH    "mouseDown", "mouseUp", then "click"
//   move X Y      the pointer moved to a stage point (over, out and drags follow)
//   activate, deactivate  the app gains or loses focus; listeners hear it with the next
//                 frame's input, as with a real window
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

    ScriptHost& host_;
    Output out_;
    int steps_ = 0;
    int failed_ = 0;
};

}  // namespace platform
