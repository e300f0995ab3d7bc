#pragma once
// Stamps for drawn content (vector graphics, pixels, text). Every change takes a stamp no other
// content has had, so the damage tracker can tell "same picture" from a stamp alone.
#include <cstdint>

namespace platform {

std::uint64_t nextPictureStamp();

}  // namespace platform
