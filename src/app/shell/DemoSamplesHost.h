#pragma once
// What the sample-update checker needs of its host: somewhere to hand a newer sample movie.
#include "platform/timeline/MovieClip.h"

namespace app {

class DemoSamplesHost {
public:
    virtual ~DemoSamplesHost() = default;
    // The root of the newer sample movie, all its clips stopped.
    virtual void demo_swf(const platform::Ref<platform::MovieClip>& root) = 0;
};

}  // namespace app
