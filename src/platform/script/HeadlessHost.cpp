#include "platform/script/HeadlessHost.h"

#include "platform/Runtime.h"
#include "platform/render/FrameImage.h"

namespace platform {

HeadlessHost::HeadlessHost(Runtime& rt, std::function<void(int, int)> onScreen)
    : rt_(rt), onScreen_(std::move(onScreen)) {}

void HeadlessHost::frames(int n) { rt_.runFrames(n); }

void HeadlessHost::wait(double ms) { rt_.advance(ms); }

bool HeadlessHost::screenshot(const std::string& file) {
    FrameImage img;
    img.render(rt_.stage(), StageView(w_, h_, 1024, 768));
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
