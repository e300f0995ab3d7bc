#pragma once
// Taking an activity's hint (sparkles and hand) off the screen.
#include <utility>

#include "app/core/SparkleGenerator.h"
#include "platform/core/Object.h"

namespace app {

class SparkleHint {
public:
    // Empties `hint` and takes the hint it held, if any, off the screen.
    template <class G>
    static void remove(platform::Ref<G>& hint) {
        if (platform::Ref<G> h = std::exchange(hint, nullptr)) takeDown(*h);
    }

private:
    static void takeDown(SparkleGenerator& hint);
};

}  // namespace app
