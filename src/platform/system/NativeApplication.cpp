/*
 * Sends focus changes to the objects listening for them and passes the idle mode on to SDL.
 * injectFocus() chooses between the runtime's input queue and an immediate broadcast.
 * setSystemIdleMode() stores the mode before applying it, so that a later applyIdleMode() can
 * still put it into force if video was not up yet.
 */
#include "platform/system/NativeApplication.h"

#include <SDL.h>

#include "platform/Runtime.h"
#include "platform/core/Trace.h"
#include "platform/system/SystemIdleMode.h"

namespace platform {

namespace {

void broadcastFocus(bool active) {
    const char* type = active ? Event::ACTIVATE : Event::DEACTIVATE;
    Event e(type);
    // The hasEventListener() test in the loop skips an object whose listener went away while an
    // earlier one was being served.
    for (auto& d : EventDispatcher::listenersOf(type))
        if (d->hasEventListener(type)) d->dispatchAtTarget(e);
}

}  // namespace

NativeApplication& NativeApplication::nativeApplication() {
    // Never released: listeners may be removed from it during static destruction.
    static NativeApplication* app = new NativeApplication();  // starts with its one reference
    return *app;
}

void NativeApplication::setSystemIdleMode(std::string_view mode) {
    if (mode != SystemIdleMode::NORMAL && mode != SystemIdleMode::KEEP_AWAKE) {
        traceAll("unknown idle mode: ", mode);
        return;
    }
    idleMode_ = std::string(mode);
    applyIdleMode();
}

void NativeApplication::applyIdleMode() const {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;  // headless: nothing to keep awake
    if (idleMode_ == SystemIdleMode::KEEP_AWAKE)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void NativeApplication::injectFocus(bool active) {
    // active is captured by value, since the closure may run after this call has returned.
    if (Runtime* rt = Runtime::current())
        rt->postInput([active] { broadcastFocus(active); });
    else
        broadcastFocus(active);
}

}  // namespace platform
