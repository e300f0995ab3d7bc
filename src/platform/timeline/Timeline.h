#pragma once
// The authored content of a clip's timeline, as data. The movie loader fills it from
// a movie file; a MovieClip plays it. One Timeline is shared by every instance of a
// symbol (hold it as std::shared_ptr<const Timeline>), so nothing here is per instance.
//
// Frames are numbered from 1. Layers are listed bottom first; inside a layer,
// placements are listed in frame order and their spans do not overlap.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Filters.h"

namespace platform {

class DisplayObject;
class MovieClip;
class TimelineSoundHook;

struct FrameLabel {
    std::string name{};
    int frame = 1;
    friend bool operator==(const FrameLabel&, const FrameLabel&) = default;
};

// The state a placement takes from a keyframe on. Fields left empty keep what the
// instance has (its own default on creation).
struct PlacementKey {
    int frame = 1;
    std::optional<double> x{}, y{}, scaleX{}, scaleY{}, rotation{}, alpha{};
    std::optional<bool> visible{};
    std::optional<ColorTransform> colorTransform{};
    std::optional<FilterList> filters{};
};

// One instance on the timeline: made fresh when the playhead enters its span, kept
// (same object) while the playhead stays inside, removed when it leaves.
struct Placement {
    int startFrame = 1;
    int endFrame = 1;                               // inclusive
    std::string name{};                             // the instance name; may be empty
    std::function<Ref<DisplayObject>()> factory{};  // makes the child; null result = nothing placed
    std::vector<PlacementKey> keys{};               // by frame; the first applies from startFrame
};

struct Layer {
    std::string name{};
    std::vector<Placement> placements{};
};

// What a frame does when the playhead enters it, in the order listed.
struct FrameAction {
    enum class Kind { Stop, Play, GotoAndStop, GotoAndPlay, Script };
    Kind kind = Kind::Stop;
    int frame = 0;                             // Goto*: the target frame when label is empty
    std::string label{};                       // Goto*: the target label
    std::function<void(MovieClip&)> script{};  // Script: code the symbol carries

    static FrameAction stop() { return {Kind::Stop, 0, {}, {}}; }
    static FrameAction play() { return {Kind::Play, 0, {}, {}}; }
    static FrameAction gotoAndStop(int f) { return {Kind::GotoAndStop, f, {}, {}}; }
    static FrameAction gotoAndStop(std::string l) { return {Kind::GotoAndStop, 0, std::move(l), {}}; }
    static FrameAction gotoAndPlay(int f) { return {Kind::GotoAndPlay, f, {}, {}}; }
    static FrameAction gotoAndPlay(std::string l) { return {Kind::GotoAndPlay, 0, std::move(l), {}}; }
    static FrameAction run(std::function<void(MovieClip&)> s) { return {Kind::Script, 0, {}, std::move(s)}; }
};

struct FrameActions {
    int frame = 1;
    std::vector<FrameAction> actions{};
};

// A sound tied to the playhead over [startFrame, endFrame].
struct TimelineSound {
    std::string name{};  // the sound's library name, for trace lines
    int startFrame = 1;
    int endFrame = 1;  // inclusive
    std::shared_ptr<TimelineSoundHook> hook{};
};

struct Timeline {
    int totalFrames = 1;
    std::vector<FrameLabel> labels{};     // any order; the first of a name wins
    std::vector<Layer> layers{};          // bottom first
    std::vector<FrameActions> actions{};  // any order; several entries per frame run in order
    std::vector<TimelineSound> sounds{};

    // Helpers for building one by hand (tests, code-made clips).
    Timeline& frames(int n) {
        totalFrames = n;
        return *this;
    }
    Timeline& label(std::string name, int frame) {
        labels.push_back({std::move(name), frame});
        return *this;
    }
    Timeline& action(int frame, FrameAction a) {
        actions.push_back({frame, {std::move(a)}});
        return *this;
    }
    Timeline& place(std::size_t layer, Placement p) {
        if (layers.size() <= layer) layers.resize(layer + 1);
        layers[layer].placements.push_back(std::move(p));
        return *this;
    }
    Timeline& sound(TimelineSound s) {
        sounds.push_back(std::move(s));
        return *this;
    }
};

}  // namespace platform
