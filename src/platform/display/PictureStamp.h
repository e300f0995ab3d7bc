#pragma once
// Stamps for drawn content (vector graphics, pixels, text). Every change takes a stamp no other
// content has had, so the damage tracker can tell "same picture" from a stamp alone.
// The same count moves on every other change that can alter what the tree shows (a transform,
// colour, filter, visibility or child order), so an unmoved count means an unchanged screen.
#include <cstdint>

namespace platform {

namespace picture_detail {
// One event thread draws and changes the tree; a plain counter is enough.
inline std::uint64_t count = 0;
}  // namespace picture_detail

inline std::uint64_t nextPictureStamp() { return ++picture_detail::count; }
// Something that may change the picture changed.
inline void pictureChanged() { ++picture_detail::count; }
// Moves whenever the picture may have changed; equal readings mean nothing did in between.
inline std::uint64_t pictureChanges() { return picture_detail::count; }

}  // namespace platform
