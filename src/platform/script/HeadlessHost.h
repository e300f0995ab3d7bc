#pragma once
// Runs a script with no window: the runtime's manual clock, every frame at once, screenshots
// drawn on demand at the screen size the app sees. A frame waits (in real time, before its
// completions run) for the transfers this machine serves that are under way, so a transfer that
// started in one frame has finished by the next, as a person at the screen would see it on a
// fast machine; one taking longer than transferWaitMs is left to its own timeouts.
#include <functional>
#include <memory>

#include "platform/script/ScriptHost.h"

namespace platform {

class HeadlessHost : public ScriptHost {
public:
    // The runtime must be on the manual clock. onScreen is told every screen change; without it
    // the stage takes the size.
    static constexpr double kTransferWaitMs = 10000;

    explicit HeadlessHost(Runtime& rt, std::function<void(int, int)> onScreen = {},
                          double transferWaitMs = kTransferWaitMs);
    ~HeadlessHost() override;
    HeadlessHost(const HeadlessHost&) = delete;
    HeadlessHost& operator=(const HeadlessHost&) = delete;

    Runtime& runtime() override { return rt_; }
    void frames(int n) override;
    void wait(double ms) override;
    bool screenshot(const std::string& file) override;
    void screen(int width, int height) override;
    StageView view() const override { return StageView(w_, h_, 1024, 768); }
    // Draws every frame with partial redraw, as the window does, and makes each screenshot
    // fail unless that picture equals a whole redraw of the same tree.
    void verifyRedraw();
    int screenWidth() const { return w_; }
    int screenHeight() const { return h_; }

private:
    Runtime& rt_;
    std::function<void(int, int)> onScreen_;
    int w_ = 1024, h_ = 768;
    int waitHook_ = 0;
    struct Redraw;
    std::shared_ptr<Redraw> redraw_;
};

}  // namespace platform
