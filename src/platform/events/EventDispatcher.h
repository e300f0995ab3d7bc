#pragma once
// Listeners by type, with capture/target/bubble phases along eventParent() links. A
// capture listener hears the event on its way down to a descendant, never at its own
// node; the other listeners hear it at the target and, when it bubbles, on the way up.
// Higher priority first, then order of adding. A node's listeners are snapshotted when
// a dispatch reaches it, so a listener may add or remove listeners, even itself.
#include <map>
#include <string>
#include <vector>

#include "platform/core/BoundMethod.h"
#include "platform/core/Object.h"
#include "platform/events/Event.h"

namespace platform {

class EventDispatcher : public Object {
public:
    EventDispatcher() = default;
    ~EventDispatcher() override;

    void addEventListener(const std::string& type, const BoundMethod& listener, bool useCapture = false,
                          int priority = 0);
    // Convenience: bind and add.
    template <class C, class M, class E>
    void addEventListener(const std::string& type, C* obj, void (M::*fn)(E&), bool useCapture = false,
                          int priority = 0) {
        addEventListener(type, BoundMethod::bind(obj, fn), useCapture, priority);
    }
    void removeEventListener(const std::string& type, const BoundMethod& listener, bool useCapture = false);
    template <class C, class M, class E>
    void removeEventListener(const std::string& type, C* obj, void (M::*fn)(E&), bool useCapture = false) {
        removeEventListener(type, BoundMethod::bind(obj, fn), useCapture);
    }
    // True for a listener of either phase.
    bool hasEventListener(const std::string& type) const;
    // True when this object or an ancestor has a listener for the type.
    bool willTrigger(const std::string& type) const;
    void removeAllEventListeners();
    std::size_t listenerCount(const std::string& type) const;

    // Returns false when a listener called preventDefault().
    bool dispatchEvent(Event& e);
    // Only this object's own listeners, no capture or bubble (broadcast events such as the tick).
    bool dispatchAtTarget(Event& e);

    // The next node up for capture and bubble (the display parent); none by default.
    virtual EventDispatcher* eventParent() const { return nullptr; }

    // Every dispatcher that has a listener of this type right now (used for the per-frame tick).
    static std::vector<Ref<EventDispatcher>> listenersOf(const std::string& type);
    // Whether any dispatcher listens for the type.
    static bool anyListenerOf(const std::string& type);

protected:
    // A hook for mouse events: fills in local coordinates for the current target.
    virtual void prepareEvent(Event&) {}

private:
    struct Entry {
        BoundMethod fn;
        bool capture;
        int priority;
        unsigned long order;
        bool removed = false;
    };
    void invoke(Event& e, bool capturePhase);
    void noteType(const std::string& type, bool add);
    std::map<std::string, std::vector<std::shared_ptr<Entry>>> listeners_;
    unsigned long nextOrder_ = 0;
};

}  // namespace platform
