#pragma once
// One entry of the registry: unset, a flag, a number, a text, an object, a service or a function.
// Unset is what a key reads as before it is written or after it is deleted: it tests false,
// equals another unset value and joins into text as "".
#include <any>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "platform/core/BoundMethod.h"
#include "platform/core/Object.h"

namespace app {

class GlobalValue {
public:
    enum class Kind { None, Flag, Number, Text, Object, Service, Function };

    GlobalValue() = default;
    GlobalValue(bool v) : v_(v) {}
    // Every number type is kept as a double.
    template <class N>
    requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>) GlobalValue(N v) : v_(static_cast<double>(v)) {}
    GlobalValue(const char* v) : v_(std::string(v)) {}
    GlobalValue(std::string v) : v_(std::move(v)) {}
    template <class T>
    GlobalValue(const platform::Ref<T>& o) : v_(platform::Ref<platform::Object>(o)) {}
    // A function of any signature; read it back with function<Sig>().
    template <class Sig>
    GlobalValue(std::function<Sig> f) {
        if (f) v_ = FunctionBox{std::any(std::move(f))};
    }
    GlobalValue(platform::BoundMethod m) {
        if (m) v_ = FunctionBox{std::any(std::move(m))};
    }

    // A service: a shared object (often a class of class-level operations wrapped in a small
    // interface) read back with service<T>().
    template <class T>
    static GlobalValue service(std::shared_ptr<T> s) {
        GlobalValue g;
        if (s) g.v_ = ServiceBox{std::any(std::move(s))};
        return g;
    }

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isNone() const { return kind() == Kind::None; }

    // Truth as a test reads it: unset, false, 0, NaN, "" and a null object are false.
    bool truthy() const;
    explicit operator bool() const { return truthy(); }

    bool flag() const { return truthy(); }
    // A number, or a text read as a number; NaN for anything else.
    double number() const;
    // The text form: unset gives "", a flag "true"/"false", a number its shortest decimal form.
    std::string text() const;
    platform::Ref<platform::Object> object() const;
    template <class T>
    platform::Ref<T> objectAs() const {
        return platform::refCast<T>(object());
    }
    template <class T>
    std::shared_ptr<T> service() const {
        if (auto* s = std::get_if<ServiceBox>(&v_))
            if (auto* p = std::any_cast<std::shared_ptr<T>>(&s->value)) return *p;
        return nullptr;
    }
    // The stored function when it has exactly this signature, else null.
    template <class Sig>
    const std::function<Sig>* function() const {
        if (auto* f = std::get_if<FunctionBox>(&v_)) return std::any_cast<std::function<Sig>>(&f->value);
        return nullptr;
    }
    const platform::BoundMethod* boundMethod() const {
        if (auto* f = std::get_if<FunctionBox>(&v_)) return std::any_cast<platform::BoundMethod>(&f->value);
        return nullptr;
    }

    // Unset equals unset; flags, numbers and texts by value; objects by identity; values of
    // different kinds are unequal; a service or a function equals nothing (not even a copy).
    friend bool operator==(const GlobalValue& a, const GlobalValue& b);

private:
    struct ServiceBox {
        std::any value;
    };
    struct FunctionBox {
        std::any value;
    };
    std::variant<std::monostate, bool, double, std::string, platform::Ref<platform::Object>, ServiceBox, FunctionBox>
        v_;
};

}  // namespace app
