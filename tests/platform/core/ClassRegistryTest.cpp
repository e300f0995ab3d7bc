/*
 * Checks a registry that makes objects from a class name and a list of loosely typed arguments.
 * The fixture registers three small sprite classes under dotted names, and the tests create them,
 * read the constructor arguments back, and confirm that a bad name or list gives null and a trace
 * line. The last test registers a hand-written factory in place of a class.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/core/ClassRegistry.h"
#include "platform/display/Sprite.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {

struct Host : Sprite {};

struct Book : Sprite {
    int index;
    std::string section, title;
    Book(int i, std::string s, std::string t) : index(i), section(std::move(s)), title(std::move(t)) {}
};

// Takes the same object as a raw pointer and as a Ref, so both ways of passing an object are
// covered. Just the Ref keeps the host alive.
struct Viewer : Sprite {
    Host* host;
    Ref<Host> keep;
    Viewer(Host* h, Ref<Host> k) : host(h), keep(std::move(k)) {}
};

struct Plain : Sprite {};

// The registry is one shared instance, so names added in SetUp stay until removed; TearDown takes
// them out again to keep tests independent.
class Registry : public testing_support::TestRuntime {
protected:
    void SetUp() override {
        TestRuntime::SetUp();
        auto& r = ClassRegistry::instance();
        // The types after the class are the constructor's parameters, in order. The argument list
        // must match them in number and type.
        r.add<Book, int, std::string, std::string>("viewer.reading.ZBBook");
        r.add<Viewer, Host*, Ref<Host>>("math.measure.MatchClocksViewer");
        r.add<Plain>("math.selected_2nd.monkeymash.MonkeyMashViewer");
    }
    void TearDown() override {
        auto& r = ClassRegistry::instance();
        for (auto* n : {"viewer.reading.ZBBook", "math.measure.MatchClocksViewer",
                        "math.selected_2nd.monkeymash.MonkeyMashViewer"})
            r.remove(n);
        TestRuntime::TearDown();
    }
};

}  // namespace

TEST_F(Registry, CreatesByFullNameWithArguments) {
    auto& r = ClassRegistry::instance();
    auto book = r.createAs<Book>("viewer.reading.ZBBook", {3, std::string("stories"), std::string("Cat")});
    ASSERT_TRUE(book);
    EXPECT_EQ(book->index, 3);
    EXPECT_EQ(book->title, "Cat");
    // One reference means that the caller is the sole owner and the registry keeps no hold on what
    // it made.
    EXPECT_EQ(book->refCount(), 1u);

    auto host = make<Host>();
    auto v = r.createAs<Viewer>("math.measure.MatchClocksViewer",
                                {static_cast<Object*>(host.get()), Ref<Object>(host.get())});
    ASSERT_TRUE(v);
    EXPECT_EQ(v->host, host.get());
    EXPECT_EQ(v->keep.get(), host.get());

    auto none = r.createAs<Viewer>("math.measure.MatchClocksViewer", {nullptr, nullptr});
    ASSERT_TRUE(none) << "null objects are fine";
    EXPECT_EQ(none->host, nullptr);

    EXPECT_TRUE(r.createAs<Plain>("math.selected_2nd.monkeymash.MonkeyMashViewer"));
    EXPECT_TRUE(r.has("viewer.reading.ZBBook"));
}

TEST_F(Registry, UnknownNamesAndUnfitArgumentsAnswerNull) {
    auto& r = ClassRegistry::instance();
    auto host = make<Host>();
    auto plain = make<Plain>();
    struct Case {
        const char* what;
        const char* name;
        ClassArgs args;
        const char* trace;
    };
    // The string "3" is not converted to an int, and a Plain is refused where a Host is wanted
    // although both are sprites. In that last case the second argument fits, so one bad argument
    // is enough to refuse the call.
    const std::vector<Case> cases = {
        {"unknown", "viewer.reading.Nobody", {}, "ClassRegistry: unknown class viewer.reading.Nobody"},
        {"empty name", "", {}, "ClassRegistry: unknown class "},
        {"too few", "viewer.reading.ZBBook", {3}, "cannot be made from 1 argument(s)"},
        {"too many", "math.selected_2nd.monkeymash.MonkeyMashViewer", {1}, "cannot be made from 1 argument(s)"},
        {"wrong type",
         "viewer.reading.ZBBook",
         {std::string("3"), std::string("a"), std::string("b")},
         "cannot be made from 3"},
        {"object of another class",
         "math.measure.MatchClocksViewer",
         {static_cast<Object*>(plain.get()), Ref<Object>(host.get())},
         "cannot be made from 2"},
    };
    for (const auto& c : cases) {
        // Two cases expect the same message, so an old line left in the trace could satisfy the
        // wrong one.
        TraceSink::clear();
        EXPECT_FALSE(r.create(c.name, c.args)) << c.what;
        EXPECT_TRUE(traced(c.trace)) << c.what;
    }
    // The name is known and needs no arguments, so the object can be made; the result is null
    // because a Plain is not a Book.
    EXPECT_FALSE(r.createAs<Book>("math.selected_2nd.monkeymash.MonkeyMashViewer")) << "not that type";
}

TEST_F(Registry, AFactoryMayBeAnyFunction) {
    auto& r = ClassRegistry::instance();
    int made = 0;
    // The factory reads its own arguments with arg() and can decline by returning null. It
    // captures made by reference, so it must not be called after this test ends.
    r.add("viewer.reading.VCBook", [&](const ClassArgs& a) -> Ref<Object> {
        std::string s;
        if (!ClassRegistry::arg(a, 0, s)) return nullptr;
        ++made;
        return make<Plain>();
    });
    EXPECT_TRUE(r.create("viewer.reading.VCBook", {"a request"}));  // a string literal reads as a string
    EXPECT_EQ(made, 1);
    r.add("viewer.reading.VCBook", [&](const ClassArgs&) { return Ref<Object>(); });  // replaced
    EXPECT_FALSE(r.create("viewer.reading.VCBook", {}));
    // TearDown does not list this name, so the test removes it itself.
    r.remove("viewer.reading.VCBook");
    EXPECT_FALSE(r.has("viewer.reading.VCBook"));
}
