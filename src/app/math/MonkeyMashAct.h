#pragma once
// The stage host of the monkey-mash game: loads its four movies (intro, main, bumper and roller
// coaster rides), switches the stages in the stage container (newest at the bottom, so the top
// child is the stage shown), owns the shared Next of the host's bar and the orb hint on it.
//
// It starts in the activity host's handshake: once the intro is in it listens for
// "startActivity" and then sets the registry key contentLoaded; the host answers on a later
// frame, and the intro plays with the bar's Next wired.
#include <string>

#include "app/math/StagedActivityHost.h"
#include "platform/display/Sprite.h"
#include "platform/timeline/MovieClip.h"

namespace platform {
class Event;
}

namespace app {

class ContentListHost;
class MonkeyMashIntro;
class MonkeyMashMain;
class MonkeyMashReward;

class MonkeyMashAct : public platform::Sprite, public StagedActivityHost {
public:
    static constexpr std::uint32_t LOADER_COLOUR = 0xFFFFFF;
    static constexpr int HAND_DELAY_FRAMES = 120;
    static constexpr double HAND_OFFSET = 80;
    static constexpr double HAND_SCALE = 2;
    static constexpr double HINT_LIFE_S = 60;

    // The content path of a movie: "intro", "main", "bumper" or "roller-coaster".
    static std::string moviePath(const std::string& name);

    explicit MonkeyMashAct(platform::Sprite* container);
    ~MonkeyMashAct() override;

    void playIntro(platform::Event& e);
    void playMain() override;
    void playReward(const std::string& kind) override;
    void finalPing() override;
    void nextBtnHandler(platform::Event& e);
    // Safe before the start (no bar yet) and twice (the close road, then the sample's removal).
    void destroy();

    platform::Sprite* container() const { return container_.get(); }
    platform::MovieClip* navBar() const { return nav_.get(); }
    platform::MovieClip* nextBtn() const { return next_.get(); }
    platform::DisplayObject* loader() const { return loader_.get(); }
    MonkeyMashIntro* introController() const { return intro_.get(); }
    MonkeyMashMain* mainController() const { return main_.get(); }
    MonkeyMashReward* rewardController() const { return reward_.get(); }
    platform::MovieClip* introMovie() const { return introMc_.get(); }
    platform::MovieClip* mainMovie() const { return mainMc_.get(); }
    platform::MovieClip* rewardMovie(const std::string& kind) const;
    bool finalPinged() const { return finalPinged_; }

protected:
    platform::DisplayObjectContainer* hintLayer() override { return nav_.get(); }
    void placeOrb(SparkGenPt& hint, platform::DisplayObject& target, double scale, bool withHand) override;
    void hintAdded() override;
    void hintsCleared() override;

private:
    ContentListHost* system() const;
    void load(const std::string& name, void (MonkeyMashAct::*arrived)(platform::Ref<platform::MovieClip>));
    void introArrived(platform::Ref<platform::MovieClip> movie);
    void mainArrived(platform::Ref<platform::MovieClip> movie);
    void bumperArrived(platform::Ref<platform::MovieClip> movie);
    void rollerArrived(platform::Ref<platform::MovieClip> movie);
    void rewardArrived(const std::string& kind);
    void showMain();
    void showLoader();
    void removeLoader();
    void removeStage(platform::Ref<platform::MovieClip>& movie);
    void hintTimeUp();

    platform::WeakRef<platform::Object> system_;
    platform::Ref<platform::Sprite> container_;
    platform::Ref<platform::MovieClip> nav_;
    platform::Ref<platform::MovieClip> next_;
    platform::Ref<platform::DisplayObject> loader_;
    platform::Ref<platform::MovieClip> introMc_, mainMc_, bumperMc_, rollerMc_;
    platform::Ref<MonkeyMashIntro> intro_;
    platform::Ref<MonkeyMashMain> main_;
    platform::Ref<MonkeyMashReward> reward_;
    std::string pendingReward_;  // the ride chosen before its movie arrived
    bool finalPinged_ = false;
    bool destroyed_ = false;
};

}  // namespace app
