#pragma once
// A sequence of tweens and calls on one time line. Made playing; append places an item
// at the current end, insert at a given time (seconds). A tween handed in leaves the
// runtime's own schedule and runs in this timeline's time instead. stop() pauses,
// play() resumes (from the start when it had completed), clear() removes everything
// so nothing more runs. Timelines are killed by Tween::killAll.
//
//   auto tl = TweenTimeline::create();
//   tl->append(Tween::to(next, 0.3, {.scale = 1.2, .ease = Ease::linear()}))
//     .append(Tween::to(next, 0.3, {.scale = 1}))
//     .appendCall(bind(this, &Game::pulseDone), 0.2);
#include <vector>

#include "platform/core/BoundMethod.h"
#include "platform/tween/Animation.h"
#include "platform/tween/Tween.h"

namespace platform {

struct TimelineVars {
    int repeat = 0;       // extra cycles; -1 forever
    double delay = 0;     // seconds before it starts
    bool paused = false;  // made stopped; play() starts it
    BoundMethod onComplete{};
};

class TweenTimeline : public Animation {
public:
    static Ref<TweenTimeline> create(const TimelineVars& vars = {});

    TweenTimeline& append(const Ref<Tween>& tween, double offset = 0);
    TweenTimeline& appendCall(const BoundMethod& fn, double offset = 0);
    TweenTimeline& insert(const Ref<Tween>& tween, double atTime);
    TweenTimeline& insertCall(const BoundMethod& fn, double atTime);
    // Several tweens side by side at the current end, each `stagger` after the one before.
    TweenTimeline& appendMultiple(const std::vector<Ref<Tween>>& tweens, double offset = 0, double stagger = 0);

    void play();
    void stop();
    void restart();
    void clear();
    void kill() override;
    bool playing() const { return !paused() && active(); }

    double duration() const;  // one cycle: the end of its last item
    double time() const { return time_; }
    std::size_t size() const { return children_.size(); }
    const std::vector<Ref<Animation>>& children() const { return children_; }

    double totalDuration() const override;
    bool renderAt(double localTime) override;
    void rewind() override;

    TweenTimeline() = default;  // made by create()

private:
    void adopt(const Ref<Animation>& a, double at);
    void renderChildren(double t);
    std::vector<Ref<Animation>> children_;
    TimelineVars vars_;
    double delay_ = 0;
    double time_ = 0;
    int cycle_ = 0;
    bool begun_ = false;
};

}  // namespace platform
