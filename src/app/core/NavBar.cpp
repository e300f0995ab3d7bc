/*
 * Builds a bar from a library class and looks up its parts by instance name, logging what is
 * missing instead of failing.
 */
#include "app/core/NavBar.h"

#include "platform/core/Trace.h"
#include "platform/movie/ClassSpace.h"

namespace app {
using namespace platform;

NavBar::NavBar(const std::string& className) {
    if (!ClassSpace::get().applyTimeline(*this, className)) {
        trace(className + ": library class not found");
        // Set by hand here, because the trace lines in part start with the class name.
        setClassName(className);
    }
}

DisplayObject* NavBar::part(const std::string& name) const {
    DisplayObject* p = getChildByName(name);
    if (!p) trace(className() + ": no part " + name);
    return p;
}

MovieClip* NavBar::partClip(const std::string& name) const { return as<MovieClip>(part(name)); }

void NavBar::frameOne(bool stops, std::initializer_list<const char*> hidden) {
    if (stops) stop();
    // A part the bar lacks is logged by part and skipped.
    for (const char* n : hidden)
        if (DisplayObject* p = part(n)) p->setVisible(false);
}

}  // namespace app
