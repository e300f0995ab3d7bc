#pragma once
// A movie file as parsed and checked: stage size, frame rate, the library of symbols and
// the root timeline. Plain data; the builder turns it into display objects. Symbols refer
// to each other by id inside one movie; class names are what the class space offers.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Filters.h"
#include "platform/display/Graphics.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

namespace platform {

enum class SymbolKind { Clip, Shape, Text, Bitmap, Sound, Font };

const char* symbolKindName(SymbolKind k);

// One instance placed on a keyframe; it stays until the layer's next keyframe.
struct PlacementDef {
    std::string symbol;  // id of a displayable symbol of the same movie
    std::string name;    // instance name, may be empty
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    ColorTransform color;
    FilterList filters;
};

struct KeyframeDef {
    int frame = 1;
    std::vector<PlacementDef> placements;
};

struct LayerDef {
    std::string name;
    std::vector<KeyframeDef> keyframes;  // increasing frame numbers
};

struct LabelDef {
    int frame = 1;
    std::string name;
};

enum class ActionKind { Stop, Play, GotoAndPlay, GotoAndStop };

struct ActionDef {
    int frame = 1;
    ActionKind kind = ActionKind::Stop;
    int targetFrame = 0;      // goto by number, or
    std::string targetLabel;  // goto by label
};

// A sound tied to the playhead: it starts on `frame` and sounds while the playhead
// stays within [frame, frame + frames - 1].
struct FrameSoundDef {
    int frame = 1;
    int frames = 1;
    std::string sound;  // id of a sound symbol
};

struct TimelineDef {
    int totalFrames = 1;
    bool button = false;  // presses show the hand cursor
    std::vector<LabelDef> labels;
    std::vector<LayerDef> layers;  // back to front
    std::vector<ActionDef> actions;
    std::vector<FrameSoundDef> sounds;
};

struct ShapeDef {
    std::vector<Figure> figures;
};

struct TextDef {
    std::string text;
    std::string font;  // a font class name (or a family when no class has that name)
    double size = 12;
    std::uint32_t color = 0;
    bool bold = false, italic = false;
    TextAlign align = TextAlign::Left;
    TextFieldAutoSize autoSize = TextFieldAutoSize::None;
    bool multiline = false, wordWrap = false, selectable = false;
    double leading = 0;
    double x = 0, y = 0, width = 100, height = 20;  // bounds of the field
};

struct BitmapDef {
    Ref<BitmapData> data;  // decoded once; instances share it
};

struct SoundDef {
    std::vector<std::uint8_t> mp3;
};

struct FontDef {
    std::string face;  // a font family installed on the machine
    bool bold = false, italic = false;
};

struct SymbolDef {
    std::string id;
    std::string className;
    SymbolKind kind = SymbolKind::Clip;
    TimelineDef clip;
    ShapeDef shape;
    TextDef text;
    BitmapDef bitmap;
    SoundDef sound;
    FontDef font;
};

struct MovieData {
    std::string name;  // the file the movie came from, for messages
    double width = 550, height = 400, frameRate = 24;
    std::vector<SymbolDef> symbols;
    std::unordered_map<std::string, std::size_t> byId;
    TimelineDef root;

    const SymbolDef* find(const std::string& id) const {
        auto it = byId.find(id);
        return it == byId.end() ? nullptr : &symbols[it->second];
    }
};

}  // namespace platform
