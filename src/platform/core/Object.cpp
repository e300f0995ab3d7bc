#include "platform/core/Object.h"

namespace platform {

Object::~Object() {
    if (weak_) {
        if (refs_ >= kDying) --weak_->weakCount;  // the hold release() took
        weak_->object = nullptr;
        if (weak_->weakCount == 0) delete weak_;
    }
}

WeakControl* Object::weakControl() {
    if (!weak_) {
        // Made while dying: already expired, and held by the object like release() does.
        if (refs_ >= kDying)
            weak_ = new WeakControl{nullptr, 1};
        else
            weak_ = new WeakControl{this, 0};
    }
    return weak_;
}

WeakAny::WeakAny(Object* o) {
    if (o) {
        c_ = o->weakControl();
        ++c_->weakCount;
    }
}

WeakAny::WeakAny(const WeakAny& o) noexcept : c_(o.c_) {
    if (c_) ++c_->weakCount;
}

WeakAny& WeakAny::operator=(const WeakAny& o) noexcept {
    if (this != &o) {
        WeakAny copy(o);
        std::swap(c_, copy.c_);
    }
    return *this;
}

WeakAny::~WeakAny() {
    if (c_ && --c_->weakCount == 0 && c_->object == nullptr) delete c_;
}

}  // namespace platform
