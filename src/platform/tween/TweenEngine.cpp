/*
 * Drives the running animations from one flat list, giving each item the current seconds or frames
 * time. Items that have a parent are passed over here, because their timeline renders them in its
 * own time. Bulk operations such as killing or overwriting go through one recursive walk that also
 * reaches tweens nested in timelines. Callbacks may change the list in the middle of an update, so
 * removals then only empty a slot and a sweep at the end closes the gaps.
 */
#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <limits>

#include "platform/core/BoundMethod.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTimeline.h"

namespace platform {

TweenEngine::TweenEngine(std::function<double()> nowSeconds, std::function<double()> nowFrames)
    : seconds_(std::move(nowSeconds)), frames_(std::move(nowFrames)) {}

void TweenEngine::add(const Ref<Animation>& a) {
    if (!a) return;
    if (std::find(items_.begin(), items_.end(), a) != items_.end()) return;
    items_.push_back(a);
}

// Erasing during an update would shift later items under the running index, and one of them would
// miss its turn.
void TweenEngine::remove(Animation* a) {
    auto it = std::find(items_.begin(), items_.end(), a);
    if (it == items_.end()) return;
    if (updating_)
        it->reset();  // the update loop drops empty slots
    else
        items_.erase(it);
}

void TweenEngine::update() {
    if (updating_) return;
    updating_ = true;
    // Both clocks are read once, so every item in this pass sees the same moment.
    const double secs = seconds_(), frames = frames_();
    const std::size_t n = items_.size();  // items made by callbacks start next frame
    for (std::size_t i = 0; i < n && i < items_.size(); ++i) {
        // This reference of its own keeps the item alive when its callback empties the slot or
        // makes the list reallocate.
        Ref<Animation> a = items_[i];
        if (!a || a->parent_) continue;
        a->update(a->useFrames() ? frames : secs);
    }
    updating_ = false;
    items_.erase(std::remove_if(items_.begin(), items_.end(),
                                [](const Ref<Animation>& a) { return !a || !a->active() || a->parent_; }),
                 items_.end());
}

double TweenEngine::nextChangeAt() const {
    double at = std::numeric_limits<double>::infinity();
    for (const auto& a : items_) {
        if (!a || a->parent_ || !a->active() || a->paused()) continue;
        // A frame count cannot be turned into a clock time, so one running frame-based item
        // settles the answer. Otherwise the earliest time wins: items reporting 12.5 and 14 give
        // 12.5.
        if (a->useFrames()) return -std::numeric_limits<double>::infinity();
        at = std::min(at, a->nextChangeAt());
    }
    return at;
}

void TweenEngine::killAll() {
    auto all = std::move(items_);
    items_.clear();
    for (auto& a : all)
        if (a) a->kill();
}

void TweenEngine::forEachTween(const std::function<void(Tween&)>& fn) const {
    std::function<void(const std::vector<Ref<Animation>>&)> walk = [&](const std::vector<Ref<Animation>>& list) {
        // Walks a copy, since fn may kill tweens or otherwise change the list being visited. A
        // killed timeline is skipped along with its children.
        auto copy = list;
        for (auto& a : copy) {
            if (!a || a->killed()) continue;
            if (auto* t = dynamic_cast<Tween*>(a.get()))
                fn(*t);
            else if (auto* tl = dynamic_cast<TweenTimeline*>(a.get()))
                walk(tl->children());
        }
    };
    walk(items_);
}

void TweenEngine::killTweensOf(const DisplayObject* target) {
    if (!target) return;
    forEachTween([&](Tween& t) {
        if (!t.isDelayedCall() && t.target() == target) t.kill();
    });
}

void TweenEngine::killDelayedCallsTo(const BoundMethod& fn) {
    forEachTween([&](Tween& t) {
        if (t.isDelayedCall() && t.callback() == fn) t.kill();
    });
}

std::vector<Ref<Tween>> TweenEngine::tweensOf(const DisplayObject* target) const {
    std::vector<Ref<Tween>> out;
    if (!target) return out;
    forEachTween([&](Tween& t) {
        if (!t.isDelayedCall() && t.active() && t.target() == target) out.emplace_back(&t);
    });
    return out;
}

// Tweens that have not started keep their properties. For example, a newer tween of X and Alpha
// (17) meets a running one of X and Y (3): 17 & 3 is 1, so the older is told to drop 17 and goes
// on with Y.
void TweenEngine::overwrite(Tween& newer) {
    DisplayObject* target = newer.target();
    if (!target) return;
    const std::uint32_t props = newer.props();
    forEachTween([&](Tween& t) {
        if (&t != &newer && t.active() && t.target() == target && t.startedRunning() && (t.props() & props))
            t.dropProps(props);
    });
}

}  // namespace platform
