#pragma once
// A container with a timeline: frames from 1, labels, a playhead, children placed per
// frame span, frame actions and code-added frame scripts, sounds tied to the playhead.
//
// Timing: a playing clip on the stage steps one frame in the frame driver's playhead
// phase (wrapping from the last frame to 1); the actions of frames entered that way
// run in the actions phase. A seek by code (gotoAndStop, gotoAndPlay, nextFrame,
// prevFrame) is synchronous: when it returns, the new frame's children exist and the
// frame's actions and scripts have run. A new clip plays by default; its frame-1
// actions run in the next actions phase, and it shows frame 1 for that whole frame
// (it first steps in the frame after): runFrames(n) right after making a clip leaves it
// on frame ((n - 1) mod totalFrames) + 1. A clip whose frame 1 has had its actions phase
// already (made a frame or more before it goes on the stage) steps in its first frame there.
//
// The timeline only ever adds, updates or removes the instances it placed itself;
// children added by code are never touched.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/BoundMethod.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/Timeline.h"

namespace platform {

class Stage;

class MovieClip : public Sprite {
public:
    MovieClip();  // one empty frame
    explicit MovieClip(std::shared_ptr<const Timeline> timeline);
    ~MovieClip() override;
    const char* kind() const override { return "MovieClip"; }
    MovieClip* asMovieClip() override { return this; }

    // Replaces the timeline (a class-linked symbol gets its timeline after construction).
    // Resets the playhead to frame 1, places frame 1's children now, playing.
    void setTimeline(std::shared_ptr<const Timeline> timeline);
    const std::shared_ptr<const Timeline>& timeline() const { return timeline_; }

    int currentFrame() const { return current_; }
    int totalFrames() const;
    int framesLoaded() const { return totalFrames(); }
    bool isPlaying() const { return playing_; }
    // The label of the current frame, else the last label before it; "" when none.
    std::string currentLabel() const;
    // The label of exactly the current frame; "" when it has none.
    std::string currentFrameLabel() const;
    // Every label, in frame order.
    std::vector<FrameLabel> currentLabels() const;
    // The frame of a label; 0 when there is no such label.
    int frameOfLabel(const std::string& label) const;

    void play();
    void stop();
    // Numbers out of range clamp to [1, totalFrames]; an unknown label is a trace line
    // and the playhead does not move (nor does the play state change).
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    // Step one frame and stop; clamped at the ends (no wrap).
    void nextFrame();
    void prevFrame();

    // A script run each time `frame` is entered (also by a seek), after the frame's
    // authored actions. One per frame: adding replaces; an empty BoundMethod removes.
    void addFrameScript(int frame, const BoundMethod& script);
    void removeFrameScript(int frame);
    bool hasFrameScript(int frame) const;

    // The child this clip's timeline placed under an instance name (nullptr if none).
    DisplayObject* timelineChild(const std::string& name) const;
    bool isTimelineChild(const DisplayObject* child) const;

    // Whole-tree walks: every clip in the subtree (this one included).
    static void stopAll(DisplayObjectContainer& root);
    static void gotoAndStopAll(DisplayObjectContainer& root, int frame);
    static void playAll(DisplayObjectContainer& root);

    // The frame driver's phases (Runtime calls these).
    static void advancePlayheads(Stage& stage);
    static void runPendingFrameActions();
    // Whether the next frame moves a playhead under root or runs frame actions.
    static bool framesHaveWork(const DisplayObjectContainer& root);

private:
    struct Live {  // one placement's current instance
        WeakRef<DisplayObject> object;
        const DisplayObject* raw = nullptr;  // the key in flatOf_ (compare only)
        int key = -1;                        // index of the key last applied
    };
    struct SoundState {
        bool active = false;
    };

    void clearTimelineChildren();
    int keyIndexFor(const Placement& p, int frame) const;
    void applyKey(DisplayObject& o, const PlacementKey& k) const;
    void enterFrame(int frame, bool fromPlayhead);
    void seek(int frame, bool thenPlay);
    bool resolveLabel(const std::string& label, const char* op, int& frame) const;
    void updateChildren(int from, int to);
    void updateSounds(int from, int to, bool entering);
    void stopAllSounds();
    void runFrameActions();
    void place(std::size_t layer, std::size_t index, std::size_t flat);
    int insertIndexFor(std::size_t flat);
    void setLive(std::size_t flat, DisplayObject* object, int key);
    void clearLive(std::size_t flat);
    // The flat index of a live placement's object; npos when the object is not one.
    std::size_t flatIndexOf(const DisplayObject* object) const;
    int clampFrame(int f) const;
    void stepPlayhead();
    void notePending();
    void unpend();
    static bool stepTree(DisplayObjectContainer& c, unsigned long version);
    static bool anyStepping(const DisplayObjectContainer& c);
    bool waitingForActions() const;

    std::shared_ptr<const Timeline> timeline_;
    int current_ = 1;
    bool playing_ = true;
    bool actionsPending_ = false;
    std::size_t pendingIndex_ = 0;  // place in the pending list while actionsPending_
    unsigned long enteredAt_ = 0;   // the actions phase count when the playhead last entered a frame
    int seekDepth_ = 0;
    unsigned long seekSerial_ = 0;  // bumps on every frame entry; detects seeks inside actions
    std::vector<Live> live_;        // by flat placement index (layer order, then list order)
    std::unordered_map<const DisplayObject*, std::size_t> flatOf_;  // live object -> flat index
    std::size_t liveEnd_ = 0;                                       // no live entry at or above this flat index
    std::vector<SoundState> sounds_;                                // by index in timeline()->sounds
    std::map<int, BoundMethod> scripts_;
    std::vector<std::pair<std::size_t, std::size_t>> flat_;  // flat index -> (layer, placement)
};

}  // namespace platform
