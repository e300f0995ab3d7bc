/*
 * Carries out parsed steps one after another through a host, which supplies the runtime, the
 * passing of time and the screen. A step's outcome is a string, empty for success and otherwise
 * the reason, and the run loop turns reasons into report lines and counts. Pointer steps take two
 * routes: one dispatches events straight on the named object, the other finds a reachable point
 * and goes through the stage's pointer input. Expectations search the trace lines held by the
 * sink.
 */
#include "platform/script/ScriptRunner.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/core/Random.h"
#include "platform/core/Today.h"
#include "platform/core/Trace.h"
#include "platform/events/MouseEvent.h"
#include "platform/script/DisplayPath.h"
#include "platform/script/ScriptHost.h"
#include "platform/script/TapPoint.h"
#include "platform/script/TreeDump.h"
#include "platform/system/NativeApplication.h"

namespace platform {
namespace {
// A drag's moves between the press and the release, one frame each.
constexpr int kDragSteps = 8;

// TEXT anywhere in the line, or at its start when TEXT begins with "^".
bool matches(const std::string& line, const std::string& text) {
    // Compares the start of the line with the text after the "^": for "^abc" the line's first 3
    // characters against "abc". A shorter line does not match.
    if (!text.empty() && text[0] == '^') return line.compare(0, text.size() - 1, text, 1) == 0;
    return line.find(text) != std::string::npos;
}

// Looks through the lines the sink holds, not just those traced since the step before, so an early
// line can meet a late expect or fail a late expect-not.
const std::string* firstMatch(const std::string& text) {
    for (const auto& l : TraceSink::lines())
        if (matches(l, text)) return &l;
    return nullptr;
}
}  // namespace

ScriptRunner::ScriptRunner(ScriptHost& host, Output out) : host_(host), out_(std::move(out)) {}

int ScriptRunner::run(const std::vector<ScriptStep>& steps) {
    for (const auto& s : steps) {
        // Asked before each step, as a step may itself close the window. The steps left are then
        // reported and counted as failed: if the second of three closes it, the end reads 3 steps,
        // 1 failed.
        if (!host_.alive()) {
            out_("script: line " + std::to_string(s.line) + ": not run: the window was closed");
            ++steps_;
            ++failed_;
            continue;
        }
        ++steps_;
        std::string why = runStep(s);
        if (!why.empty()) {
            ++failed_;
            out_("script: line " + std::to_string(s.line) + ": FAILED " + s.source + ": " + why);
        }
    }
    out_("script: " + std::to_string(steps_) + " steps, " + std::to_string(failed_) + " failed");
    // The counts are not reset at the start, so a second run on the same runner adds to them.
    return failed_;
}

std::string ScriptRunner::pointerStep(const ScriptStep& s) {
    // Held by a Ref because a listener for the first event may take the object off the stage
    // before the next is sent.
    Ref<DisplayObject> target(DisplayPath::find(host_.runtime().stage(), s.text));
    if (!target) return "nothing found at " + s.text;
    Rectangle b = target->getBounds(&host_.runtime().stage());
    // Worked out once, so the events of a click share one point even if a listener moves the
    // object between them.
    double cx = b.x + b.width / 2, cy = b.y + b.height / 2;
    auto send = [&](const char* type) {
        MouseEvent e(type, true, cx, cy);
        target->dispatchEvent(e);
    };
    if (s.kind == StepKind::Press || s.kind == StepKind::Click) send(MouseEvent::MOUSE_DOWN);
    if (s.kind == StepKind::Release || s.kind == StepKind::Click) send(MouseEvent::MOUSE_UP);
    if (s.kind == StepKind::Click) send(MouseEvent::CLICK);
    return {};
}

Rectangle ScriptRunner::screenArea() const {
    StageView v = host_.view();
    // Two opposite corners are enough, since the view only scales and shifts the stage.
    Point tl = v.toStage(0, 0), br = v.toStage(v.screenWidth(), v.screenHeight());
    return {tl.x, tl.y, br.x - tl.x, br.y - tl.y};
}

std::string ScriptRunner::fingerStep(const ScriptStep& s) {
    Stage& stage = host_.runtime().stage();
    Ref<DisplayObject> target(DisplayPath::find(stage, s.text));
    if (!target) return "nothing found at " + s.text;
    const Rectangle screen = screenArea();
    // Settled before any input is sent, so a step that fails here leaves the stage's pointer
    // untouched.
    TapPoint::Result hit = TapPoint::find(stage, *target, screen);
    if (!hit.found) return s.text + " " + hit.why;
    stage.pointerDown(hit.at.x, hit.at.y);
    Point end = hit.at;
    if (s.kind == StepKind::Drag) {
        // Keeps the end on the screen: an X of 2000 becomes 1024 if the screen's right edge is
        // there. A point was found, so the screen area is not empty and the clamp limits are in
        // order.
        end = {std::clamp(s.a, screen.x, screen.right()), std::clamp(s.b, screen.y, screen.bottom())};
        // Starts at 1 and ends on the target itself: from x 100 to 180 the moves go to 110, 120
        // and so on up to 180. A window closed on the way ends the moves early.
        for (int i = 1; i <= kDragSteps && host_.alive(); ++i) {
            double f = double(i) / kDragSteps;
            stage.pointerMove(hit.at.x + (end.x - hit.at.x) * f, hit.at.y + (end.y - hit.at.y) * f);
            host_.frames(1);
        }
    }
    // Sent even when the drag was cut short, so the press does not stay down. For a tap it follows
    // at once, with no frame between.
    stage.pointerUp(end.x, end.y);
    return {};
}

std::string ScriptRunner::runStep(const ScriptStep& s) {
    Runtime& rt = host_.runtime();
    switch (s.kind) {
        case StepKind::Broken:
            return "expected " + s.expected;
        case StepKind::Frames:
            host_.frames(int(s.a));
            return {};
        case StepKind::Wait:
            host_.wait(s.a);
            return {};
        case StepKind::Press:
        case StepKind::Release:
        case StepKind::Click:
            return pointerStep(s);
        case StepKind::Tap:
        case StepKind::Drag:
            return fingerStep(s);
        case StepKind::Move:
            // Taken as given, unlike a drag's end, so the point may lie off the screen.
            rt.stage().pointerMove(s.a, s.b);
            return {};
        case StepKind::Expect:
            return firstMatch(s.text) ? std::string() : "no trace line contains \"" + s.text + "\"";
        case StepKind::ExpectNot:
            if (const std::string* l = firstMatch(s.text)) return "a trace line contains it: " + *l;
            return {};
        case StepKind::Screenshot:
            return host_.screenshot(s.text) ? std::string() : "cannot write " + s.text;
        case StepKind::Tree:
            for (const auto& l : TreeDump::lines(rt.stage())) out_(l);
            return {};
        case StepKind::Screen:
            host_.screen(int(s.a), int(s.b));
            return {};
        case StepKind::Today: {
            // Starts from the current date so that the year stays as it was.
            Date d = Today::now();
            d.month = int(s.a);
            d.day = int(s.b);
            Today::set(d);
            return {};
        }
        case StepKind::Seed:
            // The parser let through only whole numbers from 0 up, so the conversion loses
            // nothing.
            Random::seed(static_cast<std::uint64_t>(s.a));
            return {};
        case StepKind::Activate:
        case StepKind::Deactivate:
            NativeApplication::injectFocus(s.kind == StepKind::Activate);
            return {};
    }
    return {};
}

}  // namespace platform
