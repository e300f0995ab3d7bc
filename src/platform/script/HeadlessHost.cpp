/*
 * Drives the runtime by its manual clock and draws a picture only when asked, unless redraw
 * checking is on. Frames and waits go straight to the runtime, where the hooks added here run in
 * their phases. The screen size kept here sets the view for screenshots and for the checked
 * redraw.
 */
#include "platform/script/HeadlessHost.h"

#include "platform/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/net/TransferWait.h"
#include "platform/render/DamageTracker.h"
#include "platform/render/FrameImage.h"

namespace platform {

HeadlessHost::HeadlessHost(Runtime& rt, std::function<void(int, int)> onScreen, double transferWaitMs)
    : rt_(rt), onScreen_(std::move(onScreen)) {
    // The last work before the frame's completions run.
    if (transferWaitMs > 0)
        waitHook_ = rt_.addFrameHook(FramePhase::Timers, [transferWaitMs] { TransferWait::settle(transferWaitMs); });
}

HeadlessHost::~HeadlessHost() {
    // Zero means the constructor added no hook, as with a transferWaitMs of 0 or less.
    if (waitHook_) rt_.removeFrameHook(waitHook_);
}

void HeadlessHost::frames(int n) { rt_.runFrames(n); }

void HeadlessHost::wait(double ms) { rt_.advance(ms); }

struct HeadlessHost::Redraw {
    // Kept from frame to frame: the damage is worked out against what was last drawn into this
    // image.
    DamageTracker damage;
    FrameImage image;
    void draw(const Stage& stage, const StageView& view) {
        std::vector<PixelRect> rects = damage.update(stage, view);
        image.renderDamage(stage, view, damage, rects);
    }
};

void HeadlessHost::verifyRedraw() {
    if (redraw_) return;
    redraw_ = std::make_shared<Redraw>();
    // This hook's id is not kept, so the hook can outlast the host; once redraw_ is gone the lock
    // fails and this is not touched.
    std::weak_ptr<Redraw> r = redraw_;
    rt_.addFrameHook(FramePhase::Draw, [this, r] {
        if (auto rd = r.lock()) rd->draw(rt_.stage(), StageView(w_, h_, 1024, 768));
    });
}

bool HeadlessHost::screenshot(const std::string& file) {
    FrameImage img;
    StageView view = this->view();
    // Brings the partial picture up to date with changes made since the last frame, so both
    // pictures show the same tree.
    if (redraw_) redraw_->draw(rt_.stage(), view);
    img.render(rt_.stage(), view);
    if (redraw_) {
        const FrameImage& part = redraw_->image;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (part.width() != img.width() || part.height() != img.height() ||
                    part.pixel(x, y) != img.pixel(x, y)) {
                    trace("screenshot: the partial redraw differs from a whole redraw at (" + std::to_string(x) + ", " +
                          std::to_string(y) + ") in " + file);
                    // The whole redraw is saved even when the check fails, so there is a picture
                    // to look at beside the traced point.
                    img.savePng(file);
                    return false;
                }
    }
    return img.savePng(file);
}

void HeadlessHost::screen(int width, int height) {
    // Stored before the handler is called, so a handler that asks for view() gets the new size.
    w_ = width;
    h_ = height;
    if (onScreen_)
        onScreen_(width, height);
    else
        rt_.stage().setStageSize(width, height);
}

}  // namespace platform
