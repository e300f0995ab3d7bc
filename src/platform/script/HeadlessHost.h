#pragma once
// Runs a script with no window: the runtime's manual clock, every frame at once, screenshots
// drawn on demand at the screen size the app sees.
#include <functional>

#include "platform/script/ScriptHost.h"

namespace platform {

class HeadlessHost : public ScriptHost {
public:
    // The runtime must be on the manual clock. onScreen is told every screen change; without it
    // the stage takes the size.
    explicit HeadlessHost(Runtime& rt, std::function<void(int, int)> onScreen = {});

    Runtime& runtime() override { return rt_; }
    void frames(int n) override;
    void wait(double ms) override;
    bool screenshot(const std::string& file) override;
    void screen(int width, int height) override;
    int screenWidth() const { return w_; }
    int screenHeight() const { return h_; }

private:
    Runtime& rt_;
    std::function<void(int, int)> onScreen_;
    int w_ = 1024, h_ = 768;
};

}  // namespace platform
