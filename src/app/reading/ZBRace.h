#pragma once
// The race between a girl and a boy on a book page. The child starts the race and taps the
// runners' buttons to push the boy ahead or hold him back; when the timer clip runs out the
// leader wins, a winner clip plays, and the winner decides which half of the next page shows.
#include <optional>

#include "app/reading/BookMiniGame.h"
#include "platform/timeline/MovieClip.h"

namespace platform {
class Event;
}

namespace app {

class ZBRace : public BookMiniGame {
public:
    static constexpr const char* CLASS_NAME = "viewer.reading.ZBRace";
    static constexpr int TOTAL = 9;        // boy presses before he is as far ahead as he goes
    static constexpr double STEP = 18;     // px each runner moves per press
    static constexpr int BOY_WINS_AT = 5;  // count at the timer's end from which the boy wins
    static constexpr int RUN_LOOP_END = 26;
    static constexpr int APPLE_LOOP_END = 80;

    static void registerClass();
    static PageRecord girlRecord();
    static PageRecord boyRecord();

    ZBRace(platform::Ref<platform::MovieClip> clip, Options options = {});

    void stop() override;
    std::optional<PageRecord> chargeParams() const override { return record_; }

    int count() const { return count_; }
    platform::MovieClip* frameClip() const { return frame_.get(); }

private:
    platform::MovieClip* part(const char* name) const;
    void listenTick(platform::MovieClip* clip, void (ZBRace::*fn)(platform::Event&));
    void unlistenTick();

    void onStart(platform::Event& e);
    void onApple(platform::Event& e);
    void onBoy(platform::Event& e);
    void onGirl(platform::Event& e);
    void onTick(platform::Event& e);
    void onWinnerTick(platform::Event& e);

    platform::Ref<platform::MovieClip> mc_;
    platform::Ref<platform::MovieClip> frame_;
    // The pressed parts live on frame 1 only: held so their listeners can still be removed.
    platform::Ref<platform::MovieClip> start_, apple1_, apple2_, boyBtn_, girlBtn_;
    platform::Ref<platform::MovieClip> ticking_, winnerTicking_;
    int count_ = 0;
    int loopEnd_ = RUN_LOOP_END;
    PageRecord record_;
};

}  // namespace app
