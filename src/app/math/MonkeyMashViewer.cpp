/*
 * Finds the activity host in the global registry and hands itself over from the constructor; the
 * stages and their act are built later, in initActivity(). Without a host it only writes a trace
 * line.
 */
#include "app/math/MonkeyMashViewer.h"

#include "app/core/AppFuncs.h"
#include "app/core/ContentListHost.h"
#include "app/core/GlobalVars.h"
#include "app/math/MonkeyMashAct.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Trace.h"

namespace app {
using namespace platform;

void MonkeyMashViewer::registerClass() { ClassRegistry::instance().add<MonkeyMashViewer>(CLASS_NAME); }

MonkeyMashViewer::MonkeyMashViewer() {
    Ref<Object> host = GlobalVars::obj[RegKey::app_system].object();
    auto* system = dynamic_cast<ContentListHost*>(host.get());
    if (!system) {
        trace("MonkeyMashViewer: no activity host under app_system");
        return;
    }
    system->initContent(this, TINT, SKILL_TYPE, ENTRY);
}

MonkeyMashViewer::~MonkeyMashViewer() = default;

void MonkeyMashViewer::initActivity() {
    // A second call must not build a second game over the first.
    if (content_mc_) return;
    Ref<Sprite> container = make<Sprite>();
    addChildAt(container, 0);
    AppFuncs::resizeObject2(*container, MOVIE_W, MOVIE_H);
    content_mc_ = make<MonkeyMashAct>(container.get());
    addChild(content_mc_);
    // The act lies over the stages and the bar, so it must not be a mouse target itself.
    content_mc_->setMouseEnabled(false);
}

void MonkeyMashViewer::destroy() {
    if (content_mc_) content_mc_->destroy();
}

}  // namespace app
