#pragma once
// The clips the document class keeps for its screens. The sample and info screens put them up and
// take them down; the document class takes down whatever a sample left on its way back. Owned by
// the document class and reached through ScreensHost::slots().
#include <string>
#include <utility>

#include "platform/core/Object.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/timeline/MovieClip.h"

namespace app {

struct ScreenSlots {
    // The running sample viewer; the running talking book or coin movie, and the coin sample's
    // activity.
    platform::Ref<platform::DisplayObject> geometry_mc;
    platform::Ref<platform::DisplayObject> act_mc;
    platform::Ref<platform::Object> numbers_core;
    // The bar the host built for the running sample (NavVC or NavGloss).
    platform::Ref<platform::MovieClip> nav_mc;
    // The MainIndexBtn of a sample or info screen, and the sample screen's store badge.
    platform::Ref<platform::MovieClip> main_btn;
    platform::Ref<platform::MovieClip> icon_get_app;
    // The info screen while it shows, and the offline window.
    platform::Ref<platform::DisplayObject> info_mc;
    platform::Ref<platform::MovieClip> offline_mc;
    // The tail of the referral code: where the grown-up came from.
    std::string infoType;

    // Empties the slot and takes its clip off the display. Already off is normal: the close
    // roads' cancelling of every load unloads the movies the loads brought.
    template <class T>
    static void takeDown(platform::Ref<T>& slot) {
        if (!slot) return;
        platform::Ref<T> held = std::move(slot);
        if (platform::DisplayObjectContainer* p = held->parent()) p->removeChild(held.get());
    }
};

}  // namespace app
