#pragma once
// Hand-built match-clocks movies (the named clips, labels and lengths the game drives; every
// sound clip a few frames long) and a viewer whose own loads never arrive, so a test hands the
// game exactly these movies through the registry.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TestSampleHost.h"
#include "app/core/EventHandler.h"
#include "app/core/GlobalVars.h"
#include "app/core/LoadFixture.h"
#include "app/math/MatchClocksAct.h"
#include "app/math/MatchClocksViewer.h"
#include "app/support/TestFiles.h"
#include "platform/core/Random.h"
#include "platform/events/MouseEvent.h"
#include "platform/movie/ClassSpace.h"
#include "platform/movie/MovieLibrary.h"
#include "platform/movie/MovieParser.h"
#include "platform/text/TextField.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/Timeline.h"
#include "support/Clips.h"
#include "support/Pointer.h"

namespace clocks_test {

using namespace platform;

using testing_support::child;
using testing_support::clip;
using testing_support::press;

inline Ref<TextField> field(const std::string& name) {
    auto t = make<TextField>();
    t->setName(name);
    return t;
}

// The match-clocks movie. A strip's sounds are 3 frames each, then an "end" label.
inline Ref<MovieClip> actMovie() {
    Ref<MovieClip> m = clip(1);
    m->addChild(clip(1, "clocks_bg"));
    Ref<MovieClip> stars = clip(1, "clock_stars");
    for (int i = 1; i <= 3; ++i) {
        std::vector<std::pair<std::string, int>> labels;
        int f = 10;
        for (const char* theme : {"pumpkin", "winter", "valentine", "clover", "earth", "spring", "fall"})
            for (int t = 1; t <= 3; ++t) labels.emplace_back(theme + std::to_string(t), f++);
        Ref<MovieClip> s = clip(f - 1, "star" + std::to_string(i), labels);
        s->addChild(clip(4, "pop_mc"));
        stars->addChild(s);
    }
    m->addChild(stars);
    m->addChild(clip(4, "smoke_pop_mc"));
    for (int i = 1; i <= 3; ++i) {
        Ref<MovieClip> dc = clip(7, "dc" + std::to_string(i));
        dc->addChild(field("txt"));
        m->addChild(dc);
    }
    for (const char* s : {"snd_poof", "snd_clock", "snd_intro_time", "snd_wrong", "snd_cymbal", "snd_rainbow"})
        m->addChild(clip(4, s));
    m->addChild(clip(6, "snd_tickpop"));
    m->addChild(clip(6, "snd_ticktock"));
    auto strip = [](const std::string& name, const std::string& sound, int n) {
        std::vector<std::pair<std::string, int>> labels;
        for (int k = 1; k <= n; ++k) {
            labels.emplace_back(sound + std::to_string(k), 2 + 4 * (k - 1));
            labels.emplace_back("end" + sound + std::to_string(k), 5 + 4 * (k - 1));
        }
        return clip(1 + 4 * n, name, labels);
    };
    m->addChild(strip("snd_kudos", "kudos", 4));
    m->addChild(strip("snd_music", "music", 3));
    return m;
}

// A clock movie of `types` frames; each clock<type> has 5 frames (frames 2-5 its celebration).
inline Ref<MovieClip> clockMovie(int types, bool bunnies) {
    Ref<MovieClip> m = clip(types);
    for (int t = 1; t <= types; ++t) {
        Ref<MovieClip> c = clip(5, "clock" + std::to_string(t));
        c->setX(512);
        c->setY(330);
        Ref<MovieClip> body = clip(1, "clock");
        Ref<MovieClip> face = clip(1, "face_mc");
        face->addChild(clip(1, "minute"));
        face->addChild(clip(1, "hour"));
        body->addChild(face);
        c->addChild(body);
        c->addChild(clip(1, "bubble_mc"));
        c->addChild(field("time_txt"));
        if (bunnies && t == 1)
            for (int n = 1; n <= 12; ++n) c->addChild(clip(3, "b" + std::to_string(n)));
        m->addChild(c);
    }
    return m;
}

inline Ref<MovieClip> rewardMovie() {
    Ref<MovieClip> m = clip(1);
    m->addChild(clip(20, "anime_mc", {{"initEnd", 8}, {"replay", 10}, {"replayEnd", 18}}));
    return m;
}

class ClocksFixture : public testing_support::LoadFixture {
protected:
    void SetUp() override {
        LoadFixture::SetUp();
        app::AppFuncs::moreURL = SITE;
        for (const char* n : {"navbars", "loader"}) ASSERT_TRUE(app_test::addCommonGroup(n));
        // The viewer's own movies are not served: the tests hand the game theirs.
        Random::seed(11);
    }
    void TearDown() override {
        app::EventHandler::removeAllEvents();
        game = nullptr;
        viewer = nullptr;
        Random::setSource({});
        LoadFixture::TearDown();
    }

