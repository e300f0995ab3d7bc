/*
 * Maps each class name to a symbol of a loaded movie (library and index) or to a factory, and
 * makes objects from them on request. Both ways of adding fill the same map and skip names already
 * in it; lookups go through find() and then branch on whether the entry has a library. An entry
 * shares ownership of its library, so a movie stays alive while one of its names is listed, which
 * lasts until clear().
 */
#include "platform/movie/ClassSpace.h"

#include "platform/movie/MovieLibrary.h"

namespace platform {

ClassSpace& ClassSpace::get() {
    static ClassSpace space;
    return space;
}

std::vector<std::string> ClassSpace::add(const std::shared_ptr<MovieLibrary>& library) {
    std::vector<std::string> added;
    const MovieData& d = library->data();
    for (std::size_t i = 0; i < d.symbols.size(); ++i) {
        const std::string& name = d.symbols[i].className;
        // The rule holds inside one movie too: of two symbols with the same name, the lower index
        // stays.
        if (name.empty() || entries_.count(name)) continue;
        entries_[name] = Entry{library, i, {}};
        added.push_back(name);
    }
    return added;
}

bool ClassSpace::addFactory(const std::string& className, Factory make) {
    if (className.empty() || !make || entries_.count(className)) return false;
    entries_[className] = Entry{nullptr, 0, std::move(make)};
    return true;
}

// The pointer survives later additions, since map nodes do not move, but not clear().
const ClassSpace::Entry* ClassSpace::find(const std::string& className) const {
    auto it = entries_.find(className);
    return it == entries_.end() ? nullptr : &it->second;
}

bool ClassSpace::has(const std::string& className) const { return find(className) != nullptr; }

std::optional<SymbolKind> ClassSpace::kindOf(const std::string& className) const {
    const Entry* e = find(className);
    if (!e) return std::nullopt;
    if (!e->library) return SymbolKind::Clip;
    return e->library->data().symbols[e->symbol].kind;
}

Ref<DisplayObject> ClassSpace::create(const std::string& className) {
    const Entry* e = find(className);
    if (!e) return nullptr;
    if (!e->library) {
        Ref<DisplayObject> obj = e->factory();
        // A class name the factory set itself is kept.
        if (obj && obj->className().empty()) obj->setClassName(className);
        return obj;
    }
    return e->library->createInstance(e->symbol);
}

// The object is made before its type is tested, so a factory runs even when its result is not a
// clip.
Ref<MovieClip> ClassSpace::createClip(const std::string& className) { return refCast<MovieClip>(create(className)); }

Ref<Sound> ClassSpace::createSound(const std::string& className) {
    const Entry* e = find(className);
    if (!e || !e->library) return nullptr;
    Ref<Sound> decoded = e->library->soundOf(e->symbol);
    return decoded;
}

std::optional<FontDef> ClassSpace::font(const std::string& className) {
    const Entry* e = find(className);
    if (!e || !e->library) return std::nullopt;
    const SymbolDef& s = e->library->data().symbols[e->symbol];
    if (s.kind != SymbolKind::Font) return std::nullopt;
    return s.font;
}

std::shared_ptr<const Timeline> ClassSpace::timelineOf(const std::string& className) {
    const Entry* e = find(className);
    if (!e || !e->library) return nullptr;
    return e->library->timelineOf(e->symbol);
}

bool ClassSpace::applyTimeline(MovieClip& clip, const std::string& className) {
    const Entry* e = find(className);
    if (!e || !e->library) return false;
    const SymbolDef& s = e->library->data().symbols[e->symbol];
    // Fetched before the clip is touched, so that a failure leaves it unchanged.
    auto t = e->library->timelineOf(e->symbol);
    if (!t) return false;
    clip.setTimeline(std::move(t));
    clip.setClassName(className);
    // Button mode is only switched on here; a clip that already had it keeps it.
    if (s.clip.button) clip.setButtonMode(true);
    return true;
}

std::vector<std::string> ClassSpace::classNames() const {
    std::vector<std::string> names;
    // The names come out sorted, as the map keeps them.
    for (auto& [n, e] : entries_) names.push_back(n);
    return names;
}

void ClassSpace::clear() { entries_.clear(); }

}  // namespace platform
