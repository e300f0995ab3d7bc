#pragma once
// The symbols of one checked movie, ready to be made into display objects, sounds and fonts.
// Each clip symbol's timeline is built once and shared by all its instances while any of
// them lives; each sound symbol is decoded once.
#include <memory>
#include <string>
#include <vector>

#include "platform/media/Sound.h"
#include "platform/movie/MovieData.h"
#include "platform/timeline/MovieClip.h"
#include "platform/timeline/Timeline.h"

namespace platform {

class MovieLibrary : public std::enable_shared_from_this<MovieLibrary> {
public:
    static std::shared_ptr<MovieLibrary> create(std::shared_ptr<const MovieData> data);

    const MovieData& data() const { return *data_; }
    const std::shared_ptr<const MovieData>& dataPtr() const { return data_; }

    // A new instance of a displayable symbol (clip, shape, text, bitmap); null for the others.
    Ref<DisplayObject> createInstance(std::size_t symbol);
    Ref<DisplayObject> createInstance(const std::string& id);
    // The root timeline as a new clip, playing, frame 1 placed.
    Ref<MovieClip> createRoot();
    // A clip symbol's shared timeline (null when the symbol is not a clip).
    std::shared_ptr<const Timeline> timelineOf(std::size_t symbol);
    // A sound symbol's decoded sound (null when the symbol is not a sound).
    Ref<Sound> soundOf(std::size_t symbol);

    explicit MovieLibrary(std::shared_ptr<const MovieData> data);

private:
    std::shared_ptr<const Timeline> build(const TimelineDef& def);
    std::shared_ptr<const MovieData> data_;
    std::vector<std::weak_ptr<const Timeline>> timelines_;
    std::vector<Ref<Sound>> sounds_;
    std::weak_ptr<const Timeline> root_;  // weak: the timeline's factories hold this library
};

}  // namespace platform
