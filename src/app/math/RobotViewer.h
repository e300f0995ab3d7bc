#pragma once
// The robot place-value activity: the viewer of the sample and the host of its three stages
// (intro, one of three main movies drawn at random, and the Blue or Purple maze reward). The
// stage movies share one container fitted as 1400 x 950 movies; the nav bar's Next is shared by
// the stages and routed by the movie on top.
#include <string>

#include "app/math/ActivityViewer.h"
#include "app/math/StagedActivityHost.h"

namespace platform {
class Event;
}

namespace app {

class RobotIntro;
class RobotMain;
class RobotReward;

class RobotViewer : public ActivityViewer, public StagedActivityHost {
public:
    static constexpr const char* CLASS_NAME = "viewer.math.selected_2nd.RobotViewer";
    static constexpr const char* RATE_CODE = "m_mathgrade2_robot";
    static constexpr std::uint32_t TINT = 0x7A7A7A;
    static constexpr std::uint32_t LOADER_COLOUR = 0xFFFFE5;
    static constexpr double MOVIE_W = 1400;
    static constexpr double MOVIE_H = 950;
    static constexpr int HAND_DELAY_FRAMES = 120;
    static constexpr double HAND_OFFSET = 10;
    static constexpr double HAND_SCALE = 2;
    static constexpr double HINT_LIFE_S = 60;

    RobotViewer(SampleHost* mainObj, SampleHost* parentObj);
    ~RobotViewer() override;

    static void registerClass();
    // 1, 2 or 3, uniformly at random.
    static int getMainNO();
    static std::string moviePath(const std::string& name);

    void playMain() override;
    void playReward(const std::string& kind) override;
    void finalPing() override;
    // The close road: the close button's press, or nothing from the Next at the end of a reward.
    void closeBtnHandler(platform::Event* e);

    platform::Sprite* container() const { return container_.get(); }
    platform::DisplayObject* loader() const { return loader_.get(); }
    int mainNo() const { return mainNo_; }
    RobotIntro* introController() const { return intro_.get(); }
    RobotMain* mainController() const { return main_.get(); }
    RobotReward* rewardController() const { return reward_.get(); }
    platform::MovieClip* introMovie() const { return introMc_.get(); }
    platform::MovieClip* mainMovie() const { return mainMc_.get(); }
    platform::MovieClip* rewardMovie(const std::string& kind) const;

protected:
    platform::DisplayObjectContainer* hintLayer() override { return this; }
    void hintAdded() override;
    void hintsCleared() override;
    void tearDown() override;

private:
    void introArrived(platform::Ref<platform::MovieClip> movie);
    void mainArrived(platform::Ref<platform::MovieClip> movie);
    void rewardArrived(const std::string& kind, platform::Ref<platform::MovieClip> movie);
    void showMain();
    void showLoader();
    void removeLoader();
    void removeStage(platform::Ref<platform::MovieClip>& movie);
    void nextPress(platform::Event& e);
    void closePress(platform::Event& e);
    void hintTimeUp();

    platform::Ref<platform::Sprite> container_;
    platform::MovieClip* closeBtn_ = nullptr;
    platform::MovieClip* nextBtn_ = nullptr;
    platform::Ref<platform::DisplayObject> loader_;
    bool mainAwaited_ = false;
    std::string pendingReward_;  // the reward chosen before its movie arrived
    int mainNo_ = 0;
    platform::Ref<platform::MovieClip> introMc_, mainMc_, blueMc_, purpleMc_;
    platform::Ref<RobotIntro> intro_;
    platform::Ref<RobotMain> main_;
    platform::Ref<RobotReward> reward_;
};

}  // namespace app
