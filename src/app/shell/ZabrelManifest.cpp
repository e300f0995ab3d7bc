/*
 * Registers the reading classes one by one and hands the math ones to MathManifest. Zabrel's
 * constructor runs it before anything else, so the classes are known by the time one is created by
 * name.
 */
#include "app/shell/ZabrelManifest.h"

#include "app/math/MathManifest.h"
#include "app/reading/VCBook.h"
#include "app/reading/WShapes.h"
#include "app/reading/ZBBook.h"
#include "app/reading/ZBChinese.h"
#include "app/reading/ZBIntro.h"
#include "app/reading/ZBMaze.h"
#include "app/reading/ZBPuzzle.h"
#include "app/reading/ZBRace.h"

namespace app {

void ZabrelManifest::exportAll() {
    ZBBook::registerClass();
    VCBook::registerClass();
    ZBRace::registerClass();
    ZBMaze::registerClass();
    ZBChinese::registerClass();
    ZBIntro::registerClass();
    WShapes::registerClass();
    ZBPuzzle::registerClass();
    MathManifest::exportAll();
}

}  // namespace app
