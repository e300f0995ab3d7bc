/*
 * Builds a small movie tree in code, so that the game can be driven without loading a built movie,
 * and watches that tree for sounds. The sounds are plain child clips whose playing state stands
 * for being heard, which is why the recorder needs nothing but the movie itself. The movie is made
 * first, the recorder is bound to it before play starts, and poll() then runs after each frame.
 * The recorder keeps a reference, so the movie has to outlive its use.
 */
#pragma once
// A hand-built monkey-mash main movie (every clip, label and sound clip the game drives, each
// sound clip 5 frames: rest, then 4 frames of sound) and a recorder of the sound clips started.
#include <string>
#include <utility>
#include <vector>

#include "RobotFixture.h"
#include "app/math/MonkeyMashMain.h"

namespace monkey_test {

using namespace platform;
using robot_test::child;
using robot_test::clip;

// Returns the clip it was given, so the call can wrap clip(...) directly inside addChild.
inline Ref<MovieClip> withText(Ref<MovieClip> c, const std::vector<std::string>& fields) {
    for (const std::string& f : fields) {
        auto t = make<TextField>();
        t->setName(f);
        c->addChild(t);
    }
    return c;
}

// There is no snd_B7 and no snd_C clip above 6, because those numbers are read with snd_A clips.
// snd_Wrong is left out as its length varies by test.
inline std::vector<std::string> numberClips() {
    std::vector<std::string> names = {"snd_Equation", "snd_Minus", "snd_Right"};
    for (int a = 7; a <= 18; ++a) names.push_back("snd_A" + std::to_string(a));
    for (int b : {3, 4, 5, 6, 8, 9}) names.push_back("snd_B" + std::to_string(b));
    for (int c : {3, 4, 5, 6}) names.push_back("snd_C" + std::to_string(c));
    return names;
}

// 20 frames: the opening runs to "END_INTRO" on frame 5, each type's ending takes three frames,
// "END" runs from frame 18 to the last.
inline Ref<MovieClip> mainMovie(int wrongFrames = 5, const std::string& without = "") {
    Ref<MovieClip> m = clip(20, "",
                            {{"END_INTRO", 5},
                             {"TYPE_IA", 6},
                             {"END_TYPE_IA", 8},
                             {"TYPE_IB", 9},
                             {"END_TYPE_IB", 11},
                             {"TYPE_IIA", 12},
                             {"END_TYPE_IIA", 14},
                             {"TYPE_IIB", 15},
                             {"END_TYPE_IIB", 17},
                             {"END", 18}});
    for (int n = 1; n <= 10; ++n) m->addChild(withText(clip(1, "number" + std::to_string(n)), {"txt"}));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const std::string rc = std::to_string(r) + std::to_string(c);
            for (const char* p : {"yellowInside", "yellowInsideDeeper", "blackInside"}) m->addChild(clip(1, p + rc));
            // Two frames follow "landed", so a finished jump rests on frame 6.
            m->addChild(clip(6, "jump" + rc, {{"touch", 2}, {"landed", 4}}));
        }
    Ref<MovieClip> pack = clip(1, "bananaPack");
    pack->addChild(withText(clip(1, "numberA"), {"txt"}));
    pack->addChild(withText(clip(1, "minusB"), {"txt", "minus"}));
    m->addChild(pack);
    Ref<MovieClip> board = clip(1, "pegboard");
    for (int k = 0; k < 20; ++k) {
        board->addChild(clip(1, "greenPeg" + std::to_string(k)));
        board->addChild(clip(1, "redPeg" + std::to_string(k)));
    }
    m->addChild(board);
    for (const std::string& s : numberClips())
        if (s != without) m->addChild(clip(5, s));
    m->addChild(clip(wrongFrames, "snd_Wrong"));
    m->addChild(clip(1, "bumper"));
    m->addChild(clip(1, "cyclone"));
    return m;
}

// Which sound clips of a movie started, in order, and when (ms on the runtime clock).
class SoundLog {
public:
    explicit SoundLog(MovieClip& movie) : movie_(movie) {}
    // Records a clip only on the change from stopped to playing. A sound that starts and ends
    // between two calls is missed, and one that stops and restarts between them is not counted
    // again.
    void poll(double now) {
        for (int i = 0; i < movie_.numChildren(); ++i) {
            auto* c = dynamic_cast<MovieClip*>(movie_.getChildAt(i));
            if (!c || c->name().rfind("snd_", 0) != 0) continue;
            const bool on = c->isPlaying();
            // operator[] creates a false entry for a clip not met before, so one already playing
            // at the first poll counts as started.
            bool& was = playing_[c->name()];
            if (on && !was) started.push_back({c->name(), now});
            was = on;
        }
    }
    std::vector<std::string> names() const {
        std::vector<std::string> n;
        for (auto& [s, t] : started) n.push_back(s);
        return n;
    }
    // nth counts from 0 and goes down only on a matching name, because && tests the name first:
    // nth = 1 skips one start and returns the second. Gives -1 if there were not that many.
    double when(const std::string& name, int nth = 0) const {
        for (auto& [s, t] : started)
            if (s == name && nth-- == 0) return t;
        return -1;
    }
    std::vector<std::pair<std::string, double>> started;

private:
    MovieClip& movie_;
    std::map<std::string, bool> playing_;
};

}  // namespace monkey_test
