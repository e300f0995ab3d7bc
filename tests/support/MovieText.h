#pragma once
// Movie texts built in code: a fixture names its symbols and placements as values and writes
// only what it varies, instead of pasting a movie text and patching placeholders into it.
//
//     using namespace testing_support::movie_text;
//     MovieText m(1280, 800);
//     m.rect("dot", 40, 40, "#336699");
//     m.clip("btn", 2, {place("dot")})["button"] = true;
//     keyframe(m.root(2), 2, {place("btn", "next_btn", 600, 600)});
//     serve(path, m.text());
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/movie/Base64.h"

// In a namespace of their own: other fixtures have a `place` that writes text.
namespace testing_support::movie_text {

using MovieJson = nlohmann::ordered_json;

// A placement of a symbol: the instance name and the position only where given.
inline MovieJson place(const std::string& symbol, const std::string& name = "", double x = 0, double y = 0) {
    MovieJson p = {{"symbol", symbol}};
    if (!name.empty()) p["name"] = name;
    if (x != 0) p["x"] = x;
    if (y != 0) p["y"] = y;
    return p;
}

// Adds a keyframe placing `places` to a clip symbol or the root (on its one layer).
inline MovieJson& keyframe(MovieJson& clip, int frame, const std::vector<MovieJson>& places) {
    if (!clip.contains("layers")) clip["layers"] = {{{"keyframes", MovieJson::array()}}};
    clip["layers"][0]["keyframes"].push_back({{"frame", frame}, {"place", places}});
    return clip;
}

class MovieText {
public:
    MovieText(int width, int height)
        : json_{{"format", "zmovie"},
                {"version", 1},
                {"width", width},
                {"height", height},
                {"symbols", MovieJson::array()},
                {"root", {{"frames", 1}}}} {}

    // Each adder answers the new symbol, to add fields to at once (the answer is good until the
    // next symbol is added).
    MovieJson& symbol(MovieJson s) {
        json_["symbols"].push_back(std::move(s));
        return json_["symbols"].back();
    }
    // A shape of one filled rectangle.
    MovieJson& rect(const std::string& id, double width, double height, const std::string& color, double x = 0,
                    double y = 0) {
        return symbol({{"id", id},
                       {"kind", "shape"},
                       {"figures",
                        {{{"type", "rect"},
                          {"x", x},
                          {"y", y},
                          {"width", width},
                          {"height", height},
                          {"fill", {{"color", color}}}}}}});
    }
    // An empty text field of `size` points in the box (x, y, width, height).
    MovieJson& field(const std::string& id, int size, double x, double y, double width, double height) {
        return symbol({{"id", id},
                       {"kind", "text"},
                       {"text", ""},
                       {"size", size},
                       {"color", "#000000"},
                       {"bounds", {{"x", x}, {"y", y}, {"width", width}, {"height", height}}}});
    }
    // A clip of `frames` frames with `places` on its frame 1 (none: no layers); more keyframes
    // through keyframe().
    MovieJson& clip(const std::string& id, int frames, const std::vector<MovieJson>& places = {}) {
        MovieJson c = {{"id", id}, {"kind", "clip"}, {"frames", frames}};
        if (!places.empty()) keyframe(c, 1, places);
        return symbol(std::move(c));
    }
    // A sound class playing the MP3 bytes.
    MovieJson& sound(const std::string& id, const std::string& className, const std::string& mp3) {
        return symbol({{"id", id},
                       {"kind", "sound"},
                       {"class", className},
                       {"mp3", platform::Base64::encode(std::vector<std::uint8_t>(mp3.begin(), mp3.end()))}});
    }
    // The root clip, now `frames` long; keyframes through keyframe().
    MovieJson& root(int frames) {
        json_["root"]["frames"] = frames;
        return json_["root"];
    }

    std::string text() const { return json_.dump(); }

private:
    MovieJson json_;
};

}  // namespace testing_support::movie_text
