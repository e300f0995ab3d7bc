#pragma once
// Drives a robot maze reward (Blue or Purple): the child walks the robot from the start to the
// goal of the maze with four arrows (a held arrow repeats every 7 frames); at the goal the movie
// plays its celebration and ends on a replay button and the Next.
#include <string>
#include <utility>
#include <vector>

#include "app/math/SoundClip.h"
#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/timeline/MovieClip.h"

namespace platform {
class Event;
}

namespace app {

class StagedActivityHost;

class RobotReward : public platform::Object {
public:
    using Link = std::pair<platform::Point, platform::Point>;
    enum class Walk { None, Moving, Bumping };
    static constexpr int REPEAT_TICKS = 7;
    static constexpr double BUMP_PX = 10;
    static constexpr double NEXT_HINT_MS = 4000;

    RobotReward(StagedActivityHost* host, platform::MovieClip* movie, const std::string& kind,
                platform::MovieClip* nextBtn);
    ~RobotReward() override;

    void destroy();

    static const std::vector<Link>& mazeLinks(const std::string& kind);
    // The link index taken from `from` for direction d (0 right, 1 down, 2 left, 3 up), or -1.
    static int chooseLink(const std::vector<Link>& links, platform::Point from, int d, double* bestAngle = nullptr);

    // Arrow input (the arrow holders' handlers call these; tests may too).
    void pressArrow(int d);
    void releaseArrow();

    platform::Point currentPoint() const { return current_; }
    bool boardEnabled() const { return boardEnabled_; }
    bool robotMoving() const { return moving_; }
    int bumps() const { return bumps_; }
    bool atGoal() const;

private:
    void startMaze();
    void rewardEnded();
    void replay(platform::Event& e);
    void stopBoard();
    void stopRobot();
    void sound(const char* name);
    void soundFrame(int frame);
    void move(int d);
    void turnTo(int facing);
    void showPose();
    void arrowDown(platform::Event& e);
    void arrowUp(platform::Event& e);
    void boardTick(platform::Event& e);
    void robotTick(platform::Event& e);
    void endWalk();
    void detachMaze();
    void nextHint();
    platform::MovieClip* child(platform::MovieClip* parent, const char* name) const;

    StagedActivityHost* host_;
    platform::WeakRef<platform::MovieClip> movie_;
    platform::WeakRef<platform::MovieClip> next_;
    platform::WeakRef<platform::DisplayObject> releases_;  // where the hold's release is heard
    std::string kind_;
    bool blue_;
    const std::vector<Link>* links_;
    std::vector<int> frames_;
    std::vector<platform::Ref<SoundClip>> clips_;
    platform::Point current_{};
    bool moving_ = false;
    bool boardEnabled_ = false;
    int held_ = -1;
    int boardTicks_ = 0;
    int bumps_ = 0;
    Walk walk_ = Walk::None;
    int ticks_ = 0;
    double stepX_ = 0, stepY_ = 0;
    int pose_ = 0;
    int facing_ = 0;
    int dir_ = 0;
    int nextTimer_ = 0;
    bool replayArmed_ = false;
};

}  // namespace app
