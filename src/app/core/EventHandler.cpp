#include "app/core/EventHandler.h"

#include <algorithm>

#include "platform/core/Trace.h"
#include "platform/display/DisplayObject.h"
#include "platform/tween/Tween.h"

namespace app {
using namespace platform;

namespace {
struct Entry {
    WeakRef<EventDispatcher> dispatcher;  // attachments are weak: the ledger keeps nothing alive
    std::string name;                     // "null" for an object without a name
    std::string type;
    BoundMethod listener;
    bool capture;
};

// Never destroyed: entries still listed at exit would otherwise outlive the tween and event
// statics they point into.
std::vector<Entry>& ledger() {
    static auto* l = new std::vector<Entry>;
    return *l;
}
std::vector<Ref<TweenTimeline>>& timelines() {
    static auto* t = new std::vector<Ref<TweenTimeline>>;
    return *t;
}

std::string nameOf(EventDispatcher* d) {
    if (auto* o = dynamic_cast<DisplayObject*>(d); o && !o->name().empty()) return o->name();
    return "null";
}
}  // namespace

void EventHandler::addEvent(EventDispatcher* dispatcher, const std::string& type, const BoundMethod& listener,
                            bool useCapture, int priority, bool) {
    if (!dispatcher) return;
    if (dispatcher->hasEventListener(type)) {
        trace("EventHandler Error: " + type + " already exists for " + nameOf(dispatcher));
        return;
    }
    ledger().push_back({WeakRef<EventDispatcher>(dispatcher), nameOf(dispatcher), type, listener, useCapture});
    dispatcher->addEventListener(type, listener, useCapture, priority);
}

void EventHandler::addEvents(const std::vector<EventDispatcher*>& list, const std::string& type,
                             const BoundMethod& listener, bool useCapture, int priority, bool weak) {
    for (auto* d : list) addEvent(d, type, listener, useCapture, priority, weak);
}

void EventHandler::removeEvent(EventDispatcher* dispatcher, const std::string& type, const BoundMethod& listener,
                               bool useCapture) {
    auto& l = ledger();
    for (auto it = l.begin(); it != l.end(); ++it) {
        if (it->dispatcher.get() == dispatcher && dispatcher && it->type == type && it->listener == listener &&
            it->capture == useCapture) {
            Entry e = *it;
            l.erase(it);
            dispatcher->removeEventListener(type, listener, useCapture);
            return;
        }
    }
}

void EventHandler::removeAllEvents() {
    // Listeners may add new entries while being detached; take the list first.
    std::vector<Entry> all;
    all.swap(ledger());
    for (auto& e : all)
        if (auto* d = e.dispatcher.get()) d->removeEventListener(e.type, e.listener, e.capture);
    removeAllTimelines();
    Tween::killAll();
}

void EventHandler::addTimeline(const Ref<TweenTimeline>& timeline) {
    if (timeline) timelines().push_back(timeline);
}

void EventHandler::removeAllTimelines() {
    std::vector<Ref<TweenTimeline>> all;
    all.swap(timelines());
    for (auto& t : all) {
        t->stop();
        t->clear();
    }
}

std::vector<std::string> EventHandler::getAllEvents() {
    std::vector<std::string> out;
    for (auto& e : ledger()) out.push_back(e.name + ": " + e.type);
    return out;
}

void EventHandler::removeEvents(const std::vector<EventDispatcher*>& list) {
    auto& l = ledger();
    std::vector<Entry> matched;
    auto keep = std::stable_partition(l.begin(), l.end(), [&](const Entry& e) {
        return std::find(list.begin(), list.end(), e.dispatcher.get()) == list.end();
    });
    matched.assign(keep, l.end());
    l.erase(keep, l.end());
    for (auto& e : matched)
        if (auto* d = e.dispatcher.get()) d->removeEventListener(e.type, e.listener, e.capture);
}

void EventHandler::removeTimeline(const Ref<TweenTimeline>& timeline) {
    auto& t = timelines();
    t.erase(std::remove(t.begin(), t.end(), timeline), t.end());
}

void EventHandler::clearTimelineList() { timelines().clear(); }

std::size_t EventHandler::size() { return ledger().size(); }

}  // namespace app
