#pragma once
// Drives one of the three robot main movies: twelve place-value questions answered on a pad of
// ten keys, three Next stops between the rounds, the two bins that choose the maze reward, and
// the hand-over to the reward. The movie carries pictures and voice; this class stops and starts
// its timeline at given frames and plays its sound clips.
#include <map>
#include <string>

#include "app/math/SoundClip.h"
#include "platform/core/Object.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"
#include "platform/tween/Tween.h"

namespace platform {
class Event;
}  // namespace platform

namespace app {

class StagedActivityHost;
class SparkleGenerator;

class RobotMain : public platform::Object {
public:
    static constexpr int ANSWERS = 12;
    static constexpr int BINS_FRAME = 967;
    static constexpr int OPEN_FRAME = 968;
    static constexpr int SWISH_FRAME = 972;
    static constexpr int HANDOVER_FRAME = 982;
    static constexpr double KEY_RELEASE_MS = 400;
    static constexpr double NEXT_HINT_MS = 4000;
    static constexpr double HINT_LIFE_S = 60;

    RobotMain(StagedActivityHost* host, platform::MovieClip* movie, int mainNo, platform::MovieClip* nextBtn);
    ~RobotMain() override;

    void playMain();
    void nextHandler();
    void destroy();
    void keyReleased(int digit);

    // The expected digit of an answer of a main movie (0 outside 1..12).
    static int expectedDigit(int mainNo, int answerNo);
    // The answer of each main movie that asks about an empty column.
    static bool emptyColumn(int mainNo, int answerNo);
    // The frames of the answer stops, in order.
    static const int* answerFrames();

    int answerNo() const { return nAnswerNo_; }
    bool keyboardEnabled() const { return enabled_; }
    int pressedKey() const { return pressed_; }
    const std::string& rewardKind() const { return rewardKind_; }
    platform::Sprite* starHolder() const { return stars_.get(); }
    SoundClip* sound(const std::string& name);

private:
    void showKeys();
    void answerStop();
    void nextStop();
    void bins();
    void openReward();
    void swish();
    void handOver();
    void keyPress(platform::Event& e);
    void keyTimerFired();
    void judge(int digit);
    void binPress(platform::Event& e);
    void blinkOff();
    void scheduleBlinkOff();
    void tubeEnded();
    void silenceEmptyColumn();
    void nextHint();
    void setKeyboard(bool on);
    void startStars();
    void starCycle();
    void starFade();
    void removeStars();
    platform::MovieClip* child(const char* name) const;
    platform::MovieClip* key(int d) const;
    void playSound(const char* name);

    StagedActivityHost* host_;
    platform::WeakRef<platform::MovieClip> movie_;
    platform::WeakRef<platform::MovieClip> next_;
    int mainNo_;
    int nAnswerNo_ = 0;
    bool enabled_ = false;
    int pressed_ = -1;
    int keyTimer_ = 0;
    int nextTimer_ = 0;
    std::string rewardKind_;
    std::map<std::string, platform::Ref<SoundClip>> sounds_;
    platform::Ref<platform::Tween> blinkOff_;
    platform::Ref<platform::Sprite> stars_;
    platform::Ref<SparkleGenerator> star_;
    platform::Ref<platform::Tween> starStep_;
    platform::Ref<platform::Tween> starsEnd_;
};

}  // namespace app
