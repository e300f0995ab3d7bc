#pragma once
// The app's one loading animation (the library clip GlimLoader, bare or on a plate) and three
// players that run a clip and call back at its end: at a frame, after a number of frames, or
// at a frame label containing "stop". `exitFlag` ends a running player without its callback;
// the first player that sees it on a tick consumes it. Class-level only.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/BoundMethod.h"
#include "platform/core/Object.h"

namespace platform {
class DisplayObject;
class MovieClip;
class Sprite;
}  // namespace platform

namespace app {

// Fields copied onto a loading animation; unset ones keep the defaults (x 512, y 384).
struct LoaderProps {
    std::optional<double> x, y, scaleX, scaleY, alpha, rotation;
    std::optional<bool> visible;
    std::optional<std::string> name;
};

class Basic {
public:
    Basic() = delete;

    static bool exitFlag;

    // Removes the current loading animation, makes a GlimLoader tinted with the colour and
    // returns it; the caller adds it to a container.
    static platform::Ref<platform::MovieClip> addGlimLoader(std::uint32_t colour, const LoaderProps& props = {});
    // The same on a black rounded plate at alpha 0.7, 1.5 * padding wider and padding higher.
    static platform::Ref<platform::Sprite> addUIGlimLoader(std::uint32_t colour = 0xFFFFE5, double padding = 30,
                                                           const LoaderProps& props = {});
    static void rmvGlimLoader();
    // The current loading animation (null when none).
    static platform::DisplayObject* currentLoader();

    // Plays from frame 2 until the clip shows `frame` (1: after one full pass).
    static void playSndMC(platform::MovieClip* clip, const platform::BoundMethod& callback = {}, int frame = 1);
    // Plays (from the label, if given) for `frames` ticks and stops where it is.
    static void playMCDur(platform::MovieClip* clip, int frames, const std::string& label = "",
                          const platform::BoundMethod& callback = {});
    // Plays (from the label, if given) until the current label contains "stop", any case.
    static void playMC(platform::MovieClip* clip, const std::string& label = "",
                       const platform::BoundMethod& callback = {});

    // A hidden blocker larger than the design stage; shown, it catches every press below it.
    static platform::Ref<platform::Sprite> drawDisableArea();
    static void killAll();
    static void killSnd();
};

}  // namespace app
