/*
 * Enters the math activities in the class registry under their names. MatchClocksViewer is added
 * here directly, with the types of its two constructor arguments, while the others go through
 * their own registerClass.
 */
#include "app/math/MathManifest.h"

#include "app/math/CoinMonkeyAct.h"
#include "app/math/DividePizza.h"
#include "app/math/MatchClocksViewer.h"
#include "app/math/MonkeyMashViewer.h"
#include "app/math/RobotViewer.h"
#include "platform/core/ClassRegistry.h"

namespace app {

void MathManifest::exportAll() {
    auto& reg = platform::ClassRegistry::instance();
    CoinMonkeyAct::registerClass();
    DividePizza::registerClass();
    reg.add<MatchClocksViewer, SampleHost*, SampleHost*>(MatchClocksViewer::CLASS_NAME);
    MonkeyMashViewer::registerClass();
    RobotViewer::registerClass();
}

}  // namespace app
