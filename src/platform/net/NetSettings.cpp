/*
 * Keeps the one settings object; reset() overwrites it in place, so references from get() stay
 * valid.
 */
#include "platform/net/NetSettings.h"

#include "platform/net/MemoryTransport.h"

namespace platform {

NetSettings& NetSettings::get() {
    static NetSettings s;
    return s;
}

void NetSettings::reset() { get() = NetSettings(); }

}  // namespace platform
