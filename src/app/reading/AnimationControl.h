#pragma once
// Press-to-play animations drawn into book movies, with no code in the movie: a button named
// `animate_btn_<N>_<params>` drives its sibling clip `animation_<N>`, and the parameter text
// says how:
//   s<F>   a stop frame (several allowed)         t<F>  the restart frame (used at the last frame)
//   b<K>   the button starts hidden and flips at its K-th press
//   o[<M>] one play; at the last frame it ends for good and presses animation_<M>
//   l      loop: plays at once (idle and loop timers stop and restart it)
//   m      carries sound: ignores presses while `disabled`, reports through onAnimation
//   up     lift button and clip out of `book` onto the movie root
//   n<F><text>  hand <text> to the next controller made for the number it names
//   g<A>_<B> / g<B>  play frames A (or 1) to B once at creation
//   f<F>a<n>a<m>...  at frame F press the controllers of animation_<n>, animation_<m>
// Controllers live from a page show to its close (killAll). Listeners go through the ledger.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class Event;
class MovieClip;
}  // namespace platform

namespace app {

class AnimationControl : public platform::EventDispatcher {
public:
    static constexpr const char* PREFIX = "animate_btn";
    static constexpr const char* TARGET_PREFIX = "animation_";

    // Class-level state.
    static std::vector<platform::Ref<AnimationControl>> animControls;
    static std::function<void(bool)> onAnimation;                    // sound-carrying ones only
    static std::function<void(AnimationControl*)> onStartAnimation;  // every press
    static std::function<void(AnimationControl*)> onEndAnimation;    // every stop frame
    static std::string newParam;
    static bool disabled;

    // Parses the button's name; lists itself only when it has a parent and a target.
    explicit AnimationControl(platform::DisplayObject* btn);
    ~AnimationControl() override;

    // A controller for every child whose name begins with "animate_btn" (nested ones with deep).
    static void initPageBtns(platform::DisplayObjectContainer* container, bool deep = false);
    static void sostLoopAnime(bool on);
    static void killAll();
    static bool activeMC();
    // Every active controller back to its restart frame (or 1), armed again.
    static void stop();
    // Forgets hooks, the handed text and the flag (tests and a fresh start).
    static void resetAll();

    void onEventDownBtn();
    void stopAnime();
    void kill();

    // What the name said.
    bool listed() const { return listed_; }
    const std::string& number() const { return number_; }
    const std::string& params() const { return params_; }
    const std::vector<int>& stopFrames() const { return stops_; }
    int restartFrame() const { return restart_; }
    int rangeStart() const { return rangeA_; }
    int rangeEnd() const { return rangeB_; }
    bool onePlay() const { return onePlay_; }
    const std::string& chained() const { return chained_; }
    int toggleClick() const { return toggle_; }
    bool lifted() const { return lifted_; }
    int nextParamFrame() const { return nextParamFrame_; }
    const std::string& nextParamText() const { return nextParamText_; }
    bool loop() const { return loop_; }
    bool soundCarrying() const { return sound_; }
    bool active() const { return active_; }
    void setActive(bool on);
    bool firstStart() const { return firstStart_; }
    int clickCount() const { return clicks_; }
    bool finished() const { return finished_; }
    bool watching() const { return watching_; }
    const std::map<std::string, std::vector<std::string>>& frameLinks() const { return links_; }

    platform::DisplayObject* btn() const { return btn_.get(); }
    platform::MovieClip* _animationTarget() const { return target_.get(); }

    void onDown(platform::Event& e);
    void onTick(platform::Event& e);

private:
    void parse(std::string p);
    void lift();
    void press();
    void armPress();
    void disarmPress();
    void updateTick();
    void fireLinks(int frame);
    void reachStop();
    // Whether the button may take presses when nothing runs.
    bool pressable() const { return !stops_.empty() && !finished_; }
    static void pressAllNamed(const std::string& targetName);

    platform::Ref<platform::DisplayObject> btn_;
    platform::Ref<platform::MovieClip> target_;
    std::string number_;
    std::string params_;
    std::vector<int> stops_;
    int restart_ = -1;
    int rangeA_ = -1, rangeB_ = -1;
    bool firstStart_ = true;
    bool onePlay_ = false;
    bool finished_ = false;
    std::string chained_;
    int clicks_ = -1;
    int toggle_ = -1;
    bool lifted_ = false;
    int nextParamFrame_ = -1;
    std::string nextParamText_;
    bool loop_ = false;
    bool sound_ = false;
    bool active_ = false;
    bool listed_ = false;
    bool watching_ = false;                                  // from a press to a stop frame
    bool rangeWatching_ = false;                             // the play-range at creation
    int lastLinkFrame_ = -1;                                 // links fire once per frame entered
    std::map<std::string, std::vector<std::string>> links_;  // frame number text -> animation names
};

}  // namespace app
