#pragma once
// The two mini-games of the fable books. The number game ("ZBMorning"): the child picks the sum
// that makes two monkey groups equal, counting up and then down, over three stages. The dragon
// game (any other name): dragging the pointer up and down moves a dragon through the clip's
// frames. Neither hands the next page anything. Every read cancels all the app's tweens, so the
// book viewer calls endAnimation() at each read start and end to set the end state of the fades
// that were cut short.
#include <optional>
#include <string>

#include "app/reading/BookMiniGame.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timer/Timer.h"

namespace platform {
class Event;
}

namespace app {

class ZBChinese : public BookMiniGame {
public:
    static constexpr const char* CLASS_NAME = "viewer.reading.ZBChinese";
    static constexpr const char* NUMBER_GAME = "ZBMorning";
    static constexpr double LOCK_MS = 1000, LONG_LOCK_MS = 3000, LEVEL_MS = 2500, STOP_MS = 30000;
    static constexpr int STEAL_LOOP_FROM = 32, STEAL_LOOP_TO = 47;

    static void registerClass();

    ZBChinese(platform::Ref<platform::MovieClip> clip, Options options = {});

    void stop() override;
    std::optional<PageRecord> chargeParams() const override { return std::nullopt; }
    void endAnimation() override;
    bool takesSentenceCalls() const override { return true; }

    bool numberGame() const { return numberGame_; }
    int level() const { return level_; }
    int fadeStep() const { return fadeStep_; }
    bool locked() const { return lock_; }
    // The dragon game's frame for a pointer at y in the clip's parent.
    static int dragonFrame(double y);

private:
    platform::MovieClip* c(const std::string& name) const;
    platform::DisplayObject* part(const std::string& name) const;
    void show(const std::string& name, bool v) const;
    void setAlpha(const std::string& name, double a) const;
    void fade(const std::string& name, double to, double seconds, double delay = 0) const;
    void playFrom1(const std::string& name) const;

    void setupNumbers();
    void prepareButton(const std::string& name);
    void prepareClip(const std::string& name);
    void holdAtEnd(std::string name);
    void stealLoop();
    void lockFor(double ms);

    void onOver(platform::Event& e);
    void onOut(platform::Event& e);
    void onNumber(platform::Event& e);
    void onUnlock(platform::Event& e);
    void onLevelTimer(platform::Event& e);
    void onStopTimer(platform::Event& e);
    void onNextStage(platform::Event& e);
    void stageEnd1();
    void stageEnd2();
    void win();
    void stopGame();

    void onDragonDown(platform::Event& e);
    void onDragonMove(platform::Event& e);
    void onDragonUp(platform::Event& e);
    void unlistenDrag();

    platform::Ref<platform::MovieClip> mc_;
    bool numberGame_ = false;
    int level_ = 1;
    int fadeStep_ = 0;
    bool lock_ = false;
    int levelEnd_ = 0;  // which stage end the level timer runs to: 1, 2, or 3 for the win
    platform::Ref<platform::Timer> lockTimer_, levelTimer_, stopTimer_;
    std::vector<std::string> buttons_;  // the number buttons given listeners
    platform::Ref<platform::EventDispatcher> dragRoot_;
};

}  // namespace app
