#pragma once
// The one base of everything that is listened to, listens or sits in the display tree.
// Intrusive count: a constructor may hand out `this` as a Ref safely, because an object
// starts life with one reference that make<T>() adopts.
#include <cstddef>
#include <utility>

namespace platform {

class Object;

// Shared by an object and its weak references; outlives the object while weak refs remain.
struct WeakControl {
    Object* object = nullptr;
    std::size_t weakCount = 0;
};

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void retain() noexcept { ++refs_; }
    void release() noexcept {
        if (--refs_ != 0) return;
        // Dying: weak references read null from here on, and a Ref taken to this object
        // by code run from its destructor cannot delete it a second time.
        refs_ = kDying;
        if (weak_) {
            weak_->object = nullptr;
            ++weak_->weakCount;  // the dying object's own hold, let go in ~Object
        }
        delete this;
    }
    std::size_t refCount() const noexcept { return refs_; }
    WeakControl* weakControl();

private:
    static constexpr std::size_t kDying = std::size_t(1) << 40;
    std::size_t refs_ = 1;  // adopted by make<T>()
    WeakControl* weak_ = nullptr;
};

template <class T>
class Ref {
public:
    using element_type = T;
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(T* p) noexcept : p_(p) {
        if (p_) p_->Object::retain();  // qualified: a subclass may have a release() of its own
    }
    Ref(const Ref& o) noexcept : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
    Ref(const Ref<U>& o) noexcept : Ref(static_cast<T*>(o.get())) {}
    template <class U>
    Ref(Ref<U>&& o) noexcept : p_(static_cast<T*>(o.detach())) {}
    ~Ref() {
        if (p_) p_->Object::release();
    }
    Ref& operator=(Ref o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    static Ref adopt(T* p) noexcept {
        Ref r;
        r.p_ = p;
        return r;
    }
    T* detach() noexcept { return std::exchange(p_, nullptr); }
    T* get() const noexcept { return p_; }
    T* operator->() const noexcept { return p_; }
    T& operator*() const noexcept { return *p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    void reset() noexcept { Ref().swap(*this); }
    void swap(Ref& o) noexcept { std::swap(p_, o.p_); }
    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.p_ == b.p_; }
    friend bool operator==(const Ref& a, const T* b) noexcept { return a.p_ == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.p_ == nullptr; }

private:
    T* p_ = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>::adopt(new T(std::forward<Args>(args)...));
}

template <class To, class From>
Ref<To> refCast(const Ref<From>& r) {
    return Ref<To>(dynamic_cast<To*>(r.get()));
}

// A non-owning reference that reads null once its object is gone.
class WeakAny {
public:
    WeakAny() noexcept = default;
    explicit WeakAny(Object* o);
    WeakAny(const WeakAny& o) noexcept;
    WeakAny& operator=(const WeakAny& o) noexcept;
    ~WeakAny();
    Object* get() const noexcept { return c_ ? c_->object : nullptr; }
    bool expired() const noexcept { return get() == nullptr; }

private:
    WeakControl* c_ = nullptr;
};

template <class T>
class WeakRef {
public:
    WeakRef() noexcept = default;
    WeakRef(T* p) : any_(p) {}
    WeakRef(const Ref<T>& r) : any_(r.get()) {}
    T* get() const noexcept { return static_cast<T*>(any_.get()); }
    Ref<T> lock() const { return Ref<T>(get()); }
    T* operator->() const noexcept { return get(); }
    explicit operator bool() const noexcept { return get() != nullptr; }
    bool expired() const noexcept { return any_.expired(); }

private:
    WeakAny any_;
};

}  // namespace platform
