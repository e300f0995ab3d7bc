/*
 * Reads a movie's JSON text into MovieData and gives back either the movie or one error message.
 * parse() checks the size, builds the tree, then runs Reader over the tree and MovieValidator over
 * the result. Reader's methods follow the nesting of the file, and objects are read through a
 * JsonFields made from its parent, so that an error can name the full path. Errors travel as
 * MovieError exceptions: movie() adds the symbol on the way out and parse() turns them into text.
 */
#include "platform/movie/MovieParser.h"

#include <nlohmann/json.hpp>

#include "platform/movie/Base64.h"
#include "platform/movie/JsonFields.h"
#include "platform/movie/JsonTree.h"
#include "platform/movie/MovieError.h"
#include "platform/movie/MovieLimits.h"
#include "platform/movie/MovieValidator.h"
#include "platform/movie/PngDecoder.h"

namespace platform {

namespace {

using json = nlohmann::json;
using Value = JsonTree::Value;
using L = MovieLimits;

// The order must match SymbolKind: symbol() casts the index found here to the enum, and
// symbolKindName() goes the other way.
const char* const kKinds[] = {"clip", "shape", "text", "bitmap", "sound", "font", nullptr};
// The order must match ActionKind, since timeline() casts the index to it.
const char* const kActions[] = {"stop", "play", "gotoAndPlay", "gotoAndStop", nullptr};
// These positions are the case numbers in figure(), not FigureKind values: "circle" has a position
// of its own here but becomes an Ellipse.
const char* const kFigures[] = {"rect", "roundRect", "circle", "ellipse", "path", nullptr};
// The positions are the case numbers in filter(), where "colorMatrix" is the default branch.
const char* const kFilters[] = {"dropShadow", "glow", "bevel", "colorMatrix", nullptr};
// text() casts the position to TextAlign, so the order has to follow that enum. Position 0 is used
// when the field is absent.
const char* const kAligns[] = {"left", "center", "right", "justify", nullptr};
// Tied to TextFieldAutoSize in the same way, again with position 0 as the fallback.
const char* const kAutoSizes[] = {"none", "left", "center", "right", nullptr};

// The range of 1e6 either way also bounds scales, color multipliers, filter distances and matrix
// entries.
constexpr double C = L::kMaxCoordinate;

// Fills a MovieData from the JSON tree. `placements` runs on over all timelines of the movie, root
// included, and nothing resets it, so each movie needs a new Reader.
class Reader {
public:
    std::size_t placements = 0;

