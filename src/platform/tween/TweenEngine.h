#pragma once
// The runtime's running tweens, delayed calls and timelines, in order of creation.
// Seconds-based items follow the runtime clock, frame-based ones its frame count.
#include <functional>
#include <vector>

#include "platform/tween/Animation.h"

namespace platform {

class Tween;
class DisplayObject;
class BoundMethod;

class TweenEngine {
public:
    TweenEngine(std::function<double()> nowSeconds, std::function<double()> nowFrames);

    double now(bool useFrames) const { return useFrames ? frames_() : seconds_(); }
    void add(const Ref<Animation>& a);
    void remove(Animation* a);
    // Renders everything at the current time (the frame's timer phase).
    void update();
    void killAll();
    void killTweensOf(const DisplayObject* target);
    void killDelayedCallsTo(const BoundMethod& fn);
    std::vector<Ref<Tween>> tweensOf(const DisplayObject* target) const;
    // Newer tweens take their properties from older ones of the same target.
    void overwrite(Tween& newer);
    std::size_t size() const { return items_.size(); }
    // The clock time (seconds) before which an update changes nothing; -infinity when the next
    // frame's may (a tween running, or anything counted in frames), +infinity when none waits.
    double nextChangeAt() const;

    // Every tween in the engine, nested ones included.
    void forEachTween(const std::function<void(Tween&)>& fn) const;

private:
    std::function<double()> seconds_, frames_;
    std::vector<Ref<Animation>> items_;
    bool updating_ = false;
};

}  // namespace platform
