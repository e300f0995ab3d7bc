#pragma once
// Runs a script in the window, in real time, for demonstrations: frames and waits let the
// window go on showing and taking input until they have passed.
#include "platform/script/ScriptHost.h"

namespace platform {
class Window;
}

class WindowScriptHost : public platform::ScriptHost {
public:
    WindowScriptHost(platform::Runtime& rt, platform::Window& window);
    platform::Runtime& runtime() override { return rt_; }
    void frames(int n) override;
    void wait(double ms) override;
    bool screenshot(const std::string& file) override;
    void screen(int width, int height) override;
    platform::StageView view() const override;
    bool alive() const override;

private:
    platform::Runtime& rt_;
    platform::Window& window_;
};
