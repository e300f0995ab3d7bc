#pragma once
// The one process-wide registry through which the parts of the app share flags, settings and
// services. Parts read and write `obj` directly; the only operation is the reset that the
// document class runs when it returns to the main index.
#include <array>
#include <string_view>

#include "app/core/GlobalTable.h"

namespace app {

class GlobalVars {
public:
    static GlobalTable obj;

    // The keys that survive a reset.
    static const std::array<RegistryKey, 15>& keptKeys();
    static bool isKept(std::string_view name);

    // Deletes every key that is not kept. Creates nothing: a kept key that is unset stays unset.
    static void reset();
};

}  // namespace app
