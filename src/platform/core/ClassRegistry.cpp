/*
 * Keeps one process-wide table from class name to factory, and makes objects by running the
 * factory found there; failures are traced and end in null or no change.
 */
#include "platform/core/ClassRegistry.h"

#include "platform/core/Trace.h"

namespace platform {

ClassRegistry& ClassRegistry::instance() {
    // Built on first use, so static registration objects may call it before main.
    static ClassRegistry r;
    return r;
}

void ClassRegistry::add(const std::string& fullName, Factory factory) {
    // An empty factory is refused here because create() calls whatever it finds, and calling an
    // empty std::function throws.
    if (fullName.empty() || !factory) {
        trace("ClassRegistry: a class needs a name and a factory");
        return;
    }
    factories_[fullName] = std::move(factory);
}

void ClassRegistry::remove(const std::string& fullName) { factories_.erase(fullName); }

bool ClassRegistry::has(const std::string& fullName) const { return factories_.count(fullName) != 0; }

std::vector<std::string> ClassRegistry::names() const {
    std::vector<std::string> out;
    for (auto& [n, f] : factories_) out.push_back(n);
    return out;
}

Ref<Object> ClassRegistry::create(const std::string& fullName, const ClassArgs& args) const {
    auto it = factories_.find(fullName);
    if (it == factories_.end()) {
        trace("ClassRegistry: unknown class " + fullName);
        return nullptr;
    }
    Ref<Object> o = it->second(args);
    if (!o)
        trace("ClassRegistry: " + fullName + " cannot be made from " + std::to_string(args.size()) +
              " argument(s) of these types");
    return o;
}

}  // namespace platform
