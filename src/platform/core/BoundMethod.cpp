/*
 * Gives plain callables a unique identity and calls, checks and compares both these and bound
 * ones; only bound ones depend on the weak reference.
 */
#include "platform/core/BoundMethod.h"

#include <atomic>

namespace platform {
namespace {
const void* nextToken() {
    // Starts at 1 so no token equals the null identity of an empty BoundMethod.
    static std::atomic<std::uintptr_t> n{1};
    return reinterpret_cast<const void*>(n.fetch_add(1));
}
}  // namespace

BoundMethod BoundMethod::fromFunction(std::function<void(Event*)> f) {
    BoundMethod b;
    b.invoke_ = std::move(f);
    b.identity_ = nextToken();
    return b;
}

BoundMethod BoundMethod::fromFunction(std::function<void()> f) {
    return fromFunction(std::function<void(Event*)>([f = std::move(f)](Event*) { f(); }));
}

void BoundMethod::operator()(Event* e) const {
    if (!invoke_) return;
    if (bound_ && weak_.expired()) return;
    auto keep = invoke_;  // the call may replace this BoundMethod
    keep(e);
}

bool BoundMethod::alive() const { return invoke_ && (!bound_ || !weak_.expired()); }

bool BoundMethod::sameObject(const Object* o) const { return bound_ && o && identity_ == dynamic_cast<const void*>(o); }

bool operator==(const BoundMethod& a, const BoundMethod& b) {
    if (a.identity_ != b.identity_) return false;
    // Copies of one wrapped function share a token and have no key, so they match.
    if (!a.key_ || !b.key_) return a.key_ == b.key_;
    return a.key_->equals(*b.key_);
}

}  // namespace platform
