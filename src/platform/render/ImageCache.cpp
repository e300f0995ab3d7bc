/*
 * Holds at most one finished image per node serial and hands it back only while the whole key
 * still matches. A lookup or a store stamps the entry with the current frame number, and ending a
 * frame advances that number and drops entries left unstamped too long. Each entry owns one cairo
 * reference.
 */
#include "platform/render/ImageCache.h"

namespace platform {
namespace {

// Frames an image may stay unused before it is let go (a few seconds of animation elsewhere).
constexpr std::uint64_t kKeepFrames = 120;

}  // namespace

bool ImageCache::Key::operator==(const Key& o) const {
    return inner.a == o.inner.a && inner.b == o.inner.b && inner.c == o.inner.c && inner.d == o.inner.d &&
           inner.tx == o.inner.tx && inner.ty == o.inner.ty && width == o.width && height == o.height && ct == o.ct &&
           filters == o.filters && filterScale == o.filterScale && picture == o.picture;
}

ImageCache::~ImageCache() { clear(); }

const cairo_user_data_key_t* ImageCache::surfaceKey() {
    static const cairo_user_data_key_t key{};
    return &key;
}

cairo_surface_t* ImageCache::find(std::uint64_t serial, const Key& key) {
    auto it = entries_.find(serial);
    if (it == entries_.end() || !(it->second.key == key)) return nullptr;
    it->second.used = frame_;
    return it->second.img;
}

void ImageCache::keep(std::uint64_t serial, const Key& key, cairo_surface_t* img) {
    Entry& e = entries_[serial];
    // A node whose key changed replaces its old image here, so that image's reference must go
    // first or it would leak.
    if (e.img) cairo_surface_destroy(e.img);
    e.key = key;
    e.img = cairo_surface_reference(img);
    e.used = frame_;
}

void ImageCache::endFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An image last used in frame 10 survives until the counter reaches 131, where 131 - 10
        // exceeds 120.
        if (frame_ - it->second.used > kKeepFrames) {
            cairo_surface_destroy(it->second.img);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void ImageCache::clear() {
    for (auto& [serial, e] : entries_) cairo_surface_destroy(e.img);
    entries_.clear();
}

}  // namespace platform
