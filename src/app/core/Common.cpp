#include "app/core/Common.h"

#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/Trace.h"

namespace app {

int Common::getRnd(int max, int min) {
    if (min >= max && !(max == 0 && min <= 0)) {
        platform::traceAll("getRnd: no number below ", max, " is at least ", min);
        return min;
    }
    for (;;) {
        int v = static_cast<int>(std::floor(platform::Random::next() * max));
        if (v >= min) return v;
    }
}

}  // namespace app
