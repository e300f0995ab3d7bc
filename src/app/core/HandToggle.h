#pragma once
// The pointing-hand hint: after a delay in frames it fades in beside target A and pokes toward
// it without end; with a target B it pokes three times, glides to 30 px above B, pokes three
// times there while fading, and starts again (the drag hint). Add it at the stage's origin,
// unscaled; positions are taken in stage coordinates when init runs.
#include <string>

#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"

namespace app {

class HandToggle : public platform::Sprite {
public:
    HandToggle();
    ~HandToggle() override;

    // A missing or removed target A is a trace line and the hand stays hidden and idle.
    void init(platform::DisplayObject* a, platform::DisplayObject* b, const std::string& direction, int delay,
              double offset, bool turning = true, double scale = 1);
    // Stops every per-frame handler of the hand.
    void destroy();

    // The rotated, poking part (holds the Hand clip).
    platform::Sprite& hand() { return *inner_; }
    platform::MovieClip& handClip() { return *clip_; }
    platform::Point startPosition() const { return start_; }

    void onDelay(platform::Event& e);
    void onPoke(platform::Event& e);
    void onDragPoke(platform::Event& e);
    void onGlide(platform::Event& e);
    void onGoalPoke(platform::Event& e);

private:
    void watch(void (HandToggle::*fn)(platform::Event&));
    void unwatch();
    // One tick of a poke on x or y toward the negative side (or positive for sign +1);
    // true when the poke has just finished.
    bool pokeStep(bool onY, double sign);
    void startDrag();

    platform::Ref<platform::Sprite> inner_;
    platform::Ref<platform::MovieClip> clip_;
    std::string direction_;
    double baseRotation_ = 0;
    int delay_ = 0;
    double offset_ = 0;
    bool turning_ = true;
    bool hasB_ = false;
    platform::Point start_, goal_;
    int count_ = 0;
    int pokes_ = 0;
    double poke_ = 0;       // how far out, 0..24
    bool moveBack_ = true;  // the start of a poke: moving out comes first
    void (HandToggle::*current_)(platform::Event&) = nullptr;
};

}  // namespace app
