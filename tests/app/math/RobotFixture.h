#pragma once
// Hand-built robot movies (a timeline of the right length with the named clips the controllers
// look for) and a host that records what the controllers call on it.
#include <memory>
#include <string>
#include <vector>

#include "app/core/EventHandler.h"
#include "app/math/StagedActivityHost.h"
#include "platform/core/Random.h"
#include "platform/display/Sprite.h"
#include "platform/events/MouseEvent.h"
#include "platform/text/TextField.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/Timeline.h"
#include "support/Clips.h"
#include "support/Pointer.h"
#include "support/TestRuntime.h"

namespace robot_test {

using namespace platform;

using testing_support::child;
using testing_support::clip;
using testing_support::press;

// The host side the controllers see: a sprite (the star hints go on top of it) that records calls.
class RecordingHost : public Sprite, public app::StagedActivityHost {
public:
    void playMain() override { ++mains; }
    void playReward(const std::string& kind) override { rewards.push_back(kind); }
    void finalPing() override { ++pings; }
    int mains = 0, pings = 0;
    std::vector<std::string> rewards;

protected:
    DisplayObjectContainer* hintLayer() override { return this; }
};

// A main movie: 990 frames, ten keys of three frames, the text field, the blink cue, the bins
// and the sound clips (each 5 frames: rest, then 4 frames of sound).
inline Ref<MovieClip> mainMovie(int soundFrames = 5) {
    Ref<MovieClip> m = clip(990);
    Ref<MovieClip> keys = clip(1, "numberKeys_mc");
    for (int d = 0; d <= 9; ++d) keys->addChild(clip(3, "key" + std::to_string(d) + "_mc"));
    m->addChild(keys);
    auto txt = make<TextField>();
    txt->setName("txtPressedKey");
    m->addChild(txt);
    m->addChild(clip(2, "blink_mc"));
    m->addChild(clip(2, "mcBlueBin"));
    m->addChild(clip(2, "mcPurpleBin"));
    for (const char* s : {"snd_tubeappear", "snd_ding", "snd_bloop", "snd_nothing", "snd_c1tempo", "snd_swish"})
        m->addChild(clip(soundFrames, s));
    return m;
}

inline Ref<MovieClip> introMovie() {
    Ref<MovieClip> m = clip(220);
    for (const char* s : {"snd_intro", "snd_transition", "snd_10ones", "snd_10rows"}) m->addChild(clip(5, s));
    return m;
}

class RobotFixture : public testing_support::TestRuntime {
protected:
    void SetUp() override {
        TestRuntime::SetUp();
        host = make<RecordingHost>();
        stage().addChild(host);
        next = clip(2, "next_btn");
        next->setVisible(false);
        host->addChild(next);
    }
    void TearDown() override {
        Random::setSource({});
        app::EventHandler::removeAllEvents();
        host->clearSparkles();
        next = nullptr;
        host = nullptr;
        TestRuntime::TearDown();
    }

    // Plays the movie until it stops (at most n frames).
    void runUntilStopped(MovieClip& m, int n = 1200) {
        for (int i = 0; i < n && m.isPlaying(); ++i) rt().runFrames(1);
    }

    Ref<RecordingHost> host;
    Ref<MovieClip> next;
};

}  // namespace robot_test
