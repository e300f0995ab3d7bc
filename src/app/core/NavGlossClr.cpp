/*
 * Tints the buttons one by one, skipping those without a clr_bg, then the control panel as a pair
 * that is tinted only when both pieces exist.
 */
#include "app/core/NavGlossClr.h"

#include "app/core/Conversions.h"
#include "platform/core/Trace.h"

namespace app {
using namespace platform;

namespace {
// Gives null when the parent cannot hold children, so nested lookups can be chained and only the
// last result checked.
DisplayObject* childOf(DisplayObject* parent, const char* name) {
    auto* c = as<DisplayObjectContainer>(parent);
    return c ? c->getChildByName(name) : nullptr;
}
}  // namespace

void NavGlossClr::setBgColor(std::uint32_t colour) {
    for (const char* btn : {"next_btn", "back_btn", "close_btn"}) {
        DisplayObject* bg = childOf(part(btn), "clr_bg");
        if (!bg) {
            trace(className() + ": no clr_bg in " + btn);
            continue;
        }
        Conversions::setRGB(*bg, colour);
        bg->setVisible(true);
    }
    DisplayObject* ctrl = getChildByName("ctrl_mc");
    DisplayObject* ctrlBg = childOf(ctrl, "clr_bg");
    DisplayObject* slider = childOf(childOf(ctrl, "vol_mc"), "slider_mc");
    DisplayObject* sliderBg = childOf(slider, "clr_bg");
    // Buttons tinted above keep the new colour when the panel is left alone here.
    if (!ctrlBg || !sliderBg) {
        trace(className() + ": bgColor: no control panel colour parts");
        return;
    }
    Conversions::setRGB(*ctrlBg, colour);
    ctrlBg->setVisible(true);
    Conversions::setRGB(*sliderBg, colour);
}

}  // namespace app
