#pragma once
// App classes created by their full dotted name at run time, with an argument list:
//
//   ClassRegistry::instance().add<ZBBook, int, std::string, std::string>("viewer.reading.ZBBook");
//   Ref<Object> o = ClassRegistry::instance().create("viewer.reading.ZBBook", {3, std::string("s"), std::string("n")});
//
// An unknown name, or arguments that do not fit the registered constructor, give a
// trace line and a null result, never a crash. Register from code that runs at start
// (a static registration object in a static library may be dropped by the linker).
#include <any>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

using ClassArgs = std::vector<std::any>;

class ClassRegistry {
public:
    // Returns null when the arguments do not fit.
    using Factory = std::function<Ref<Object>(const ClassArgs&)>;

    static ClassRegistry& instance();

    // Adding a name again replaces the factory.
    void add(const std::string& fullName, Factory factory);
    // Registers T(Args...): the arguments must come as exactly these types (a Ref<U>
    // argument also accepts a Ref of a derived class given as Ref<Object>, and a null).
    template <class T, class... Args>
    void add(const std::string& fullName);
    void remove(const std::string& fullName);
    bool has(const std::string& fullName) const;
    std::vector<std::string> names() const;

    Ref<Object> create(const std::string& fullName, const ClassArgs& args = {}) const;
    template <class T>
    Ref<T> createAs(const std::string& fullName, const ClassArgs& args = {}) const {
        return refCast<T>(create(fullName, args));
    }

    // Reads argument i as T; false when missing or of another type.
    template <class T>
    static bool arg(const ClassArgs& args, std::size_t i, T& out);

private:
    std::map<std::string, Factory> factories_;
};

template <class T>
bool ClassRegistry::arg(const ClassArgs& args, std::size_t i, T& out) {
    if (i >= args.size()) return false;
    const std::any& a = args[i];
    if (const T* p = std::any_cast<T>(&a)) {
        out = *p;
        return true;
    }
    if constexpr (std::is_same_v<T, double>) {
        if (const int* p = std::any_cast<int>(&a)) {
            out = *p;
            return true;
        }
    }
    if constexpr (std::is_same_v<T, std::string>) {
        if (const char* const* p = std::any_cast<const char*>(&a)) {
            out = *p ? *p : "";
            return true;
        }
    }
    if constexpr (requires { typename T::element_type; }) {
        // Ref<U>: accept Ref<Object>, a raw U*/Object*, or nullptr.
        using U = std::remove_pointer_t<decltype(std::declval<T>().get())>;
        if (const Ref<Object>* p = std::any_cast<Ref<Object>>(&a)) {
            U* u = dynamic_cast<U*>(p->get());
            if (*p && !u) return false;
            out = T(u);
            return true;
        }
        if (const std::nullptr_t* p = std::any_cast<std::nullptr_t>(&a)) {
            (void)p;
            out = T();
            return true;
        }
        if (U* const* p = std::any_cast<U*>(&a)) {
            out = T(*p);
            return true;
        }
        if (Object* const* p = std::any_cast<Object*>(&a)) {
            U* u = dynamic_cast<U*>(*p);
            if (*p && !u) return false;
            out = T(u);
            return true;
        }
    }
    if constexpr (std::is_pointer_v<T>) {
        using U = std::remove_pointer_t<T>;
        if (const std::nullptr_t* p = std::any_cast<std::nullptr_t>(&a)) {
            (void)p;
            out = nullptr;
            return true;
        }
        if constexpr (std::is_base_of_v<Object, U>) {
            if (Object* const* p = std::any_cast<Object*>(&a)) {
                U* u = dynamic_cast<U*>(*p);
                if (*p && !u) return false;
                out = u;
                return true;
            }
            if (const Ref<Object>* p = std::any_cast<Ref<Object>>(&a)) {
                U* u = dynamic_cast<U*>(p->get());
                if (*p && !u) return false;
                out = u;
                return true;
            }
        }
    }
    return false;
}

template <class T, class... Args>
void ClassRegistry::add(const std::string& fullName) {
    add(fullName, [](const ClassArgs& args) -> Ref<Object> {
        if (args.size() != sizeof...(Args)) return nullptr;
        std::tuple<std::decay_t<Args>...> vals;
        bool ok = true;
        [&]<std::size_t... I>(std::index_sequence<I...>) { ((ok = ok && arg(args, I, std::get<I>(vals))), ...); }
        (std::index_sequence_for<Args...>{});
        if (!ok) return nullptr;
        return std::apply([](auto&... v) { return Ref<Object>(make<T>(v...)); }, vals);
    });
}

}  // namespace platform
