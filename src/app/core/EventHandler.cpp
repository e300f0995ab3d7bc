#include "app/core/EventHandler.h"

#include <algorithm>
#include <functional>
#include <list>
#include <memory_resource>
#include <unordered_map>

#include "platform/core/Trace.h"
#include "platform/display/DisplayObject.h"
#include "platform/tween/Tween.h"

namespace app {
using namespace platform;

namespace {
struct Entry {
    WeakRef<EventDispatcher> dispatcher;  // attachments are weak: the ledger keeps nothing alive
    const EventDispatcher* key;           // the address it was listed under, for the index
    std::string name;                     // "null" for an object without a name
    std::string type;
    BoundMethod listener;
    bool capture;
};
using Ledger = std::pmr::list<Entry>;

// Entries by (object, type), so finding one costs the same however long the ledger is.
struct Key {
    const EventDispatcher* dispatcher;
    std::string type;
    friend bool operator==(const Key&, const Key&) = default;
};
struct KeyHash {
    std::size_t operator()(const Key& k) const {
        return std::hash<const void*>()(k.dispatcher) ^ (std::hash<std::string>()(k.type) * 31);
    }
};
// One node per entry: a key has more than one entry only while a dead object's is still listed.
using Index = std::pmr::unordered_multimap<Key, Ledger::iterator, KeyHash>;

// Never destroyed: entries still listed at exit would otherwise outlive the tween and event
// statics they point into.
// The ledger's nodes come from a pool of their own: a page enables and disables thousands of
// buttons, and a pool hands back a freed node at once where malloc would sort and merge chunks.
std::pmr::memory_resource* pool() {
    static auto* p = new std::pmr::unsynchronized_pool_resource;
    return p;
}
Ledger& ledger() {
    static auto* l = new Ledger(pool());
    return *l;
}
Index& index() {
    static auto* i = new Index(pool());
    return *i;
}
std::vector<Ref<TweenTimeline>>& timelines() {
    static auto* t = new std::vector<Ref<TweenTimeline>>;
    return *t;
}

std::string nameOf(EventDispatcher* d) {
    if (auto* o = dynamic_cast<DisplayObject*>(d); o && !o->name().empty()) return o->name();
    return "null";
}

void unindex(Ledger::iterator it) {
    auto& idx = index();
    auto [from, to] = idx.equal_range(Key{it->key, it->type});
    for (auto i = from; i != to; ++i)
        if (i->second == it) {
            idx.erase(i);
            return;
        }
}
}  // namespace

void EventHandler::addEvent(EventDispatcher* dispatcher, const std::string& type, const BoundMethod& listener,
                            bool useCapture, int priority, bool) {
    if (!dispatcher) return;
    if (dispatcher->hasEventListener(type)) {
        trace("EventHandler Error: " + type + " already exists for " + nameOf(dispatcher));
        return;
    }
    auto& l = ledger();
    l.push_back({WeakRef<EventDispatcher>(dispatcher), dispatcher, nameOf(dispatcher), type, listener, useCapture});
    index().emplace(Key{dispatcher, type}, std::prev(l.end()));
    dispatcher->addEventListener(type, listener, useCapture, priority);
}

void EventHandler::addEvents(const std::vector<EventDispatcher*>& list, const std::string& type,
                             const BoundMethod& listener, bool useCapture, int priority, bool weak) {
    for (auto* d : list) addEvent(d, type, listener, useCapture, priority, weak);
}

void EventHandler::removeEvent(EventDispatcher* dispatcher, const std::string& type, const BoundMethod& listener,
                               bool useCapture) {
    if (!dispatcher) return;
    auto& idx = index();
    auto [from, to] = idx.equal_range(Key{dispatcher, type});
    for (auto i = from; i != to; ++i) {
        Ledger::iterator it = i->second;
        // An entry left by a dead object at a reused address is not this object's.
        if (it->dispatcher.get() == dispatcher && it->listener == listener && it->capture == useCapture) {
            idx.erase(i);
            ledger().erase(it);
            dispatcher->removeEventListener(type, listener, useCapture);
            return;
        }
    }
}

void EventHandler::removeAllEvents() {
    // Listeners may add new entries while being detached; take the list first.
    Ledger all(pool());
    all.swap(ledger());
    index().clear();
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
    for (auto it = l.begin(); it != l.end();) {
        if (std::find(list.begin(), list.end(), it->dispatcher.get()) == list.end()) {
            ++it;
            continue;
        }
        unindex(it);
        matched.push_back(std::move(*it));
        it = l.erase(it);
    }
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
