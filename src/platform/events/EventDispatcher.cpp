#include "platform/events/EventDispatcher.h"

#include <algorithm>
#include <memory_resource>
#include <unordered_map>

namespace platform {
namespace {
// Type -> dispatchers with a listener of that type, so the frame tick reaches objects off the stage.
// The value is the order of first listening, so the tick reaches listeners in a stable order.
using Listening = std::pmr::unordered_map<EventDispatcher*, unsigned long>;
// Never destroyed: objects held by other statics (the app's registry) are released after this
// file's statics would be, and still take themselves out of it.
std::unordered_map<std::string, Listening>& registry() {
    static auto* r = new std::unordered_map<std::string, Listening>;
    return *r;
}
// Its nodes come from a pool: pages add and drop thousands of listeners at a time.
Listening& listening(const std::string& type) {
    static auto* pool = new std::pmr::unsynchronized_pool_resource;
    return registry().try_emplace(type, pool).first->second;
}
unsigned long nextListening = 0;
}  // namespace

EventDispatcher::~EventDispatcher() {
    for (auto& [type, list] : listeners_)
        if (!list.empty()) listening(type).erase(this);
}

void EventDispatcher::noteType(const std::string& type, bool add) {
    if (add)
        listening(type).emplace(this, nextListening++);
    else
        listening(type).erase(this);
}

void EventDispatcher::addEventListener(const std::string& type, const BoundMethod& listener, bool useCapture,
                                       int priority) {
    if (!listener) return;
    auto& list = listeners_[type];
    for (auto& e : list)
        if (e->capture == useCapture && e->fn == listener) return;  // already there: no duplicate
    auto entry = std::make_shared<Entry>(Entry{listener, useCapture, priority, nextOrder_++});
    auto pos = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->priority < priority; });
    list.insert(pos, entry);
    if (list.size() == 1) noteType(type, true);
}

void EventDispatcher::removeEventListener(const std::string& type, const BoundMethod& listener, bool useCapture) {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    auto& list = it->second;
    for (auto i = list.begin(); i != list.end(); ++i) {
        if ((*i)->capture == useCapture && (*i)->fn == listener) {
            (*i)->removed = true;
            list.erase(i);
            break;
        }
    }
    if (list.empty()) {
        listeners_.erase(it);
        noteType(type, false);
    }
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& [type, list] : listeners_) {
        for (auto& e : list) e->removed = true;
        noteType(type, false);
    }
    listeners_.clear();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return false;
    for (const auto& e : it->second)
        if (e->fn.alive()) return true;  // a listener whose object died no longer counts
    return false;
}

bool EventDispatcher::willTrigger(const std::string& type) const {
    for (const EventDispatcher* d = this; d; d = d->eventParent())
        if (d->hasEventListener(type)) return true;
    return false;
}

std::size_t EventDispatcher::listenerCount(const std::string& type) const {
    auto it = listeners_.find(type);
    return it == listeners_.end() ? 0 : it->second.size();
}

void EventDispatcher::invoke(Event& e, bool capturePhase) {
    auto it = listeners_.find(e.type());
    if (it == listeners_.end()) return;
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (auto& en : it->second)
        if (en->capture == capturePhase) snapshot.push_back(en);
    e.currentTarget_ = this;
    prepareEvent(e);
    for (auto& en : snapshot) {
        if (en->removed) continue;  // removed earlier in this dispatch
        en->fn(&e);
        if (e.stoppedNow_) break;
    }
}

bool EventDispatcher::dispatchEvent(Event& e) {
    Ref<EventDispatcher> self(this);
    std::vector<Ref<EventDispatcher>> path;  // ancestors, nearest first
    for (EventDispatcher* p = eventParent(); p; p = p->eventParent()) path.emplace_back(p);
    e.target_ = this;
    e.stopped_ = e.stoppedNow_ = false;
    e.phase_ = EventPhase::Capturing;
    for (auto i = path.rbegin(); i != path.rend() && !e.stopped_; ++i) (*i)->invoke(e, true);
    if (!e.stopped_) {
        // Capture listeners hear only the capture phase, on the target's ancestors.
        e.phase_ = EventPhase::AtTarget;
        invoke(e, false);
    }
    if (e.bubbles_) {
        e.phase_ = EventPhase::Bubbling;
        for (auto& p : path) {
            if (e.stopped_) break;
            p->invoke(e, false);
        }
    }
    e.phase_ = EventPhase::None;
    e.currentTarget_ = nullptr;
    return !e.prevented_;
}

bool EventDispatcher::dispatchAtTarget(Event& e) {
    Ref<EventDispatcher> self(this);
    e.target_ = this;
    e.stopped_ = e.stoppedNow_ = false;
    e.phase_ = EventPhase::AtTarget;
    invoke(e, false);
    e.phase_ = EventPhase::None;
    e.currentTarget_ = nullptr;
    return !e.prevented_;
}

bool EventDispatcher::anyListenerOf(const std::string& type) {
    auto it = registry().find(type);
    return it != registry().end() && !it->second.empty();
}

std::vector<Ref<EventDispatcher>> EventDispatcher::listenersOf(const std::string& type) {
    std::vector<Ref<EventDispatcher>> out;
    auto it = registry().find(type);
    if (it == registry().end()) return out;
    std::vector<std::pair<unsigned long, EventDispatcher*>> sorted;
    sorted.reserve(it->second.size());
    for (auto [d, seq] : it->second) sorted.emplace_back(seq, d);
    std::sort(sorted.begin(), sorted.end());
    out.reserve(sorted.size());
    for (auto& [seq, d] : sorted) out.emplace_back(d);
    return out;
}

}  // namespace platform
