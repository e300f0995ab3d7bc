#pragma once
// Help hints: a sparkle burst or a glowing orb on the target and the pointing hand beside it.
// Make one, add it at the stage's origin (positions are taken in stage coordinates), and call
// clearSparkles() on the next press; a burst or orb also clears itself after 60 s.
// A generator holds at most one of each kind: adding another replaces the field without
// removing the old one, so callers clear before they add again.
#include <cstdint>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"

namespace app {

class HandToggle;
class Sparkles;

class SparkleGenerator : public platform::Sprite {
public:
    SparkleGenerator();
    ~SparkleGenerator() override;

    platform::Ref<Sparkles> spk;
    platform::Ref<HandToggle> ht;  // callers scale it after creating it
    platform::Ref<platform::MovieClip> spkOrb;

    void addSparkles(platform::DisplayObject* target, double scale, std::uint32_t colour, double radius, int look);
    void handToggle(platform::DisplayObject* a, platform::DisplayObject* b, const std::string& direction, int delay,
                    double offset);
    void addSparklesOrb(platform::DisplayObject* target, double scale = 1);
    void clearSparkles();
    void clearHandToggle();

protected:
    // A hand with every argument given; no auto-clear.
    void makeHand(platform::DisplayObject* a, platform::DisplayObject* b, const std::string& direction, int delay,
                  double offset, bool turning, double scale);
    // Null when the target is missing or was removed (with a trace line).
    static bool usable(const platform::DisplayObject* target, const char* op);
};

}  // namespace app