    // Starts the game of a theme on these movies (the reward movie only when given).
    void start(const std::string& theme, Ref<MovieClip> reward = rewardMovie()) {
        viewer = make<app::MatchClocksViewer>(&host, &host);
        host.viewer = viewer.get();
        stage().addChild(viewer);
        act = actMovie();
        anime = clockMovie(theme.empty() ? 8 : 3, theme == "spring");
        app::GlobalVars::obj.set(app::RegKey::clock_act_mc, act);
        app::GlobalVars::obj.set(app::RegKey::clock_anime_mc, anime);
        if (reward) app::GlobalVars::obj.set(app::RegKey::clock_reward_mc, reward);
        turns = app::ClockTurnList::build(theme);
        game = make<app::MatchClocksAct>(turns);
        viewer->addChildAt(game, 0);
    }

#ifdef ZB_CLOCK_FIXTURES
    // Every spoken clock a short tone, where the game looks for them (the site's transport is
    // the only one here, so it serves the package's files too).
    void voiceClocks() {
        const std::string tone = app_test::readFile((std::filesystem::path(ZB_CLOCK_FIXTURES) / "tone.mp3").string());
        for (int h = 1; h <= 12; ++h)
            for (const char* form : {"oclock", "thirty"})
                memory->serve("ms/math/narvo/" + std::to_string(h) + form + ".mp3", tone);
        app::GlobalVars::obj.set(app::RegKey::ms_folder, "ms/");
    }
#endif

    MovieClip* dc(int i) const { return game->digitalClock(i); }
    MovieClip* next() const { return child(viewer->navBar(), "next_btn"); }
    TextField* timeText() const {
        return game->clock() ? dynamic_cast<TextField*>(game->clock()->getChildByName("time_txt")) : nullptr;
    }
    DisplayObject* hand(const char* name) const {
        return child(child(game->clock(), "clock"), "face_mc")->getChildByName(name);
    }
    bool runFor(double seconds) {
        rt().advance(seconds * 1000);
        return true;
    }
    bool waitFor(app::MatchClocksAct::Phase p, int frames = 400) {
        return runUntil([&] { return game->phase() == p && game->inputOpen(); }, frames);
    }
    // Picks the right clock and waits until the turn is done and Next is there.
    void pickRight() {
        ASSERT_TRUE(waitFor(app::MatchClocksAct::Phase::Answering));
        press(dc(game->round().right()));
        ASSERT_TRUE(waitFor(app::MatchClocksAct::Phase::Answered));
    }

    // Plays a turn through: the right pick, then Next.
    void playTurn() {
        pickRight();
        press(next());
    }

    testing_support::TestSampleHost host;
    app::ClockTurnList turns;
    Ref<app::MatchClocksViewer> viewer;
    Ref<app::MatchClocksAct> game;
    Ref<MovieClip> act, anime;
};

}  // namespace clocks_test
