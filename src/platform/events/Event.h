/*
 * Carries one event through a dispatch: its type, how it may travel, and the flags listeners set
 * to steer it. The dispatcher writes the phase and targets as it moves from node to node and reads
 * the stop flags between steps. Both stop flags are cleared when a dispatch starts, so the same
 * object can be sent again.
 */
#pragma once
#include <string>

#include "platform/core/Object.h"

namespace platform {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

class Event {
public:
    // The event types the platform itself raises.
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* ADDED = "added";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* OPEN = "open";
    static constexpr const char* INIT = "init";
    static constexpr const char* CANCEL = "cancel";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* SOUND_COMPLETE = "soundComplete";
    static constexpr const char* UNLOAD = "unload";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    EventPhase eventPhase() const { return phase_; }
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    // Other listeners on the current node still run; only further nodes are skipped.
    void stopPropagation() { stopped_ = true; }
    // Sets both flags because the walk between nodes tests only stopped_, while the loop over one
    // node's listeners tests only stoppedNow_.
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    void preventDefault() {
        // Ignored unless the event was made cancelable, so dispatchEvent() then still returns
        // true.
        if (cancelable_) prevented_ = true;
    }
    bool isDefaultPrevented() const { return prevented_; }

    bool propagationStopped() const { return stopped_; }
    bool immediateStopped() const { return stoppedNow_; }

private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_;
    bool cancelable_;
    EventPhase phase_ = EventPhase::None;
    // Not owned. The dispatch holds the nodes alive while it runs; afterwards currentTarget_ is
    // null again but target_ stays set.
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool stopped_ = false;
    bool stoppedNow_ = false;
    bool prevented_ = false;
};

}  // namespace platform
