#pragma once
// The coin sample: drives the coin movie (it shows nothing itself). The child taps coins on
// four stages; the monkey deposits them with a running total; the last stage asks for the coin
// that pays a price. Made by the sample screen with (host, movie root, the bar's next_btn,
// season); "default" counts as no season.
//
// Content it drives: the root's frames 1-4 hold the stage clips (Stage1, Stage2, Stage3,
// StageEnd). A stage's timeline labels drive the run (tested case-insensitively by substring,
// once per labelled frame). On a stage: items obj<d> (coins on frames below 165 with labels
// <Coin>Spin / <Coin>H / <Coin>T and a spin_mc child; objects from frame 165 with labels
// <Object> and <Object>_play), tray (where tray coins c<k> are laid), monkey ("deposit"),
// slot, changeNum, replay_btn, bg (season labels), reward_mc; on the root snd_music.
#include <string>
#include <vector>

#include "app/core/SampleHost.h"
#include "platform/core/Object.h"
#include "platform/timeline/MovieClip.h"

namespace platform {
class Event;
class Tween;
}  // namespace platform

namespace app {

class SoundClip;
class SparkleGenerator;

class CoinMonkeyAct : public platform::Object {
public:
    static constexpr const char* CLASS_NAME = "math.money.CoinMonkeyAct";
    static void registerClass();

    CoinMonkeyAct(SampleHost* host, platform::Ref<platform::MovieClip> root, platform::Ref<platform::MovieClip> nextBtn,
                  std::string season);
    ~CoinMonkeyAct() override;

    // For tests and the headless runs.
    const std::vector<std::string>& sequence() const { return sequence_; }
    int stageNumber() const { return stageNo_; }
    int scene() const { return scene_; }
    int total() const { return total_; }
    const std::string& season() const { return season_; }
    platform::MovieClip* stage() const;
    std::size_t trayCount() const { return tray_.size(); }

private:
    struct Item {
        std::string name;  // coin or object name
        platform::WeakRef<platform::MovieClip> clip;
        bool coin = false;
        bool done = false;
        bool heads = true;
    };

    void startStage(int n);
    void frameHandler(platform::Event& e);
    void onLabel(const std::string& label);
    void chooseItems();
    void enableItems(bool on);
    void itemPressHandler(platform::Event& e);
    void tapCoin(Item& item);
    void tapObject(Item& item);
    void endStageTap(Item& item);
    void endScene(double delay);
    void nextScene();
    void flyToTray(int digit);
    void depositNext();
    void depositStep(int step);
    void replayHandler(platform::Event& e);
    void nextHandler(platform::Event& e);
    void showNext();
    void startHintTimer(double seconds);
    void showHint();
    void clearHint();
    void idleTimeout();
    void bgIn();
    void rewardText();
    Item* itemOf(platform::DisplayObject* clip);
    void playSound(const std::string& name);
    void later(double seconds, void (CoinMonkeyAct::*fn)());
    platform::MovieClip* stageChild(const char* name) const;

    SampleHost* host_;
    platform::Ref<platform::MovieClip> root_;
    platform::Ref<platform::MovieClip> next_;
    std::string season_;
    std::vector<std::string> sequence_;
    int stageNo_ = 0;
    std::vector<std::vector<std::string>> scenes_;
    int scene_ = 0;
    std::vector<Item> items_;
    std::vector<platform::Ref<platform::MovieClip>> tray_;
    std::vector<std::string> trayCoins_;  // deposit order: last in, first out
    std::vector<int> waiting_;            // digits of tapped coins still to fly
    int total_ = 0;
    int lastFrame_ = 0;
    std::string lastLabel_;
    int depositing_ = -1;
    bool firstScene_ = true;
    bool idle_ = false;
    platform::Ref<SoundClip> music_;
    platform::Ref<SparkleGenerator> hint_;
    platform::WeakRef<platform::DisplayObject> hintTarget_;
    unsigned hintSerial_ = 0;
    unsigned idleSerial_ = 0;
};

}  // namespace app
