#pragma once
// The listener ledger: listeners attached through it can all be detached by one call,
// which also stops the registered tween timelines and kills every tween and delayed call.
// It refuses a second listener for a type an object already listens to, so per-frame
// watchers and press handlers never double up. Class-level only.
#include <string>
#include <vector>

#include "platform/core/BoundMethod.h"
#include "platform/events/EventDispatcher.h"
#include "platform/tween/TweenTimeline.h"

namespace app {

class EventHandler {
public:
    EventHandler() = delete;

    static void addEvent(platform::EventDispatcher* dispatcher, const std::string& type,
                         const platform::BoundMethod& listener, bool useCapture = false, int priority = 0,
                         bool useWeakReference = true);
    template <class D>
    static void addEvent(const platform::Ref<D>& d, const std::string& type, const platform::BoundMethod& listener,
                         bool useCapture = false, int priority = 0) {
        addEvent(d.get(), type, listener, useCapture, priority);
    }
    static void addEvents(const std::vector<platform::EventDispatcher*>& list, const std::string& type,
                          const platform::BoundMethod& listener, bool useCapture = false, int priority = 0,
                          bool useWeakReference = true);
    static void removeEvent(platform::EventDispatcher* dispatcher, const std::string& type,
                            const platform::BoundMethod& listener, bool useCapture = false);
    template <class D>
    static void removeEvent(const platform::Ref<D>& d, const std::string& type, const platform::BoundMethod& listener,
                            bool useCapture = false) {
        removeEvent(d.get(), type, listener, useCapture);
    }
    static void removeAllEvents();

    static void addTimeline(const platform::Ref<platform::TweenTimeline>& timeline);
    static void removeAllTimelines();

    // Kept for callers that may want them; the app itself does not use them.
    static std::vector<std::string> getAllEvents();
    static void removeEvents(const std::vector<platform::EventDispatcher*>& list);
    static void removeTimeline(const platform::Ref<platform::TweenTimeline>& timeline);
    static void clearTimelineList();

    static std::size_t size();  // entries in the ledger (for tests)
};

}  // namespace app
