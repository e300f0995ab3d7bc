#pragma once
// What tweens and timelines of tweens share: a place in a parent's time (the runtime,
// or a TweenTimeline), a length, and rendering at a local time. Values are a pure
// function of the local time, so a timeline may render its children at any time.
#include "platform/core/Object.h"

namespace platform {

class TweenTimeline;

class Animation : public Object {
public:
    // Stops it for good without completing it: no callback runs afterwards.
    virtual void kill();
    bool killed() const { return killed_; }
    // Still scheduled: not killed and not completed.
    bool active() const { return !killed_ && !completed_; }
    bool completed() const { return completed_; }

    // Pauses and resumes in its parent's time.
    void pause();
    void resume();
    bool paused() const { return paused_; }

    bool useFrames() const { return useFrames_; }
    // Start in the parent's time (seconds, or frames); its delay counts from there.
    double startTime() const { return startTime_; }
    // Length including delay and repeats; < 0: forever.
    virtual double totalDuration() const = 0;
    TweenTimeline* timelineParent() const { return parent_; }

    // The engine and timelines drive this: render at a local time (from startTime).
    // Returns false once it has completed or died.
    virtual bool renderAt(double localTime) = 0;
    // Forget the last rendered time, so a timeline that goes back can play it again.
    virtual void rewind();
    // Advance from the parent's clock: parentTime is the parent's current time.
    bool update(double parentTime);
    // The parent time before which rendering it changes nothing; -infinity when every frame
    // may, +infinity when no time will (ended or paused).
    virtual double nextChangeAt() const;

protected:
    Animation() = default;
    bool killed_ = false;
    bool completed_ = false;
    bool paused_ = false;
    bool useFrames_ = false;
    double startTime_ = 0;
    double pausedAt_ = 0;        // local time when paused
    double lastParentTime_ = 0;  // for resume
    TweenTimeline* parent_ = nullptr;

private:
    friend class TweenTimeline;
    friend class TweenEngine;
};

}  // namespace platform
