#pragma once
// A callable with identity: made from (object, member function) it compares equal to
// any other made from the same pair, so removing a listener or cancelling the delayed
// calls to a method finds exactly what was added. The object is held weakly; calling
// once it is gone does nothing. A lambda gets a unique token instead of identity.
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>

#include "platform/core/Object.h"

namespace platform {

class Event;

class BoundMethod {
public:
    BoundMethod() = default;

    // obj->fn(event) / obj->fn() / obj->fn(args...), identity from (obj, fn) only.
    template <class C, class M, class... Bound, class... Params>
    static BoundMethod bind(C* obj, void (M::*fn)(Params...), Bound&&... bound);

    // A plain function: unique identity.
    static BoundMethod fromFunction(std::function<void(Event*)> f);
    static BoundMethod fromFunction(std::function<void()> f);

    void operator()(Event* e = nullptr) const;
    void call(Event& e) const { (*this)(&e); }
    explicit operator bool() const { return static_cast<bool>(invoke_); }
    bool alive() const;  // false once a bound object has died
    Object* object() const { return weak_.get(); }
    bool sameObject(const Object* o) const;

    friend bool operator==(const BoundMethod& a, const BoundMethod& b);

private:
    struct Key {
        virtual ~Key() = default;
        virtual bool equals(const Key& o) const = 0;
    };
    template <class P>
    struct MemberKey : Key {
        explicit MemberKey(P p) : ptr(p) {}
        P ptr;
        bool equals(const Key& o) const override {
            auto* k = dynamic_cast<const MemberKey*>(&o);
            return k && k->ptr == ptr;
        }
    };
    template <class E>
    static E* castEvent(Event* e);

    std::function<void(Event*)> invoke_;
    WeakAny weak_;
    bool bound_ = false;
    const void* identity_ = nullptr;  // most-derived address, or token
    std::shared_ptr<const Key> key_;
};

}  // namespace platform

#include "platform/events/Event.h"

namespace platform {

template <class E>
E* BoundMethod::castEvent(Event* e) {
    if constexpr (std::is_same_v<E, Event>)
        return e;
    else
        return e ? dynamic_cast<E*>(e) : nullptr;
}

template <class C, class M, class... Bound, class... Params>
BoundMethod BoundMethod::bind(C* obj, void (M::*fn)(Params...), Bound&&... bound) {
    static_assert(std::is_base_of_v<Object, M> || std::is_base_of_v<Object, C>, "bind needs an Object");
    BoundMethod b;
    b.bound_ = true;
    M* target = static_cast<M*>(obj);
    Object* o = static_cast<Object*>(obj);
    b.weak_ = WeakAny(o);
    b.identity_ = dynamic_cast<const void*>(o);
    b.key_ = std::make_shared<MemberKey<void (M::*)(Params...)>>(fn);
    WeakAny w(o);
    if constexpr (sizeof...(Params) == 1 && sizeof...(Bound) == 0 &&
                  (std::is_base_of_v<Event, std::remove_cvref_t<Params>> && ...)) {
        using E = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Params...>>>;
        b.invoke_ = [w, target, fn](Event* e) {
            if (!w.get()) return;
            E* ev = castEvent<E>(e);
            if (!ev) return;
            Ref<Object> hold(w.get());
            (target->*fn)(*ev);
        };
    } else {
        static_assert(sizeof...(Params) == sizeof...(Bound), "bind: give every parameter that is not an event");
        b.invoke_ = [w, target, fn,
                     args = std::make_tuple(std::decay_t<Bound>(std::forward<Bound>(bound))...)](Event*) {
            if (!w.get()) return;
            Ref<Object> hold(w.get());
            std::apply([&](const auto&... a) { (target->*fn)(a...); }, args);
        };
    }
    return b;
}

// Shorthand for BoundMethod::bind.
template <class C, class M, class... Bound, class... Params>
BoundMethod bind(C* obj, void (M::*fn)(Params...), Bound&&... bound) {
    return BoundMethod::bind(obj, fn, std::forward<Bound>(bound)...);
}

}  // namespace platform