    // Reads the symbols first, then the root. An exception leaves `m` partly filled, and parse()
    // then drops it.
    void movie(Value top, MovieData& m) {
        JsonFields f(top, "");
        std::string format = f.requiredString("format", 64);
        if (format != MovieParser::kFormat)
            f.fail("format", "expected \"" + std::string(MovieParser::kFormat) + "\", found \"" + format + "\"");
        // The lowest and highest accepted values are the same, so just this one version passes.
        f.requiredInteger("version", MovieParser::kVersion, MovieParser::kVersion);
        m.width = f.requiredNumber("width", 1, L::kMaxStageSide);
        m.height = f.requiredNumber("height", 1, L::kMaxStageSide);
        m.frameRate = f.number("frameRate", 24, 1, L::kMaxFrameRate);
        Value syms = f.array("symbols", L::kMaxSymbols);
        m.symbols.reserve(syms.size());
        std::size_t i = 0;
        for (Value sym : syms) {
            SymbolDef s;
            // The id first, so that every later error can name the symbol.
            if (Value id = sym.isObject() ? sym.find("id") : Value(); id.isString())
                s.id = std::string(id.string().substr(0, L::kMaxNameLength));
            try {
                // Reads the id again, now with its checks. The copy taken above, cut to 256
                // characters, is there to name the symbol if that fails.
                symbol(sym, f, i, s);
            } catch (MovieError& e) {
                // The exception is caught by reference, so the one thrown on carries the symbol
                // set here.
                e.setSymbol(s.id);
                throw;
            }
            // size() is the index the symbol is about to get, so this must come before
            // push_back(): the third symbol is entered as 2. For an id already present emplace()
            // changes nothing and returns false.
            if (!m.byId.emplace(s.id, m.symbols.size()).second) {
                MovieError e(JsonFields::item("symbols", i) + ".id", "duplicate symbol id");
                e.setSymbol(s.id);
                throw e;
            }
            m.symbols.push_back(std::move(s));
            ++i;
        }
        Value root = f.object("root");
        if (!root) f.fail("root", "missing");
        try {
            JsonFields rf(root, f, "root");
            timeline(rf, m.root);
            rf.finish();
        } catch (MovieError& e) {
            // The root has no id, so its errors go under this fixed name.
            e.setSymbol("(root)");
            throw;
        }
        f.finish();
    }

private:
    // Fills the one definition that belongs to the symbol's kind; the others in SymbolDef keep
    // their defaults.
    void symbol(Value v, const JsonFields& parent, std::size_t i, SymbolDef& s) {
        JsonFields f(v, parent, "symbols", i);
        s.id = f.requiredString("id", L::kMaxNameLength);
        if (s.id.empty()) f.fail("id", "empty");
        s.className = f.string("class", "", L::kMaxNameLength);
        s.kind = SymbolKind(f.requiredChoice("kind", kKinds));
        switch (s.kind) {
            case SymbolKind::Clip:
                timeline(f, s.clip);
                break;
            case SymbolKind::Shape:
                shape(f, s.shape);
                break;
            case SymbolKind::Text:
                text(f, s.text);
                break;
            case SymbolKind::Bitmap:
                bitmap(f, s.bitmap);
                break;
            case SymbolKind::Sound: {
                auto bytes = embedded(f, "mp3");
                // Decoding can succeed and still give zero bytes, which embedded() lets through.
                if (bytes.empty()) f.fail("mp3", "no sound data");
                s.sound.mp3 = std::move(bytes);
                break;
            }
            case SymbolKind::Font:
                s.font.face = f.requiredString("face", L::kMaxNameLength);
                if (s.font.face.empty()) f.fail("face", "empty");
                s.font.bold = f.boolean("bold", false);
                s.font.italic = f.boolean("italic", false);
                break;
        }
        f.finish();
    }

    // The size limit applies to the base64 text. The decoded data is about three quarters of that:
    // 8 characters give at most 6 bytes.
    std::vector<std::uint8_t> embedded(JsonFields& f, const char* key) {
        std::string text = f.requiredString(key, L::kMaxBytes);
        auto bytes = Base64::decode(text);
        if (!bytes) f.fail(key, "not base64 data");
        return std::move(*bytes);
    }

    // The image is decoded during the parse, so a bad PNG fails the whole movie. Sounds are only
    // stored here and decoded later by the library.
    void bitmap(JsonFields& f, BitmapDef& b) {
        auto bytes = embedded(f, "png");
        std::string why;
        b.data = PngDecoder::decode(bytes, why);
        if (!b.data) f.fail("png", why);
    }

