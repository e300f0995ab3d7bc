/*
 * Clears the sparkles and the hand, then detaches the hint from its parent, if any.
 */
#include "app/reading/SparkleHint.h"

#include "platform/display/DisplayObjectContainer.h"

namespace app {

void SparkleHint::takeDown(SparkleGenerator& hint) {
    hint.clearSparkles();
    hint.clearHandToggle();
    if (hint.parent()) hint.parent()->removeChild(&hint);
}

}  // namespace app
