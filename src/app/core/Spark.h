#pragma once
// One sparkle of a burst: the library clip Spark on one of its looks, growing to its own
// maximum and shrinking away while it spins. Below scale 0.1 it leaves its burst.
#include "platform/timeline/MovieClip.h"

namespace app {

class Sparkles;

class Spark : public platform::MovieClip {
public:
    Spark(Sparkles* owner, int look);

    double maxScale = 0;
    bool scaleUp = true;
    int dir = 0;

    void onTick(platform::Event& e);
    void stopWatching();

private:
    platform::WeakRef<Sparkles> owner_;
};

}  // namespace app