    // Serves clip symbols and the root alike. It leaves finish() to the caller, whose object also
    // has fields of its own, such as a symbol's id and kind. Frame numbers are held to the general
    // maximum of 20000 here, not to this timeline's own `frames`, and symbol ids are stored as
    // plain strings.
    void timeline(JsonFields& f, TimelineDef& t) {
        t.totalFrames = f.integer("frames", 1, 1, L::kMaxFrames);
        t.button = f.boolean("button", false);
        Value labels = f.array("labels", L::kMaxListEntries);
        t.labels.reserve(labels.size());
        std::size_t i = 0;
        for (Value label : labels) {
            JsonFields lf(label, f, "labels", i++);
            LabelDef l;
            l.frame = lf.requiredInteger("frame", 1, L::kMaxFrames);
            l.name = lf.requiredString("name", L::kMaxNameLength);
            if (l.name.empty()) lf.fail("name", "empty");
            lf.finish();
            t.labels.push_back(std::move(l));
        }
        Value layers = f.array("layers", L::kMaxLayers);
        t.layers.reserve(layers.size());
        // One counter serves all four lists, so it goes back to 0 for each; otherwise error paths
        // would name the wrong entry.
        i = 0;
        for (Value layerValue : layers) {
            JsonFields lf(layerValue, f, "layers", i++);
            LayerDef layer;
            layer.name = lf.string("name", "", L::kMaxNameLength);
            Value kfs = lf.array("keyframes", L::kMaxKeyframes);
            layer.keyframes.reserve(kfs.size());
            std::size_t k = 0;
            for (Value kfValue : kfs) {
                JsonFields kf(kfValue, lf, "keyframes", k++);
                KeyframeDef key;
                key.frame = kf.requiredInteger("frame", 1, L::kMaxFrames);
                Value places = kf.array("place", L::kMaxPlacementsPerKeyframe);
                key.placements.reserve(places.size());
                std::size_t p = 0;
                for (Value place : places) {
                    // Counted before the placement is read, so number 500001 stops the parse. The
                    // limits per keyframe and per layer would not be enough: 20000 keyframes of
                    // 10000 placements make 200 million in a single layer.
                    if (++placements > L::kMaxPlacements)
                        kf.fail("place", "more than " + std::to_string(L::kMaxPlacements) + " placements in the movie");
                    key.placements.push_back(placement(place, kf, p++));
                }
                kf.finish();
                layer.keyframes.push_back(std::move(key));
            }
            lf.finish();
            t.layers.push_back(std::move(layer));
        }
        Value actions = f.array("actions", L::kMaxListEntries);
        t.actions.reserve(actions.size());
        i = 0;
        for (Value action : actions) {
            JsonFields af(action, f, "actions", i++);
            ActionDef a;
            a.frame = af.requiredInteger("frame", 1, L::kMaxFrames);
            a.kind = ActionKind(af.requiredChoice("do", kActions));
            bool isGoto = a.kind == ActionKind::GotoAndPlay || a.kind == ActionKind::GotoAndStop;
            if (isGoto) {
                // `to` may be a label or a frame number, so its JSON type is looked at first:
                // "intro" fills targetLabel, 12 fills targetFrame. The other one keeps its
                // default, and actionOf() in the library relies on an empty label to tell them
                // apart.
                Value to = af.value("to");
                if (!to) af.fail("to", "missing");
                if (to.isString()) {
                    a.targetLabel = af.string("to", "", L::kMaxNameLength);
                    if (a.targetLabel.empty()) af.fail("to", "empty");
                } else {
                    a.targetFrame = af.integer("to", 1, 1, L::kMaxFrames);
                }
            }
            af.finish();
            t.actions.push_back(std::move(a));
        }
        Value sounds = f.array("sounds", L::kMaxListEntries);
        t.sounds.reserve(sounds.size());
        i = 0;
        for (Value sound : sounds) {
            JsonFields sf(sound, f, "sounds", i++);
            FrameSoundDef s;
            s.frame = sf.requiredInteger("frame", 1, L::kMaxFrames);
            // Without `frames` the sound covers its start frame alone.
            s.frames = sf.integer("frames", 1, 1, L::kMaxFrames);
            s.sound = sf.requiredString("sound", L::kMaxNameLength);
            sf.finish();
            t.sounds.push_back(std::move(s));
        }
    }

    // Absent fields get the same values PlacementDef starts with, so an entry with just a symbol
    // is an unscaled, opaque, visible instance at 0, 0.
    PlacementDef placement(Value v, const JsonFields& keyframe, std::size_t index) {
        JsonFields f(v, keyframe, "place", index);
        PlacementDef p;
        p.symbol = f.requiredString("symbol", L::kMaxNameLength);
        p.name = f.string("name", "", L::kMaxNameLength);
        p.x = f.number("x", 0, -C, C);
        p.y = f.number("y", 0, -C, C);
        p.scaleX = f.number("scaleX", 1, -C, C);
        p.scaleY = f.number("scaleY", 1, -C, C);
        p.rotation = f.number("rotation", 0, -3600, 3600);
        p.alpha = f.number("alpha", 1, 0, 1);
        p.visible = f.boolean("visible", true);
        if (Value ct = f.object("colorTransform")) p.color = colorTransform(ct, f);
        Value filters = f.array("filters", L::kMaxFilters);
        std::size_t i = 0;
        for (Value fv : filters) p.filters.push_back(filter(fv, f, i++));
        f.finish();
        return p;
    }

