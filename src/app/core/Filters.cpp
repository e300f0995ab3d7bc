/*
 * Turns plain records and slider-like amounts into filter objects and hands each to the display
 * object as a complete list, so a call replaces the filters set before it instead of adding to
 * them. Colour adjustment folds four steps into a single matrix, in the order brightness,
 * contrast, saturation, hue. Matrices are row-major, four rows of five, with the offset in the
 * fifth column.
 */
#include "app/core/Filters.h"

#include <array>
#include <cmath>

#include "platform/display/DisplayObject.h"

namespace app {
using namespace platform;

namespace {
constexpr int kHigh = 3;

using Mat = std::array<double, 20>;

// a then b, as 4x5 colour matrices.
Mat concat(const Mat& b, const Mat& a) {
    Mat r{};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            // The offset column is b's own offset plus b applied to a's offset. With brightness 20
            // (offset 51) followed by contrast 50 (scale 1.5, offset -64), the result is 1.5 * 51
            // - 64 = 12.5.
            double v = col == 4 ? b[row * 5 + 4] : 0;
            for (int k = 0; k < 4; ++k) v += b[row * 5 + k] * a[k * 5 + col];
            r[row * 5 + col] = v;
        }
    }
    return r;
}

// The blur every filter record shares, always drawn at high quality.
template <class Filter, class Record>
void setBlurFields(Filter& f, const Record& r) {
    f.blurX = r.blurX;
    f.blurY = r.blurY;
    f.strength = r.strength;
    f.quality = kHigh;
}

// What a drop shadow has in common with a glow.
template <class Filter, class Record>
void setGlowFields(Filter& f, const Record& r) {
    f.color = r.color;
    f.alpha = r.alpha;
    setBlurFields(f, r);
    f.inner = r.inner;
    f.knockout = r.knockout;
}

const Mat kIdentity{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
// The weights add up to 1, which is what lets greys pass unchanged through the saturation and hue
// matrices.
constexpr double kLr = 0.3086, kLg = 0.6094, kLb = 0.082;  // luminance weights
}  // namespace

void Filters::dropShadow(DisplayObject& obj, const ShadowRecord& r) {
    DropShadowFilter f;
    f.distance = r.distance;
    f.angle = r.angle;
    setGlowFields(f, r);
    f.hideObject = r.hideObject;
    obj.setFilters({f});
}

void Filters::glow(DisplayObject& obj, const GlowRecord& r) {
    GlowFilter f;
    setGlowFields(f, r);
    obj.setFilters({f});
}

void Filters::bevel(DisplayObject& obj, const BevelRecord& r) {
    BevelFilter f;
    f.distance = r.distance;
    f.angle = r.angle;
    f.highlightColor = r.hlColor;
    f.highlightAlpha = r.hlAlpha;
    f.shadowColor = r.sColor;
    f.shadowAlpha = r.sAlpha;
    setBlurFields(f, r);
    obj.setFilters({f});
}

void Filters::adjustColors(DisplayObject& obj, double hue, double saturation, double brightness, double contrast) {
    Mat m = kIdentity;
    // Brightness: an offset of up to +-255 on each colour channel.
    double b = brightness / 100 * 255;
    Mat mb{1, 0, 0, 0, b, 0, 1, 0, 0, b, 0, 0, 1, 0, b, 0, 0, 0, 1, 0};
    // The new step is the first argument because it acts after what m already holds; swapping the
    // arguments would change the result.
    m = concat(mb, m);
    // Contrast: scale around mid grey.
    double c = 1 + contrast / 100;
    // This offset keeps 128 fixed: contrast 50 gives c = 1.5 and o = -64, and 128 * 1.5 - 64 is
    // 128 again. At -100 the scale is 0 and every colour channel becomes 128.
    double o = 128 * (1 - c);
    Mat mc{c, 0, 0, 0, o, 0, c, 0, 0, o, 0, 0, c, 0, o, 0, 0, 0, 1, 0};
    m = concat(mc, m);
    // Saturation: mix with the luminance grey.
    double s = 1 + saturation / 100;
    // At saturation -100, s is 0 and all three colour rows equal the weights, giving plain grey;
    // at 0, s is 1 and the matrix is the identity.
    double ir = (1 - s) * kLr, ig = (1 - s) * kLg, ib = (1 - s) * kLb;
    Mat ms{ir + s, ig, ib, 0, 0, ir, ig + s, ib, 0, 0, ir, ig, ib + s, 0, 0, 0, 0, 0, 1, 0};
    m = concat(ms, m);
    // Hue: rotation around the grey axis.
    double a = hue * M_PI / 180, cs = std::cos(a), sn = std::sin(a);
    // At 0 degrees the cosine terms cancel the weights and leave the identity. In each colour row
    // the sine factors add up to 0 (0.143 + 0.14 - 0.283 in the second), so greys keep their value
    // at any angle.
    Mat mh{kLr + cs * (1 - kLr) + sn * -kLr,
           kLg + cs * -kLg + sn * -kLg,
           kLb + cs * -kLb + sn * (1 - kLb),
           0,
           0,
           kLr + cs * -kLr + sn * 0.143,
           kLg + cs * (1 - kLg) + sn * 0.14,
           kLb + cs * -kLb + sn * -0.283,
           0,
           0,
           kLr + cs * -kLr + sn * -(1 - kLr),
           kLg + cs * -kLg + sn * kLg,
           kLb + cs * (1 - kLb) + sn * kLb,
           0,
           0,
           0,
           0,
           0,
           1,
           0};
    m = concat(mh, m);
    ColorMatrixFilter f;
    f.matrix = m;
    obj.setFilters({f});
}

void Filters::blackAndWhite(DisplayObject& obj) {
    // Pure red, 255 in one channel, becomes 85 in all three.
    constexpr double t = 1.0 / 3;
    ColorMatrixFilter f;
    f.matrix = {t, t, t, 0, 0, t, t, t, 0, 0, t, t, t, 0, 0, 0, 0, 0, 1, 0};
    obj.setFilters({f});
}

void Filters::removeFilter(DisplayObject& obj) { obj.setFilters({}); }

}  // namespace app
