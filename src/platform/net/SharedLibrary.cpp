/*
 * Opens a library at construction and looks up its functions by name, tracing failures instead of
 * throwing.
 */
#include "platform/net/SharedLibrary.h"

#include <dlfcn.h>

#include "platform/core/Trace.h"

namespace platform {

SharedLibrary::SharedLibrary(const char* file, std::string name, std::string use)
    : handle_(dlopen(file, RTLD_NOW | RTLD_LOCAL)), name_(std::move(name)), use_(std::move(use)) {
    if (handle_) return;
    // dlerror() clears its message when read, so the result is kept from one call; it can be null.
    const char* why = dlerror();
    trace(use_ + ": cannot open " + name_ + " (" + (why ? why : "not found") + ")");
}

void* SharedLibrary::find(const char* function) const {
    if (!handle_) return nullptr;
    void* f = dlsym(handle_, function);
    if (!f) trace(use_ + ": " + name_ + " has no " + function);
    return f;
}

}  // namespace platform
