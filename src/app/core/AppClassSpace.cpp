/*
 * Makes clips from class names, trying the app's own table first and the platform's ClassSpace
 * second. All the functions share that one table, which starts with the built-in classes and can
 * be changed through add(). An entry there hides a library class of the same name.
 */
#include "app/core/AppClassSpace.h"

#include <map>

#include "app/core/DiceFaceClip.h"
#include "app/core/NavCommon.h"
#include "app/core/NavFelt.h"
#include "app/core/NavGloss.h"
#include "app/core/NavGlossBlk.h"
#include "app/core/NavGlossClr.h"
#include "app/core/NavMagic.h"
#include "app/core/NavNumbers.h"
#include "app/core/NavPlain.h"
#include "app/core/NavPlain2.h"
#include "app/core/NavTovel.h"
#include "app/core/NavVC.h"
#include "app/core/NavVeskBooks.h"
#include "app/core/NumberFaceClip.h"
#include "app/core/ShapeFaceClip.h"
#include "platform/core/Trace.h"
#include "platform/movie/ClassSpace.h"

namespace app {
using namespace platform;

namespace {
// Wraps the making of a T as a Ref<MovieClip>, so that makers of different classes fit one table.
// T must derive from MovieClip and need no constructor arguments.
template <class T>
AppClassSpace::Factory factory() {
    return [] { return Ref<MovieClip>(make<T>()); };
}

// Filled on first use, so it is ready even for a call made during static initialisation.
std::map<std::string, AppClassSpace::Factory>& table() {
    static std::map<std::string, AppClassSpace::Factory> t{
        {"NavCommon", factory<NavCommon>()},
        {"NavFelt", factory<NavFelt>()},
        {"NavGloss", factory<NavGloss>()},
        {"NavGlossBlk", factory<NavGlossBlk>()},
        {"NavGlossClr", factory<NavGlossClr>()},
        {"NavMagic", factory<NavMagic>()},
        {"NavNumbers", factory<NavNumbers>()},
        {"NavPlain", factory<NavPlain>()},
        {"NavPlain2", factory<NavPlain2>()},
        {"NavTovel", factory<NavTovel>()},
        {"NavVC", factory<NavVC>()},
        {"NavVeskBooks", factory<NavVeskBooks>()},
        {"DiceFaceClip", factory<DiceFaceClip>()},
        {"NumberFaceClip", factory<NumberFaceClip>()},
        {"ShapeFaceClip", factory<ShapeFaceClip>()},
    };
    return t;
}
}  // namespace

Ref<MovieClip> AppClassSpace::createClip(const std::string& className) {
    auto& t = table();
    // A match ends the search: the maker's result is returned as it is, with no fallback to the
    // library.
    if (auto it = t.find(className); it != t.end()) return it->second();
    Ref<MovieClip> mc = ClassSpace::get().createClip(className);
    if (!mc) trace("AppClassSpace: no clip class " + className);
    return mc;
}

// Looks in the table only, so a class that just the library has gives false although createClip()
// can make it.
bool AppClassSpace::hasAppClass(const std::string& className) { return table().count(className) != 0; }

std::vector<std::string> AppClassSpace::appClassNames() {
    std::vector<std::string> n;
    for (auto& [k, f] : table()) n.push_back(k);
    return n;
}

// The factory must hold a callable, since createClip() calls it without checking.
void AppClassSpace::add(const std::string& className, Factory f) { table()[className] = std::move(f); }

}  // namespace app
