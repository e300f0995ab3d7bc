#pragma once
// Display filters on objects (the sparkle hints' drop shadow and a few spares). Class-level only.
#include <cstdint>
#include <string>

namespace platform {
class DisplayObject;
}

namespace app {

struct ShadowRecord {
    double distance = 4, angle = 45;
    std::uint32_t color = 0;
    double alpha = 1, blurX = 4, blurY = 4, strength = 1;
    bool inner = false, knockout = false, hideObject = false;
};

struct GlowRecord {
    std::uint32_t color = 0xFF0000;
    double alpha = 1, blurX = 6, blurY = 6, strength = 2;
    bool inner = false, knockout = false;
};

struct BevelRecord {
    double distance = 4, angle = 45;
    std::uint32_t hlColor = 0xFFFFFF;
    double hlAlpha = 1;
    std::uint32_t sColor = 0;
    double sAlpha = 1, blurX = 4, blurY = 4, strength = 1;
    std::string type = "inner";  // the platform draws every bevel inside
};

class Filters {
public:
    Filters() = delete;
    // Replaces the object's filters with one drop shadow at high quality.
    static void dropShadow(platform::DisplayObject& obj, const ShadowRecord& r);
    // Kept for callers that may want them; the app itself does not use them.
    static void glow(platform::DisplayObject& obj, const GlowRecord& r);
    static void bevel(platform::DisplayObject& obj, const BevelRecord& r);
    // hue in degrees (-180..180), saturation, brightness and contrast in -100..100.
    static void adjustColors(platform::DisplayObject& obj, double hue, double saturation, double brightness,
                             double contrast);
    // Equal thirds of red, green and blue in each channel.
    static void blackAndWhite(platform::DisplayObject& obj);
    static void removeFilter(platform::DisplayObject& obj);
};

}  // namespace app
