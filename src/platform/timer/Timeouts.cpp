/*
 * Forwards timeout calls to the current runtime; without one, setting gives a traced 0 and
 * clearing does nothing.
 */
#include "platform/timer/Timeouts.h"

#include "platform/Runtime.h"
#include "platform/core/Trace.h"

namespace platform {

int setTimeout(double ms, const BoundMethod& fn) {
    Runtime* rt = Runtime::current();
    if (!rt) {
        trace("setTimeout: no runtime");
        return 0;
    }
    return rt->setTimeout(ms, fn);
}

void clearTimeout(int id) {
    if (Runtime* rt = Runtime::current()) rt->clearTimeout(id);
}

}  // namespace platform