    // An absent multiplier is 1 and an absent offset 0, so a channel the file does not mention is
    // left unchanged.
    ColorTransform colorTransform(Value v, const JsonFields& placement) {
        JsonFields f(v, placement, "colorTransform");
        ColorTransform c;
        c.redMultiplier = f.number("redMultiplier", 1, -C, C);
        c.greenMultiplier = f.number("greenMultiplier", 1, -C, C);
        c.blueMultiplier = f.number("blueMultiplier", 1, -C, C);
        c.alphaMultiplier = f.number("alphaMultiplier", 1, -C, C);
        c.redOffset = f.number("redOffset", 0, -255, 255);
        c.greenOffset = f.number("greenOffset", 0, -255, 255);
        c.blueOffset = f.number("blueOffset", 0, -255, 255);
        c.alphaOffset = f.number("alphaOffset", 0, -255, 255);
        f.finish();
        return c;
    }

    BitmapFilter filter(Value v, const JsonFields& placement, std::size_t index) {
        JsonFields f(v, placement, "filters", index);
        int type = f.requiredChoice("type", kFilters);
        auto blur = [&](const char* k, double d) { return f.number(k, d, 0, 255); };
        // The fields a drop shadow and a glow share, read in one order for both.
        auto glowFields = [&](auto& x) {
            // The filter's current value is the fallback, so an absent field keeps the default of
            // the filter type. `inner` and `knockout` fall back to false whatever the type starts
            // with.
            x.color = f.color("color", x.color);
            x.alpha = f.number("alpha", x.alpha, 0, 1);
            x.blurX = blur("blurX", x.blurX);
            x.blurY = blur("blurY", x.blurY);
            x.strength = f.number("strength", x.strength, 0, 255);
            x.quality = f.integer("quality", x.quality, 1, 15);
            x.inner = f.boolean("inner", false);
            x.knockout = f.boolean("knockout", false);
        };
        BitmapFilter out;
        switch (type) {
            case 0: {
                DropShadowFilter d;
                d.distance = f.number("distance", d.distance, -C, C);
                d.angle = f.number("angle", d.angle, -3600, 3600);
                glowFields(d);
                // Read after the shared fields because a glow has no such field.
                d.hideObject = f.boolean("hideObject", false);
                out = d;
                break;
            }
            case 1: {
                GlowFilter g;
                glowFields(g);
                out = g;
                break;
            }
            case 2: {
                BevelFilter b;
                b.distance = f.number("distance", b.distance, -C, C);
                b.angle = f.number("angle", b.angle, -3600, 3600);
                b.highlightColor = f.color("highlightColor", b.highlightColor);
                b.highlightAlpha = f.number("highlightAlpha", b.highlightAlpha, 0, 1);
                b.shadowColor = f.color("shadowColor", b.shadowColor);
                b.shadowAlpha = f.number("shadowAlpha", b.shadowAlpha, 0, 1);
                b.blurX = blur("blurX", b.blurX);
                b.blurY = blur("blurY", b.blurY);
                b.strength = f.number("strength", b.strength, 0, 255);
                b.quality = f.integer("quality", b.quality, 1, 15);
                out = b;
                break;
            }
            default: {
                ColorMatrixFilter m;
                Value mat = f.array("matrix", 20);
                // The test also refuses shorter lists, so the loop below fills entries 0 to 19 and
                // no others.
                if (mat.size() != 20) f.fail("matrix", "expected 20 numbers");
                std::size_t i = 0;
                for (Value n : mat) {
                    // List elements have no field name for JsonFields to read by, so type, range
                    // and error path are handled here.
                    if (!n.isNumber()) throw MovieError(JsonFields::item(f.path("matrix"), i), "expected a number");
                    double d = n.number();
                    // Written as a negated range test so that NaN, which fails both comparisons,
                    // is refused too.
                    if (!(d >= -C && d <= C))
                        throw MovieError(JsonFields::item(f.path("matrix"), i), "number out of range");
                    m.matrix[i++] = d;
                }
                out = m;
                break;
            }
        }
        f.finish();
        return out;
    }

    void shape(JsonFields& f, ShapeDef& s) {
        Value figs = f.array("figures", L::kMaxFigures);
        s.figures.reserve(figs.size());
        std::size_t i = 0;
        // The file's order is kept and is also the drawing order, so later figures cover earlier
        // ones.
        for (Value fig : figs) s.figures.push_back(figure(fig, f, i++));
    }

