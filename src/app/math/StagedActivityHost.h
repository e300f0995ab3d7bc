#pragma once
// What the controllers of a staged activity (intro, main, reward) call on their host, and the
// help hints the host keeps for them. The flow itself (which movie is on top, what Next does)
// belongs to each host; a host holds its stage movies in one container, newest at the bottom.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/display/DisplayObjectContainer.h"

namespace app {

class SparkGenPt;
class SparkleGenerator;

class StagedActivityHost {
public:
    StagedActivityHost();
    virtual ~StagedActivityHost();

    // The intro is over: show the main stage, or a loading animation until it arrives.
    virtual void playMain() = 0;
    // The main stage is over: show the reward of that kind and drop the main stage.
    virtual void playReward(const std::string& kind) = 0;
    // The last answer is in: the finished report, at most once per host.
    virtual void finalPing() = 0;

    // Help hints the host owns: cleared by clearSparkles() or by themselves after 60 s.
    void addSparkles(platform::DisplayObject* target, double scale, std::uint32_t colour, double radius, bool withHand,
                     int sparkType);
    void addSparklesOrb(platform::DisplayObject* target, double scale, bool withHand);
    void clearSparkles();
    bool hasHint() const { return !hints_.empty(); }

protected:
    // Where hints go (laid out in stage coordinates); null: no hint is shown.
    virtual platform::DisplayObjectContainer* hintLayer() = 0;
    // Called after a hint is made and after the hints are cleared (a host schedules and cancels
    // its own timed clear here).
    virtual void hintAdded() {}
    virtual void hintsCleared() {}
    // Lights an orb hint's generator (already on hintLayer()) for the target, with the hand
    // when asked; a host that points its orbs elsewhere overrides it.
    virtual void placeOrb(SparkGenPt& hint, platform::DisplayObject& target, double scale, bool withHand);
    // Inserts a stage movie at the bottom of the container (the caller removes the one it replaces).
    static void insertStage(platform::DisplayObjectContainer& container, platform::DisplayObject& movie);
    // True once per host: guards the finished report.
    bool takeFinalPing();
    // How a host's pointing hand comes: its delay in frames, its offset and its scale.
    int handDelay_ = 0;
    double handOffset_ = 0;
    double handScale_ = 1;

private:
    platform::Ref<SparkGenPt> newHint();

    // Every hint made since the last clearSparkles(): a stage may light several targets at once.
    std::vector<platform::Ref<SparkleGenerator>> hints_;
    bool pinged_ = false;
};

}  // namespace app
