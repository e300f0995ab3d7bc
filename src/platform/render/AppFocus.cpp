/*
 * Sends one event directly to each object listening for it.
 */
#include "platform/render/AppFocus.h"

#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

namespace platform {

void AppFocus::raise(bool active) {
    const char* type = active ? Event::ACTIVATE : Event::DEACTIVATE;
    Event e(type);
    // Checked again, since an earlier handler may have removed this listener.
    for (auto& d : EventDispatcher::listenersOf(type))
        if (d->hasEventListener(type)) d->dispatchAtTarget(e);
}

}  // namespace platform