    Figure figure(Value v, const JsonFields& shape, std::size_t index) {
        JsonFields f(v, shape, "figures", index);
        Figure g;
        int type = f.requiredChoice("type", kFigures);
        switch (type) {
            case 0:
            case 1:
            case 3:
                g.kind = type == 0 ? FigureKind::Rect : type == 1 ? FigureKind::RoundRect : FigureKind::Ellipse;
                // A braced list is evaluated from left to right, so x is checked first and height
                // last, and the first bad field is the one reported.
                g.rect = {f.requiredNumber("x", -C, C), f.requiredNumber("y", -C, C), f.requiredNumber("width", 0, C),
                          f.requiredNumber("height", 0, C)};
                if (type == 1) {
                    g.ellipseW = f.requiredNumber("ellipseWidth", 0, C);
                    // A missing height copies the width: an ellipseWidth of 12 alone gives corners
                    // of 12 by 12.
                    g.ellipseH = f.number("ellipseHeight", g.ellipseW, 0, C);
                }
                break;
            case 2: {
                g.kind = FigureKind::Ellipse;
                double x = f.requiredNumber("x", -C, C), y = f.requiredNumber("y", -C, C),
                       r = f.requiredNumber("radius", 0, C);
                // A circle is stored as the ellipse in its bounding box: center 50, 40 with radius
                // 10 becomes x 40, y 30, width 20, height 20.
                g.rect = {x - r, y - r, 2 * r, 2 * r};
                break;
            }
            default: {
                g.kind = FigureKind::Path;
                Value cmds = f.array("commands", L::kMaxPathCommands);
                g.path.reserve(cmds.size());
                std::size_t i = 0;
                for (Value cmd : cmds) g.path.push_back(pathCommand(cmd, f, i++));
                // Lines and curves need a starting point, and drawFigure() closes a path to its
                // latest MoveTo, so one has to come first. An empty command list is let through.
                if (!g.path.empty() && g.path.front().op != PathOp::MoveTo)
                    throw MovieError(JsonFields::item(f.path("commands"), 0), "a path starts with \"M\"");
                break;
            }
        }
        // Without this object g.fill stays unset and drawFigure() draws no fill; an empty object
        // means color 0 at alpha 1.
        if (Value fill = f.object("fill")) {
            JsonFields ff(fill, f, "fill");
            g.fill = FillStyle{ff.color("color", 0), ff.number("alpha", 1, 0, 1)};
            ff.finish();
        }
        if (Value line = f.object("line")) {
            JsonFields lf(line, f, "line");
            LineStyle ls;
            ls.thickness = lf.number("thickness", 1, 0, 255);
            ls.color = lf.color("color", 0);
            ls.alpha = lf.number("alpha", 1, 0, 1);
            lf.finish();
            g.line = ls;
        }
        f.finish();
        return g;
    }

    PathSegment pathCommand(Value v, const JsonFields& figure, std::size_t index) {
        // A function rather than a string, so the path text is only put together when there is an
        // error to report.
        auto at = [&] { return JsonFields::item(figure.path("commands"), index); };
        // size() is tested before the first element is read, so an empty array ends in the same
        // error as a value that is not an array.
        Value first = v.isArray() && v.size() ? *v.begin() : Value();
        if (!first.isString()) throw MovieError(at(), "expected a command such as [\"M\", x, y]");
        const std::string_view op = first.string();
        // The count includes the letter itself, which is why the message below subtracts 1. Zero
        // marks an unknown command.
        std::size_t want = op == "M" || op == "L" ? 3 : op == "Q" ? 5 : op == "Z" ? 1 : 0;
        if (!want)
            throw MovieError(at(),
                             "unknown path command \"" + std::string(op.substr(0, 16)) + "\" (expected M, L, Q or Z)");
        // This must precede the loop: with at most 5 elements, the letter included, the numbers
        // fit the four slots of `n`.
        if (v.size() != want)
            throw MovieError(at(), "\"" + std::string(op) + "\" takes " + std::to_string(want - 1) + " numbers");
        double n[4] = {0, 0, 0, 0};
        std::size_t i = 0;
        for (Value x : v) {
            // `i` is raised before it is used, so below this line the element's own index is i - 1
            // and its slot is i - 2: element 1 goes to n[0].
            if (i++ == 0) continue;
            if (!x.isNumber()) throw MovieError(JsonFields::item(at(), i - 1), "expected a number");
            n[i - 2] = x.number();
            if (!(n[i - 2] >= -C && n[i - 2] <= C))
                throw MovieError(JsonFields::item(at(), i - 1), "number out of range");
        }
        // PathSegment takes the end point before the control point, while the file has them the
        // other way round: ["Q", 10, 0, 20, 5] has control point 10, 0 and end point 20, 5, so
        // n[2] and n[3] come first.
        PathSegment s{};
        if (op == "M")
            s = {PathOp::MoveTo, n[0], n[1]};
        else if (op == "L")
            s = {PathOp::LineTo, n[0], n[1]};
        else if (op == "Q")
            s = {PathOp::CurveTo, n[2], n[3], n[0], n[1]};
        else
            s = {PathOp::Close};
        return s;
    }

