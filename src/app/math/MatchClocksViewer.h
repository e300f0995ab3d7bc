#pragma once
// The viewer of the match-clocks sample: tints the background, builds the nav bar (close only)
// and a loading animation, loads the match-clocks movie, draws today's clock theme and the three
// turns, loads the theme's clock movie (the plain clocks when the theme's cannot be loaded), then
// the reward movie 10 s after the game has started.
// The game finds the movies, the bar and this viewer in the registry (clock_* keys).
#include <string>

#include "app/core/RegistryKey.h"
#include "app/math/ActivityViewer.h"
#include "app/math/ClockTurnList.h"

namespace platform {
class Event;
}

namespace app {

class MatchClocksAct;

class MatchClocksViewer : public ActivityViewer {
public:
    static constexpr const char* CLASS_NAME = "math.measure.MatchClocksViewer";
    static constexpr const char* RATE_CODE = "m_measure_matchClocks";
    static constexpr std::uint32_t TINT = 0xC2C2F6;

    MatchClocksViewer(SampleHost* mainObj, SampleHost* parentObj);

    // The finished usage report; the game sends it once, after the third turn.
    void sendNRate();

    const std::string& holiday() const { return holiday_; }
    const ClockTurnList& clockObj() const { return clockObj_; }
    bool turnsDrawn() const { return turnsDrawn_; }
    platform::MovieClip* loader() const { return loader_.get(); }
    // The game's stage is ready: both movies are in and the loading animation is gone.
    bool ready() const { return ready_; }
    MatchClocksAct* game() const { return content_mc_.get(); }
    // The registry keys this viewer hands the game.
    static constexpr RegistryKey KEYS[] = {RegKey::clock_nav_mc, RegKey::clock_main_obj, RegKey::clock_act_mc,
                                           RegKey::clock_anime_mc, RegKey::clock_reward_mc};

protected:
    void tearDown() override;
    void closeSoundEnded() override;

private:
    void actArrived(platform::Ref<platform::MovieClip> root);
    void loadClocks();
    void clocksArrived(platform::Ref<platform::MovieClip> root);
    void clocksMissing();
    void loadReward();
    void closeHandler(platform::Event& e);
    void removeLoader();

    platform::Ref<platform::MovieClip> loader_;
    platform::Ref<MatchClocksAct> content_mc_;
    platform::MovieClip* closeBtn_ = nullptr;
    std::string holiday_;
    ClockTurnList clockObj_;
    bool turnsDrawn_ = false;
    bool ready_ = false;
};

}  // namespace app
