#pragma once
// Writes down, in order, what reaches it as listener, frame script, timer or delayed call.
// Bound to one of its member functions the call has identity (this recorder, that function), so
// a test removes or cancels exactly what it added; each function is an identity of its own.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/display/DisplayObject.h"
#include "platform/events/Event.h"

namespace testing_support {

struct Recorder : platform::Object {
    std::vector<std::string> lines;

    // The text given when it was bound.
    void note(std::string s) { lines.push_back(std::move(s)); }
    void done() { lines.push_back("done"); }
    void step(int n) { lines.push_back("step " + std::to_string(n)); }
    // The event's type.
    void type(platform::Event& e) { lines.push_back(e.type()); }
    // "type:name" of the object listened on.
    void typeAt(platform::Event& e) {
        auto* o = dynamic_cast<platform::DisplayObject*>(e.currentTarget());
        lines.push_back(e.type() + ":" + (o ? o->name() : std::string("?")));
    }

    long count(const std::string& line) const { return std::count(lines.begin(), lines.end(), line); }
};

}  // namespace testing_support
