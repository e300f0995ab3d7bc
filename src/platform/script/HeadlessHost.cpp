#include "platform/script/HeadlessHost.h"

#include "platform/Runtime.h"
#include "platform/net/TransferWait.h"
#include "platform/render/FrameImage.h"

namespace platform {

HeadlessHost::HeadlessHost(Runtime& rt, std::function<void(int, int)> onScreen, double transferWaitMs)
    : rt_(rt), onScreen_(std::move(onScreen)) {
    // The last work before the frame's completions run.
    if (transferWaitMs > 0)
        waitHook_ = rt_.addFrameHook(FramePhase::Timers, [transferWaitMs] { TransferWait::settle(transferWaitMs); });
}

HeadlessHost::~HeadlessHost() {
    if (waitHook_) rt_.removeFrameHook(waitHook_);
}

void HeadlessHost::frames(int n) { rt_.runFrames(n); }

void HeadlessHost::wait(double ms) { rt_.advance(ms); }

bool HeadlessHost::screenshot(const std::string& file) {
    FrameImage img;
    img.render(rt_.stage(), view());
    return img.savePng(file);
}

void HeadlessHost::screen(int width, int height) {
    w_ = width;
    h_ = height;
    if (onScreen_)
        onScreen_(width, height);
    else
        rt_.stage().setStageSize(width, height);
}

}  // namespace platform
