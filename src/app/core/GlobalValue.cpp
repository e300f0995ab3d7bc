/*
 * Converts a registry value of any kind to a truth value, number, text or object without failing
 * on a mismatched kind: number() falls back to NaN and object() to null. Each switch reads the
 * variant by the kind it has just tested, so kind() must agree with the alternative held in v_, or
 * std::get throws. A new kind needs a place in each of these switches.
 */
#include "app/core/GlobalValue.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace app {

bool GlobalValue::truthy() const {
    switch (kind()) {
        case Kind::None:
            return false;
        case Kind::Flag:
            return std::get<bool>(v_);
        case Kind::Number: {
            double d = std::get<double>(v_);
            // NaN differs from 0, so it needs its own test to read as false.
            return d != 0 && !std::isnan(d);
        }
        case Kind::Text:
            // Only the length counts: the texts "0" and "false" are both true.
            return !std::get<std::string>(v_).empty();
        case Kind::Object:
            return static_cast<bool>(std::get<platform::Ref<platform::Object>>(v_));
        case Kind::Service:
        case Kind::Function:
            return true;
    }
    return false;
}

double GlobalValue::number() const {
    switch (kind()) {
        case Kind::Flag:
            return std::get<bool>(v_) ? 1 : 0;
        case Kind::Number:
            return std::get<double>(v_);
        case Kind::Text: {
            const std::string& s = std::get<std::string>(v_);
            double d = 0;
            auto r = std::from_chars(s.data(), s.data() + s.size(), d);
            // The whole text has to be a number: "12" gives 12, while "12px", " 12" and empty text
            // give NaN.
            if (r.ec == std::errc() && r.ptr == s.data() + s.size()) return d;
            return std::nan("");
        }
        default:
            return std::nan("");
    }
}

std::string GlobalValue::text() const {
    switch (kind()) {
        case Kind::None:
            return "";
        case Kind::Flag:
            return std::get<bool>(v_) ? "true" : "false";
        case Kind::Number: {
            double d = std::get<double>(v_);
            if (std::isnan(d)) return "NaN";
            char buf[64];
            // Writes the shortest text that reads back as the same double, so 3 gives "3" and not
            // "3.000000".
            auto r = std::to_chars(buf, buf + sizeof buf, d);
            return std::string(buf, r.ptr);
        }
        case Kind::Text:
            return std::get<std::string>(v_);
        case Kind::Object:
            return std::get<platform::Ref<platform::Object>>(v_) ? "[object]" : "null";
        case Kind::Service:
            return "[service]";
        case Kind::Function:
            return "[function]";
    }
    return "";
}

platform::Ref<platform::Object> GlobalValue::object() const {
    if (auto* o = std::get_if<platform::Ref<platform::Object>>(&v_)) return *o;
    return nullptr;
}

bool operator==(const GlobalValue& a, const GlobalValue& b) {
    // No conversion takes place: the number 1 and the text "1" are unequal.
    if (a.kind() != b.kind()) return false;
    switch (a.kind()) {
        case GlobalValue::Kind::None:
            return true;
        case GlobalValue::Kind::Flag:
            return std::get<bool>(a.v_) == std::get<bool>(b.v_);
        case GlobalValue::Kind::Number:
            // NaN is unequal even to itself, so a value holding it never equals its own copy.
            return std::get<double>(a.v_) == std::get<double>(b.v_);
        case GlobalValue::Kind::Text:
            return std::get<std::string>(a.v_) == std::get<std::string>(b.v_);
        case GlobalValue::Kind::Object:
            // Objects are equal only when they are the same instance; two null references are
            // equal too.
            return std::get<platform::Ref<platform::Object>>(a.v_).get() ==
                   std::get<platform::Ref<platform::Object>>(b.v_).get();
        // Services and functions compare unequal even to themselves.
        default:
            return false;
    }
}

}  // namespace app