    void text(JsonFields& f, TextDef& t) {
        t.text = f.string("text", "", L::kMaxTextLength);
        t.font = f.string("font", "", L::kMaxNameLength);
        t.size = f.number("size", 12, 1, 1000);
        t.color = f.color("color", 0);
        t.bold = f.boolean("bold", false);
        t.italic = f.boolean("italic", false);
        t.align = TextAlign(f.choice("align", 0, kAligns));
        t.autoSize = TextFieldAutoSize(f.choice("autoSize", 0, kAutoSizes));
        t.multiline = f.boolean("multiline", false);
        t.wordWrap = f.boolean("wordWrap", false);
        t.selectable = f.boolean("selectable", false);
        t.leading = f.number("leading", 0, -1000, 1000);
        // The bounds may be left out as a whole, which keeps TextDef's 0, 0, 100, 20, but once
        // given they need all four numbers.
        if (Value b = f.object("bounds")) {
            JsonFields bf(b, f, "bounds");
            t.x = bf.requiredNumber("x", -C, C);
            t.y = bf.requiredNumber("y", -C, C);
            t.width = bf.requiredNumber("width", 0, C);
            t.height = bf.requiredNumber("height", 0, C);
            bf.finish();
        }
    }
};

}  // namespace

// `k` must be one of the declared kinds, as it indexes the table directly.
const char* symbolKindName(SymbolKind k) { return kKinds[int(k)]; }

MovieParseResult MovieParser::parse(std::string_view bytes, const std::string& name) {
    MovieParseResult r;
    // Tested ahead of any parsing, so an oversized file costs no tree.
    if (bytes.size() > MovieLimits::kMaxBytes) {
        r.error = name + ": file larger than " + std::to_string(MovieLimits::kMaxBytes) + " bytes";
        return r;
    }
    if (bytes.empty()) {
        r.error = name + ": empty file";
        return r;
    }
    try {
        // Declared outside the inner try because the reader still needs it afterwards.
        JsonTree tree;
        try {
            tree = JsonTree::parse(bytes, MovieLimits::kMaxJsonDepth);
        } catch (const json::parse_error& e) {
            // Syntax errors have their own handler because they carry an offset. In a 100-byte
            // file an error at byte 40 gives just the offset; one at byte 100 or later also says
            // that the file ends early.
            r.error = name + ": not valid JSON at byte " + std::to_string(e.byte) +
                      (e.byte >= bytes.size() ? " (the file ends early)" : "");
            return r;
        }
        auto m = std::make_shared<MovieData>();
        m->name = name;
        Reader reader;
        reader.movie(tree.root(), *m);
        // Runs after the whole movie is read, when byId holds every symbol and references can be
        // looked up in any direction.
        MovieValidator::check(*m);
        // Handed over last, so a movie that failed in the reader or the validator does not reach
        // the caller.
        r.movie = std::move(m);
    } catch (const MovieError& e) {
        // This handler has to stand before the general one: MovieError is itself a std::exception,
        // and what() alone would lose the symbol and the field.
        r.error = e.describe(name);
    } catch (const std::exception& e) {
        r.error = name + ": " + e.what();
    }
    return r;
}

}  // namespace platform
