/*
 * Shows a licence text by moving termsTxt out of the library clip's spane into a ScrollPane set in
 * the same spot. The constructor does all the work and stops early when a part is missing, so
 * frame() or pane() may be null.
 */
#include "app/shell/LocalLicenseWindow.h"

#include "platform/core/Trace.h"
#include "platform/movie/ClassSpace.h"

namespace app {
using namespace platform;

const char* LocalLicenseWindow::className(Page page) {
    return page == Page::Privacy ? "mc_window_local_pp" : "mc_window_local_tos";
}

LocalLicenseWindow::LocalLicenseWindow(Page page) {
    const char* cls = className(page);
    window_ = ClassSpace::get().createClip(cls);
    if (!window_) {
        traceAll("LocalLicenseWindow: no ", cls, " in the class space");
        return;
    }
    window_->gotoAndStop(1);
    addChild(window_);
    auto* spane = dynamic_cast<DisplayObjectContainer*>(window_->getChildByName("spane"));
    DisplayObject* text = spane ? spane->getChildByName("termsTxt") : nullptr;
    if (!text) {
        traceAll("LocalLicenseWindow: ", cls, " has no spane with termsTxt");
        return;
    }
    // Holds the text while it has no parent; removeChild() could otherwise free it before the pane
    // takes it.
    Ref<DisplayObject> source(text);
    spane->removeChild(text);
    pane_ = make<ScrollPane>();
    pane_->setName("spane");
    pane_->setX(spane->x());
    pane_->setY(spane->y());
    pane_->setSize(PANE_W, PANE_H);
    pane_->setScrollDrag(true);
    pane_->setSource(source);
    // The pane takes the place of the library's stand.
    const int at = window_->getChildIndex(spane);
    // The index was read before this removal, so the pane lands at the same depth.
    window_->removeChild(spane);
    window_->addChildAt(pane_, at);
}

}  // namespace app
