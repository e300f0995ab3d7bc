#include "platform/display/PictureStamp.h"

namespace platform {

std::uint64_t nextPictureStamp() {
    // One event thread draws and changes the tree; a plain counter is enough.
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace platform
