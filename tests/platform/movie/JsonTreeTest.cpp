/*
 * Compares JsonTree with nlohmann's DOM parser, then tests the JsonFields reader on top of it.
 * Each input is read both ways, and outcomeOf reduces the result to one string, so values, error
 * positions and depth refusals all have to agree. The field tests check that finish() reports a
 * member nobody read and that an error carries its full path.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/movie/JsonFields.h"
#include "platform/movie/JsonTree.h"
#include "platform/movie/MovieError.h"

using namespace platform;
using json = nlohmann::json;

namespace {

// Both readers have to be given the same limit, JsonTree::parse as an argument and referenceParse
// through its callback, or their outcomes could not be compared.
constexpr int kDepth = 24;

// How a reader ended: "ok <value>", "bad JSON at <byte>", "deep", or another error's text.
std::string outcomeOf(const std::function<json()>& read) {
    // The handlers go from special to general. A json::parse_error is a std::exception too, so
    // with the general handler first the byte position would not be reported in this form.
    try {
        return "ok " + read().dump();
    } catch (const json::parse_error& e) {
        return "bad JSON at " + std::to_string(e.byte);
    } catch (const MovieError& e) {
        return std::string("deep: ") + e.what();
    } catch (const std::exception& e) {
        // A number too large for a double, such as 1e400, lands here: nlohmann throws out_of_range
        // for it, not parse_error. The texts then have to match word for word.
        return e.what();
    }
}

// The tree read back through find(), so a key given twice reads as one.
json toJson(JsonTree::Value v) {
    switch (v.type()) {
        case JsonTree::Type::Null:
            return nullptr;
        case JsonTree::Type::Boolean:
            return v.boolean();
        case JsonTree::Type::Integer:
            return v.integer();
        case JsonTree::Type::Unsigned:
            return v.unsignedInteger();
        case JsonTree::Type::Float:
            return v.number();
        case JsonTree::Type::String:
            return std::string(v.string());
        case JsonTree::Type::Array: {
            json a = json::array();
            // The recursion goes no deeper than the limit that parse() has already applied.
            for (auto item : v) a.push_back(toJson(item));
            return a;
        }
        // Object is the type left over. With {"a":1,"a":[2]} the loop meets "a" twice, but find()
        // gives the same value both times, and it has to be [2] because the DOM keeps the later
        // copy.
        default: {
            json o = json::object();
            for (auto m : v) o[std::string(m.key())] = toJson(v.find(m.key()));
            return o;
        }
    }
}

// The DOM reader with the same depth rule: no value or key more than kDepth levels in.
json referenceParse(const std::string& s) {
    // The parser calls this as it reads, with 0 for the outermost value, so the refusal comes at
    // the first item that is too deep, before any syntax error further on.
    auto limit = [](int depth, json::parse_event_t, json&) {
        if (depth > kDepth) throw MovieError("", "nested deeper than " + std::to_string(kDepth) + " levels");
        // Returning false would drop the item from the result.
        return true;
    };
    return json::parse(s, limit);
}

// For example, 2 levels of "[" and "]" around "1" give "[[1]]".
std::string nested(int levels, const std::string& open, const std::string& inner, const std::string& close) {
    std::string s;
    for (int i = 0; i < levels; ++i) s += open;
    s += inner;
    for (int i = 0; i < levels; ++i) s += close;
    return s;
}

TEST(JsonTree, AcceptsAndRefusesExactlyWhatTheDomReaderDoes) {
    // The long integers sit at the edges of the number kinds: 18446744073709551615 is the largest
    // unsigned 64-bit value, while one more, or one below the smallest signed value, has to be
    // read as a float.
    std::vector<std::string> inputs = {
        "{}",
        "[]",
        "0",
        "-0",
        "1.5e3",
        "-12",
        "18446744073709551615",
        "18446744073709551616",
        "-9223372036854775809",
        "1e400",
        "true",
        "null",
        "\"\\u00e9\\n\\\"\"",
        "\"\\ud800\"",
        "\"a\xff\"",
        "{\"a\":1,\"a\":[2]}",
        "{\"b\":{\"c\":[true,false,null]},\"a\":\"x\"}",
        "[1,]",
        "{\"a\" 1}",
        "",
        "  ",
        "[1] x",
        "[1",
        "{\"a\":",
        "01",
        "[1e]",
        "{\"a\":1,}",
        "[\"\t\"]",
    };
    // The depth limit at its edge, for arrays and objects, empty and not.
    for (int levels : {kDepth - 1, kDepth, kDepth + 1, kDepth + 2}) {
        // An empty array counts by its own depth, a filled one by its content's. 25 empty brackets
        // pass, as the innermost opens at depth 24, but 25 around a 1 fail, as the 1 is at depth
        // 25.
        inputs.push_back(nested(levels, "[", "", "]"));
        inputs.push_back(nested(levels, "[", "1", "]"));
        inputs.push_back(nested(levels, "{\"k\":", "{}", "}"));
        inputs.push_back(nested(levels, "{\"k\":", "0", "}"));
        inputs.push_back(nested(levels, "[", "{\"k\":1}", "]"));
    }
    inputs.push_back(std::string(200, '[') + std::string(200, ']'));
    for (const std::string& in : inputs) {
        JsonTree tree;
        const std::string got = outcomeOf([&] {
            tree = JsonTree::parse(in, kDepth);
            return toJson(tree.root());
        });
        EXPECT_EQ(got, outcomeOf([&] { return referenceParse(in); })) << "input: " << in;
    }
}

TEST(JsonTree, KeepsNumberKindsAndEmptyHandlesReadAsAbsent) {
    JsonTree t = JsonTree::parse(R"({"u": 7, "i": -7, "f": 7.5, "big": 18446744073709551615, "s": "x"})", kDepth);
    auto root = t.root();
    EXPECT_TRUE(root.find("u").isUnsigned());
    // -7 is whole without being unsigned, so the two checks are not interchangeable.
    EXPECT_TRUE(root.find("i").isWholeNumber());
    EXPECT_FALSE(root.find("i").isUnsigned());
    EXPECT_FALSE(root.find("f").isWholeNumber());
    EXPECT_EQ(root.find("f").number(), 7.5);
    EXPECT_EQ(root.find("big").unsignedInteger(), 18446744073709551615u);
    EXPECT_EQ(root.find("i").number(), -7);
    auto none = root.find("missing");
    EXPECT_FALSE(none);
    // isNull() is false as well, so a missing member can be told from one written as null.
    EXPECT_FALSE(none.isObject() || none.isString() || none.isNumber() || none.isNull());
    EXPECT_EQ(none.size(), 0u);
    EXPECT_FALSE(none.begin() != none.end());
    EXPECT_FALSE(root.find("s").find("x"));  // not an object: no members
}

// Reads the listed keys, then returns the complaint of finish() as "field: message", or an empty
// string if there is none. The values are thrown away, because the reading is what marks a member
// as known.
std::string finishError(const std::string& text, const std::vector<const char*>& read) {
    JsonTree t = JsonTree::parse(text, kDepth);
    JsonFields f(t.root(), "top");
    for (const char* k : read) f.value(k);
    try {
        f.finish();
    } catch (const MovieError& e) {
        return e.field() + ": " + e.what();
    }
    return "";
}

// In the first case both "a" and "zed" are unread. The error names "a", though "zed" comes earlier
// in the text, so the order is by name and not by position.
TEST(JsonFields, FinishNamesTheFirstUnreadFieldByName) {
    // 70 members: reading marks beyond the first 64 too.
    std::string many = "{";
    std::vector<std::string> names;
    // The names run from m100 to m169, so m167 is at index 67, past the first 64.
    for (int i = 0; i < 70; ++i) {
        names.push_back("m" + std::to_string(100 + i));
        many += (i ? ",\"" : "\"") + names.back() + "\":" + std::to_string(i);
    }
    many += "}";
    std::vector<const char*> allButOne;
    // The pointers lead into the strings of `names`, which is complete by now and must not change
    // while they are in use.
    for (const auto& n : names)
        if (n != "m167") allButOne.push_back(n.c_str());
    std::vector<const char*> all = allButOne;
    all.push_back("m167");

    struct Case {
        std::string text;
        std::vector<const char*> read;
        std::string error;
    } cases[] = {
        {R"({"b": 1, "zed": 2, "a": 3})", {"b"}, "top.a: unknown field"},
        {R"({"b": 1, "zed": 2, "a": 3})", {"b", "a", "zed"}, ""},
        {R"({"x": 1, "x": 2})", {"x"}, ""},  // both copies of a key read at once
        {R"({"x": 1, "x": 2, "w": 0})", {"x"}, "top.w: unknown field"},
        {many, allButOne, "top.m167: unknown field"},
        {many, all, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(finishError(c.text, c.read), c.error) << c.text.substr(0, 40);
}

TEST(JsonFields, NamesNestedPathsOnlyWhenFailing) {
    JsonTree t = JsonTree::parse(R"({"list": [{"a": {"n": "text"}}, {"a": {"n": 2}}]})", kDepth);
    JsonFields top(t.root(), "");
    std::size_t i = 0;
    std::string error;
    for (auto item : top.array("list", 10)) {
        // The path is joined from what each level was given: "list" and index 0 here, "a" below
        // and "n" at the read. The top level has an empty name, so no dot comes first.
        JsonFields f(item, top, "list", i++);
        JsonFields inner(f.object("a"), f, "a");
        try {
            inner.number("n", 0, 0, 10);
        } catch (const MovieError& e) {
            // Only the first item fails, since the second holds a number, so the text kept is the
            // one for index 0.
            error = e.field() + ": " + e.what();
        }
    }
    EXPECT_EQ(error, "list[0].a.n: expected a number, found a string");
}

}  // namespace
