/*
 * Goes over a movie in two passes and throws at the first fault. The first pass takes the symbols
 * in order, then the root, and checks the frames, labels and references of each timeline. The
 * second weighs each symbol by the number of display objects it expands to, and finds cycles on
 * the way. It looks placed symbols up without a test of its own, so it may run only after the
 * first pass has accepted every placement.
 */
#include "platform/movie/MovieValidator.h"

#include <set>
#include <string_view>

#include "platform/movie/JsonFields.h"
#include "platform/movie/MovieError.h"
#include "platform/movie/MovieLimits.h"

namespace platform {

namespace {

bool displayable(SymbolKind k) {
    return k == SymbolKind::Clip || k == SymbolKind::Shape || k == SymbolKind::Text || k == SymbolKind::Bitmap;
}

[[noreturn]] void fail(const std::string& symbol, const std::string& field, const std::string& problem) {
    MovieError e(field, problem);
    e.setSymbol(symbol);
    throw e;
}

std::string item(const std::string& p, std::size_t i) { return JsonFields::item(p, i); }

class Checker {
public:
    explicit Checker(const MovieData& m) : m_(m) {}

    void run() {
        // The views point into the movie's own strings, which stay unchanged during the check.
        // Symbols without a class name are left out, so any number of them may lack one.
        std::set<std::string_view> classes;
        for (std::size_t i = 0; i < m_.symbols.size(); ++i) {
            const SymbolDef& s = m_.symbols[i];
            if (!s.className.empty() && !classes.insert(s.className).second)
                fail(s.id, item("symbols", i) + ".class",
                     "class name \"" + s.className + "\" given twice in this movie");
            if (s.kind == SymbolKind::Clip) timeline(s.clip, s.id, item("symbols", i));
        }
        timeline(m_.root, "(root)", "root");
        weights_.assign(m_.symbols.size(), -1);
        state_.assign(m_.symbols.size(), 0);
        // Starts from every symbol, so cycles among clips that are never placed are found too.
        // Symbols already reached through a parent just return their stored weight.
        for (std::size_t i = 0; i < m_.symbols.size(); ++i) weigh(i, 0);
        // The 1 stands for the root itself. A root placing one shape and one clip of weight 3
        // comes to 1 + 1 + 3 = 5.
        double rootWeight = 1;
        for (const auto& layer : m_.root.layers)
            for (const auto& k : layer.keyframes)
                for (const auto& p : k.placements) rootWeight += weights_[m_.byId.at(p.symbol)];
        if (rootWeight > MovieLimits::kMaxInstances)
            fail("(root)", "root.layers",
                 "expands to more than " + std::to_string(long(MovieLimits::kMaxInstances)) + " display objects");
    }

private:
    // Paths are made only for a message.
    void timeline(const TimelineDef& t, const std::string& sym, const std::string& base) {
        auto at = [&](const char* list, std::size_t i, const char* field) {
            return item(base + "." + list, i) + "." + field;
        };
        auto inRange = [&](int frame, auto field) {
            if (frame > t.totalFrames)
                fail(sym, field(),
                     "frame " + std::to_string(frame) + " beyond the last frame " + std::to_string(t.totalFrames));
        };
        std::set<std::string_view> labels;
        for (std::size_t i = 0; i < t.labels.size(); ++i) {
            inRange(t.labels[i].frame, [&] { return at("labels", i, "frame"); });
            if (!labels.insert(t.labels[i].name).second)
                fail(sym, at("labels", i, "name"), "label \"" + t.labels[i].name + "\" given twice");
        }
        for (std::size_t l = 0; l < t.layers.size(); ++l) {
            auto kp = [&](std::size_t k) { return item(item(base + ".layers", l) + ".keyframes", k); };
            // Starting at 0 makes 1 the lowest frame a first keyframe can have. Frames 1, 5, 5
            // fail at the third, since equal frames are refused as well. Each layer counts afresh.
            int last = 0;
            for (std::size_t k = 0; k < t.layers[l].keyframes.size(); ++k) {
                const KeyframeDef& kf = t.layers[l].keyframes[k];
                inRange(kf.frame, [&] { return kp(k) + ".frame"; });
                if (kf.frame <= last) fail(sym, kp(k) + ".frame", "keyframes must come in increasing frame order");
                last = kf.frame;
                for (std::size_t p = 0; p < kf.placements.size(); ++p) {
                    const std::string& ref = kf.placements[p].symbol;
                    const SymbolDef* target = m_.find(ref);
                    auto pp = [&] { return item(kp(k) + ".place", p) + ".symbol"; };
                    if (!target) fail(sym, pp(), "unknown symbol \"" + ref + "\"");
                    if (!displayable(target->kind))
                        fail(sym, pp(),
                             "symbol \"" + ref + "\" is a " + symbolKindName(target->kind) + " and cannot be placed");
                }
            }
        }
        for (std::size_t i = 0; i < t.actions.size(); ++i) {
            const ActionDef& a = t.actions[i];
            inRange(a.frame, [&] { return at("actions", i, "frame"); });
            if (a.kind == ActionKind::GotoAndPlay || a.kind == ActionKind::GotoAndStop) {
                // An empty label means the jump goes by frame number, so just one of the two
                // targets is checked. The label set must be complete by now, as a jump may name a
                // label on a later frame.
                if (!a.targetLabel.empty() && !labels.count(a.targetLabel))
                    fail(sym, at("actions", i, "to"), "unknown label \"" + a.targetLabel + "\"");
                if (a.targetLabel.empty()) inRange(a.targetFrame, [&] { return at("actions", i, "to"); });
            }
        }
        for (std::size_t i = 0; i < t.sounds.size(); ++i) {
            const FrameSoundDef& s = t.sounds[i];
            inRange(s.frame, [&] { return at("sounds", i, "frame"); });
            // The start frame is the first of the run: from frame 5, 3 frames cover 5 to 7, which
            // a timeline of 7 frames still holds.
            if (s.frame + s.frames - 1 > t.totalFrames)
                fail(sym, at("sounds", i, "frames"), "runs beyond the last frame");
            const SymbolDef* target = m_.find(s.sound);
            if (!target) fail(sym, at("sounds", i, "sound"), "unknown symbol \"" + s.sound + "\"");
            if (target->kind != SymbolKind::Sound)
                fail(sym, at("sounds", i, "sound"),
                     "symbol \"" + s.sound + "\" is a " + symbolKindName(target->kind) + ", not a sound");
        }
    }

