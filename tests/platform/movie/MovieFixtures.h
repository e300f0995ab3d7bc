/*
 * Builds the movie texts that the loader and parser tests start from, and turns a finished display
 * tree into text for comparison. emptyMovie gives the outer fields, and everyKindMovie fills them
 * with symbols that embed a sound and a picture in base64. Tests reach into the result by index,
 * for instance symbols[5] for the nav clip, so the order of symbols, layers, keyframes and
 * placements has to be kept.
 */
#pragma once
// Movie texts for the tests, written as JSON values so each test changes only what it needs.
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/movie/Base64.h"
#include "platform/movie/PngDecoder.h"
#include "support/MovieText.h"

namespace movie_test {

using nlohmann::ordered_json;

// Binary mode keeps each byte as stored. A file that cannot be opened gives an empty string, not
// an error, so a wrong path shows up only in checks made on the data.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::string mp3Base64() {
    std::string b = readFile(std::string(ZB_MOVIE_FIXTURES) + "/beep.mp3");
    return platform::Base64::encode(reinterpret_cast<const std::uint8_t*>(b.data()), b.size());
}

// A 3x2 picture: opaque red at (0,0), the rest half-transparent blue.
inline std::string pngBase64() {
    // Unequal sides and one differing pixel let a test notice swapped dimensions or a lost colour.
    // Colours are alpha first: the 0x80 in 0x800000FF is 128 of 255.
    auto bd = platform::make<platform::BitmapData>(3, 2, true, 0x800000FF);
    bd->setPixel32(0, 0, 0xFFFF0000);
    return platform::Base64::encode(platform::PngDecoder::encode(*bd));
}

inline ordered_json emptyMovie() {
    return {{"format", "zmovie"},
            {"version", 1},
            {"width", 640},
            {"height", 480},
            {"frameRate", 30},
            {"symbols", ordered_json::array()},
            {"root", ordered_json::object()}};
}

using testing_support::movie_text::place;

// One symbol of every kind, a nested clip with labels, actions and a timeline sound, and a root.
inline ordered_json everyKindMovie() {
    ordered_json m = emptyMovie();
    auto& s = m["symbols"];
    // nlohmann makes an object of a brace list only when each entry is a pair that starts with a
    // string. The path commands hold three-item lists, so they stay an array.
    s.push_back({{"id", "box"},
                 {"kind", "shape"},
                 {"class", "BoxShape"},
                 {"figures",
                  {{{"type", "rect"},
                    {"x", 0},
                    {"y", 0},
                    {"width", 10},
                    {"height", 20},
                    {"fill", {{"color", "#FF8000"}, {"alpha", 0.5}}},
                    {"line", {{"thickness", 2}, {"color", "#000000"}}}},
                   {{"type", "circle"}, {"x", 5}, {"y", 5}, {"radius", 3}, {"fill", {{"color", "#00FF00"}}}},
                   {{"type", "path"}, {"commands", {{"M", 0, 0}, {"L", 4, 0}, {"Q", 6, 2, 4, 4}, {"Z"}}}}}}});
    s.push_back({{"id", "label"},
                 {"kind", "text"},
                 {"class", "LabelText"},
                 {"text", "Hello"},
                 {"font", "DejaVu Sans"},
                 {"size", 18},
                 {"color", "#112233"},
                 {"bold", true},
                 {"align", "center"},
                 {"autoSize", "none"},
                 {"multiline", true},
                 {"wordWrap", true},
                 {"bounds", {{"x", 1}, {"y", 2}, {"width", 120}, {"height", 30}}}});
    s.push_back({{"id", "pic"}, {"kind", "bitmap"}, {"class", "Pic"}, {"png", pngBase64()}});
    s.push_back({{"id", "beep"}, {"kind", "sound"}, {"class", "Beep"}, {"mp3", mp3Base64()}});
    s.push_back({{"id", "face"}, {"kind", "font"}, {"class", "RoundFace"}, {"face", "Quicksand"}, {"bold", true}});
    // The same symbol and name go on frames 1 and 2 of the nav clip, at x 5 and then 50; only the
    // first carries alpha, colour transform and filter.
    ordered_json inner = place("box", "box_mc");
    inner["x"] = 5;
    inner["alpha"] = 0.25;
    inner["colorTransform"] = {{"redMultiplier", 0.5}, {"blueOffset", 10}};
    inner["filters"] = {{{"type", "glow"}, {"color", "#FFFF00"}, {"blurX", 3}}};
    ordered_json moved = place("box", "box_mc");
    moved["x"] = 50;
    // Left to itself the clip runs from frame 1 to its stop on frame 2; frame 4 would jump to
    // "off", which is frame 1. The sound covers frames 1 and 2.
    s.push_back({{"id", "nav"},
                 {"kind", "clip"},
                 {"class", "NavTest"},
                 {"frames", 4},
                 {"button", true},
                 {"labels", {{{"frame", 1}, {"name", "off"}}, {{"frame", 3}, {"name", "on"}}}},
                 {"layers",
                  {{{"name", "art"},
                    {"keyframes",
                     {{{"frame", 1}, {"place", {inner, place("label", "txt")}}},
                      {{"frame", 2}, {"place", {moved}}},
                      {{"frame", 4}, {"place", ordered_json::array()}}}}},
                   {{"name", "pics"}, {"keyframes", {{{"frame", 3}, {"place", {place("pic", "photo")}}}}}}}},
                 {"actions", {{{"frame", 2}, {"do", "stop"}}, {{"frame", 4}, {"do", "gotoAndPlay"}, {"to", "off"}}}},
                 {"sounds", {{{"frame", 1}, {"frames", 2}, {"sound", "beep"}}}}});
    // Two frames without actions, so the root loops. Placement 0 is the nav clip, placement 1 an
    // unnamed picture.
    m["root"] = {
        {"frames", 2},
        {"layers", {{{"keyframes", {{{"frame", 1}, {"place", {place("nav", "nav_mc"), place("pic", "")}}}}}}}}};
    return m;
}

// "kind:name[class](children)" for the whole tree, to compare two builds.
inline std::string dumpTree(const platform::DisplayObject& o) {
    // Kind, name, class, position and child order are written; alpha, filters and text content are
    // not, so equal output does not prove equal looks.
    std::string s = std::string(o.kind()) + ":" + o.name();
    if (!o.className().empty()) s += "[" + o.className() + "]";
    s += "@" + std::to_string(o.x()) + "," + std::to_string(o.y());
    if (auto* c = dynamic_cast<const platform::DisplayObjectContainer*>(&o)) {
        s += "(";
        for (int i = 0; i < c->numChildren(); ++i) s += dumpTree(*c->getChildAt(i)) + ";";
        s += ")";
    }
    return s;
}

}  // namespace movie_test
