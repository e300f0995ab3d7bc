#pragma once
// Pictures of subtrees drawn as one image (filtered or cached nodes), kept between frames by
// the frame that drew them. An entry is used only when everything that made its pixels is the
// same: the subtree's picture, the matrix into the image, the colour, the filters and the size.
#include <cstdint>
#include <unordered_map>

#include <cairo.h>

#include "platform/core/Geometry.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/Filters.h"

namespace platform {

class ImageCache {
public:
    struct Key {
        Matrix inner;  // the node's space to the image's pixels
        int width = 0, height = 0;
        ColorTransform ct;
        FilterList filters;
        double filterScale = 1;
        std::uint64_t picture = 0;  // the subtree's picture stamp
        bool operator==(const Key& o) const;
    };

    ImageCache() = default;
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The kept image of the node with this serial if it was made under the same key, or null.
    cairo_surface_t* find(std::uint64_t serial, const Key& key);
    // Keeps img (the cache takes a reference of its own) for the node.
    void keep(std::uint64_t serial, const Key& key, cairo_surface_t* img);
    // Ends a frame: images unused for many frames are let go.
    void endFrame();
    void clear();
    std::size_t size() const { return entries_.size(); }

    // The user-data key under which a frame's surface points to its cache.
    static const cairo_user_data_key_t* surfaceKey();

private:
    struct Entry {
        Key key;
        cairo_surface_t* img = nullptr;
        std::uint64_t used = 0;
    };
    std::unordered_map<std::uint64_t, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace platform
