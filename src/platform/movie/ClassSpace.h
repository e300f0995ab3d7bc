#pragma once
// The one application-wide space of library classes. Loading a movie adds every symbol that
// carries a class name; the first definition of a name wins and later ones are ignored.
// Code-made symbols (the built-in library) are added as factories under the same rule.
// Creating an unknown name gives null, which the caller tests.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/Sound.h"
#include "platform/movie/MovieData.h"
#include "platform/timeline/MovieClip.h"

namespace platform {

class MovieLibrary;

class ClassSpace {
public:
    static ClassSpace& get();

    // Adds the movie's class-named symbols that are not defined yet; returns the names added.
    std::vector<std::string> add(const std::shared_ptr<MovieLibrary>& library);
    // A symbol made by code; false when the name is taken already.
    using Factory = std::function<Ref<DisplayObject>()>;
    bool addFactory(const std::string& className, Factory make);

    bool has(const std::string& className) const;
    // The kind of a class; nullopt when unknown (factories count as clips when they make one,
    // else as shapes; nothing is made to find out: they report Clip).
    std::optional<SymbolKind> kindOf(const std::string& className) const;

    // Any displayable class (clip, shape, text field, bitmap); null when unknown or not displayable.
    Ref<DisplayObject> create(const std::string& className);
    // A clip class; null when unknown or not a clip.
    Ref<MovieClip> createClip(const std::string& className);
    // A sound class: the one decoded Sound of that symbol (play it any number of times); null when unknown.
    Ref<Sound> createSound(const std::string& className);
    // A font class: the face it stands for; nullopt when unknown.
    std::optional<FontDef> font(const std::string& className);

    // For app classes derived from MovieClip that a library clip class stands for: gives the
    // clip that symbol's timeline (frame 1 placed, playing) and its class name.
    // False, leaving the clip as it is, when the class is unknown or not a clip.
    bool applyTimeline(MovieClip& clip, const std::string& className);
    std::shared_ptr<const Timeline> timelineOf(const std::string& className);

    std::vector<std::string> classNames() const;
    // Forgets everything (tests).
    void clear();

private:
    struct Entry {
        std::shared_ptr<MovieLibrary> library;  // null for a factory
        std::size_t symbol = 0;
        Factory factory;
    };
    const Entry* find(const std::string& className) const;
    std::map<std::string, Entry> entries_;
};

}  // namespace platform
