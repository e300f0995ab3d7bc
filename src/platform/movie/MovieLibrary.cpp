/*
 * Turns parsed movie data into display objects, timelines and decoded sounds. build() converts a
 * timeline definition into tracks whose placements carry a factory, and that factory calls back
 * into createInstance() for the child symbol, which is how clips nest. Timelines and sounds are
 * cached in vectors indexed like the movie's symbols. The data has to be checked beforehand: a
 * placement or frame sound that names an unknown id makes the lookup in build() throw.
 */
#include "platform/movie/MovieLibrary.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/media/TimelineSoundPlayer.h"
#include "platform/text/TextField.h"

namespace platform {

namespace {

void drawFigure(Graphics& g, const Figure& f) {
    // The line style is set either way, so a figure without a line does not take over the stroke
    // of the figure drawn before it in the same Graphics.
    if (f.line)
        g.lineStyle(f.line->thickness, f.line->color, f.line->alpha);
    else
        g.lineStyle(-1);
    if (f.fill) g.beginFill(f.fill->color, f.fill->alpha);
    switch (f.kind) {
        case FigureKind::Rect:
            g.drawRect(f.rect.x, f.rect.y, f.rect.width, f.rect.height);
            break;
        case FigureKind::RoundRect:
            g.drawRoundRect(f.rect.x, f.rect.y, f.rect.width, f.rect.height, f.ellipseW, f.ellipseH);
            break;
        case FigureKind::Ellipse:
            g.drawEllipse(f.rect.x, f.rect.y, f.rect.width, f.rect.height);
            break;
        case FigureKind::Path: {
            // (sx, sy) is the latest MoveTo point, which Close draws back to: M 0 0, L 10 0, L 10
            // 10, Z ends with a line to 0 0.
            double sx = 0, sy = 0;
            for (const PathSegment& s : f.path) {
                switch (s.op) {
                    case PathOp::MoveTo:
                        g.moveTo(s.x, s.y);
                        sx = s.x;
                        sy = s.y;
                        break;
                    case PathOp::LineTo:
                        g.lineTo(s.x, s.y);
                        break;
                    case PathOp::CurveTo:
                        g.curveTo(s.cx, s.cy, s.x, s.y);
                        break;
                    case PathOp::Close:
                        g.lineTo(sx, sy);
                        break;
                }
            }
            break;
        }
    }
    if (f.fill) g.endFill();
}

Ref<DisplayObject> makeText(const TextDef& t) {
    auto tf = make<TextField>();
    TextFormat fmt;
    // An empty font name leaves the TextFormat's own default in place.
    if (!t.font.empty()) fmt.font = t.font;
    fmt.size = t.size;
    fmt.color = t.color;
    fmt.bold = t.bold;
    fmt.italic = t.italic;
    fmt.align = t.align;
    fmt.leading = t.leading;
    tf->setDefaultTextFormat(fmt);
    tf->setMultiline(t.multiline);
    tf->setWordWrap(t.wordWrap);
    tf->setSelectable(t.selectable);
    tf->setX(t.x);
    tf->setY(t.y);
    tf->setWidth(t.width);
    tf->setHeight(t.height);
    tf->setText(t.text);
    // Set last, once the box and the text that an auto size can depend on are in place.
    tf->setAutoSize(t.autoSize);
    return tf;
}

// A text symbol's bounds are where its box sits in the symbol's own space.
PlacementKey keyOf(int frame, const PlacementDef& p, const SymbolDef& symbol) {
    PlacementKey k;
    k.frame = frame;
    bool text = symbol.kind == SymbolKind::Text;
    // The key's position includes the same offset makeText() gives the field: placed at x 100 with
    // bounds x 5, a text gets key x 105, while any other kind of symbol gets 100.
    k.x = p.x + (text ? symbol.text.x : 0);
    k.y = p.y + (text ? symbol.text.y : 0);
    k.scaleX = p.scaleX;
    k.scaleY = p.scaleY;
    k.rotation = p.rotation;
    k.alpha = p.alpha;
    k.visible = p.visible;
    k.colorTransform = p.color;
    k.filters = p.filters;
    return k;
}

FrameAction actionOf(const ActionDef& a) {
    switch (a.kind) {
        case ActionKind::Stop:
            return FrameAction::stop();
        case ActionKind::Play:
            return FrameAction::play();
        case ActionKind::GotoAndPlay:
            // The parser fills either the label or the frame number, so an empty label means a
            // goto by number.
            return a.targetLabel.empty() ? FrameAction::gotoAndPlay(a.targetFrame)
                                         : FrameAction::gotoAndPlay(a.targetLabel);
        case ActionKind::GotoAndStop:
            return a.targetLabel.empty() ? FrameAction::gotoAndStop(a.targetFrame)
                                         : FrameAction::gotoAndStop(a.targetLabel);
    }
    return FrameAction::stop();
}

}  // namespace

// The library must be owned by a shared_ptr, because build() calls shared_from_this(), which
// throws otherwise.
std::shared_ptr<MovieLibrary> MovieLibrary::create(std::shared_ptr<const MovieData> data) {
    return std::make_shared<MovieLibrary>(std::move(data));
}

// Each cache gets one slot per symbol. data_ must stay declared before them, since members are
// initialized in declaration order and both sizes are read through it.
MovieLibrary::MovieLibrary(std::shared_ptr<const MovieData> data)
    : data_(std::move(data)), timelines_(data_->symbols.size()), sounds_(data_->symbols.size()) {}

// Each movie layer becomes one timeline layer per position in its keyframes' lists, so the
// stacking order inside a keyframe holds. An instance carries on into the next keyframe
// when that keyframe has, at the same position, the same symbol under the same name.
std::shared_ptr<const Timeline> MovieLibrary::build(const TimelineDef& def) {
    auto t = std::make_shared<Timeline>();
    t->totalFrames = def.totalFrames;
    for (const LabelDef& l : def.labels) t->labels.push_back({l.name, l.frame});
    std::shared_ptr<MovieLibrary> self = shared_from_this();
    for (const LayerDef& layer : def.layers) {
        std::vector<Layer> tracks;
        for (std::size_t k = 0; k < layer.keyframes.size(); ++k) {
            const KeyframeDef& kf = layer.keyframes[k];
            // A keyframe lasts until the frame before the next one: keyframes at 1 and 10 in a
            // 30-frame timeline cover 1-9 and 10-30.
            int end = k + 1 < layer.keyframes.size() ? layer.keyframes[k + 1].frame - 1 : def.totalFrames;
            // Tracks only grow. A position that a later keyframe lacks keeps its track, and its
            // last placement simply ends.
            if (tracks.size() < kf.placements.size()) tracks.resize(kf.placements.size());
            for (std::size_t j = 0; j < kf.placements.size(); ++j) {
                const PlacementDef& p = kf.placements[j];
                std::size_t child = data_->byId.at(p.symbol);
                auto& list = tracks[j].placements;
                // The previous keyframe is consulted for the symbol because a built Placement does
                // not record it. With keyframes at 1 and 10 that both place "box" as "a" at
                // position 0, one placement over 1-30 holds two keys; another symbol or name at 10
                // starts a second placement there.
                bool carries = !list.empty() && list.back().endFrame == kf.frame - 1 && list.back().name == p.name &&
                               list.back().factory && k > 0 && j < layer.keyframes[k - 1].placements.size() &&
                               layer.keyframes[k - 1].placements[j].symbol == p.symbol;
                if (carries) {
                    list.back().endFrame = end;
                    list.back().keys.push_back(keyOf(kf.frame, p, data_->symbols[child]));
                } else {
                    Placement pl;
                    pl.startFrame = kf.frame;
                    pl.endFrame = end;
                    pl.name = p.name;
                    pl.factory = [self, child] { return self->createInstance(child); };
                    pl.keys.push_back(keyOf(kf.frame, p, data_->symbols[child]));
                    list.push_back(std::move(pl));
                }
            }
        }
        for (auto& tr : tracks) {
            // All tracks of a movie layer share its name and are appended together, which keeps
            // the definition's back-to-front order.
            tr.name = layer.name;
            t->layers.push_back(std::move(tr));
        }
    }
    for (const ActionDef& a : def.actions) t->actions.push_back({a.frame, {actionOf(a)}});
    for (const FrameSoundDef& s : def.sounds) {
        std::size_t idx = data_->byId.at(s.sound);
        const SymbolDef& sym = data_->symbols[idx];
        TimelineSound ts;
        ts.name = sym.className.empty() ? sym.id : sym.className;
        ts.startFrame = s.frame;
        // Both ends count: a sound on frame 5 lasting 10 frames ends on 14.
        ts.endFrame = s.frame + s.frames - 1;
        // Decoded when it first plays, through the library while it lives (one decoded copy
        // for every use of the symbol), else from the movie's data.
        ts.hook = TimelineSoundPlayer::create([lib = weak_from_this(), data = data_, idx]() -> Ref<Sound> {
            if (auto l = lib.lock()) return l->soundOf(idx);
            return Sound::fromBytes(std::span<const std::uint8_t>(data->symbols[idx].sound.mp3));
        });
        t->sounds.push_back(std::move(ts));
    }
    return t;
}

std::shared_ptr<const Timeline> MovieLibrary::timelineOf(std::size_t symbol) {
    if (symbol >= data_->symbols.size() || data_->symbols[symbol].kind != SymbolKind::Clip) return nullptr;
    if (auto t = timelines_[symbol].lock()) return t;
    auto t = build(data_->symbols[symbol].clip);
    timelines_[symbol] = t;
    return t;
}

Ref<Sound> MovieLibrary::soundOf(std::size_t symbol) {
    if (symbol >= data_->symbols.size() || data_->symbols[symbol].kind != SymbolKind::Sound) return nullptr;
    // A null result would leave the slot empty, so the next call would decode again.
    if (!sounds_[symbol])
        sounds_[symbol] = Sound::fromBytes(std::span<const std::uint8_t>(data_->symbols[symbol].sound.mp3));
    return sounds_[symbol];
}

Ref<DisplayObject> MovieLibrary::createInstance(const std::string& id) {
    auto it = data_->byId.find(id);
    return it == data_->byId.end() ? nullptr : createInstance(it->second);
}

Ref<DisplayObject> MovieLibrary::createInstance(std::size_t symbol) {
    if (symbol >= data_->symbols.size()) return nullptr;
    const SymbolDef& s = data_->symbols[symbol];
    Ref<DisplayObject> obj;
    switch (s.kind) {
        case SymbolKind::Clip: {
            auto mc = make<MovieClip>(timelineOf(symbol));
            if (s.clip.button) mc->setButtonMode(true);
            obj = mc;
            break;
        }
        case SymbolKind::Shape: {
            auto sh = make<Shape>();
            // The figures are replayed into each new shape, so instances do not share a Graphics.
            for (const Figure& f : s.shape.figures) drawFigure(sh->graphics(), f);
            obj = sh;
            break;
        }
        case SymbolKind::Text:
            obj = makeText(s.text);
            break;
        case SymbolKind::Bitmap:
            obj = make<Bitmap>(s.bitmap.data);
            break;
        // These kinds have nothing to display, and returning here also skips setClassName() below,
        // which needs an object.
        case SymbolKind::Sound:
        case SymbolKind::Font:
            return nullptr;
    }
    if (!s.className.empty()) obj->setClassName(s.className);
    return obj;
}

Ref<MovieClip> MovieLibrary::createRoot() {
    // The root is not a symbol and has no slot in timelines_, so it is cached by itself in the
    // same way as in timelineOf().
    auto t = root_.lock();
    if (!t) {
        t = build(data_->root);
        root_ = t;
    }
    auto mc = make<MovieClip>(t);
    if (data_->root.button) mc->setButtonMode(true);
    return mc;
}

}  // namespace platform
