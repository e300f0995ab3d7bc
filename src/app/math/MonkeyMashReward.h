#pragma once
// Drives a monkey-mash ride (bumper cars or roller coaster): the host plays it from its first
// frame; on its last frame it stops and Next fades in (when it is not already showing), moved
// up to y 640 of the bar. Next then leaves the activity through the host.
#include "platform/core/Object.h"
#include "platform/timeline/MovieClip.h"

namespace platform {
class Event;
}

namespace app {

class MonkeyMashReward : public platform::Object {
public:
    static constexpr double NEXT_Y = 640;
    static constexpr double NEXT_FADE_S = 1;

    MonkeyMashReward(platform::MovieClip* movie, platform::MovieClip* nextBtn);
    ~MonkeyMashReward() override;

    void destroy();

private:
    void watch(platform::Event& e);

    platform::WeakRef<platform::MovieClip> movie_;
    platform::WeakRef<platform::MovieClip> next_;
};

}  // namespace app