    // Depth-first: state 1 = on the current path (a second visit is a cycle), 2 = done.
    double weigh(std::size_t i, int depth) {
        const SymbolDef& s = m_.symbols[i];
        // A finished symbol is not walked again. Without this, clips that share children over
        // several levels would multiply the work.
        if (state_[i] == 2) return weights_[i];
        if (state_[i] == 1) fail(s.id, item("symbols", i), "clip \"" + s.id + "\" contains itself");
        if (depth > MovieLimits::kMaxNesting)
            fail(s.id, item("symbols", i), "clips nested deeper than " + std::to_string(MovieLimits::kMaxNesting));
        state_[i] = 1;
        // The symbol counts itself, then adds each placement in every keyframe, even those never
        // shown together. A clip with two keyframes placing one shape each weighs 1 + 1 + 1 = 3.
        double w = 1;
        if (s.kind == SymbolKind::Clip) {
            for (std::size_t l = 0; l < s.clip.layers.size(); ++l)
                for (std::size_t k = 0; k < s.clip.layers[l].keyframes.size(); ++k)
                    for (std::size_t pi = 0; pi < s.clip.layers[l].keyframes[k].placements.size(); ++pi) {
                        const PlacementDef& p = s.clip.layers[l].keyframes[k].placements[pi];
                        std::size_t child = m_.byId.at(p.symbol);
                        // Tested before descending, so the message can name the very placement
                        // that closes the loop. A clip that places itself is caught here too, as
                        // its state is already 1.
                        if (state_[child] == 1)
                            fail(s.id,
                                 item(item(item(item("symbols", i) + ".layers", l) + ".keyframes", k) + ".place", pi) +
                                     ".symbol",
                                 "placing \"" + p.symbol + "\" makes a cycle");
                        w += weigh(child, depth + 1);
                        // Checked after each addition, so a huge expansion stops early. A weight
                        // equal to the limit passes.
                        if (w > MovieLimits::kMaxInstances)
                            fail(s.id, item("symbols", i),
                                 "expands to more than " + std::to_string(long(MovieLimits::kMaxInstances)) +
                                     " display objects");
                    }
        }
        state_[i] = 2;
        weights_[i] = w;
        return w;
    }

    const MovieData& m_;
    std::vector<double> weights_;
    std::vector<int> state_;
};

}  // namespace

void MovieValidator::check(const MovieData& m) { Checker(m).run(); }

}  // namespace platform
