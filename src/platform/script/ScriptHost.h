#pragma once
// What a script runs against: the headless driver (manual clock, frames at once) or the
// window (real time). Every call happens on the event thread.
#include <string>

#include "platform/render/StageView.h"

namespace platform {

class Runtime;

class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual Runtime& runtime() = 0;
    // Let n frames pass.
    virtual void frames(int n) = 0;
    // Let ms milliseconds pass (frames due on the way run).
    virtual void wait(double ms) = 0;
    // The screen as it shows now, as a PNG; false (with a trace line) when it cannot be written.
    virtual bool screenshot(const std::string& file) = 0;
    // The screen size the app sees.
    virtual void screen(int width, int height) = 0;
    // How the stage sits on the screen now (what a finger can reach).
    virtual StageView view() const = 0;
    // False when the run cannot go on (the window was closed).
    virtual bool alive() const { return true; }
};

}  // namespace platform
