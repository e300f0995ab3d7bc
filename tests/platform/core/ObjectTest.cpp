/*
 * Checks the lifetime rules of reference-counted objects and the identity rules of bound methods.
 * Small probe types count live instances or record what their destructors saw, and inner scopes
 * end the last reference so that the state afterwards can be checked. Bound methods are compared
 * with each other, then called before and after their object dies.
 */
#include <gtest/gtest.h>

#include "platform/core/BoundMethod.h"
#include "platform/core/Object.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {
struct Counted : Object {
    static inline int alive = 0;
    Ref<Counted> self;  // a constructor may keep itself: no early delete
    explicit Counted(bool keepSelf = false) {
        ++alive;
        // tmp gives its reference back when the constructor ends. If that took the count to zero,
        // the object would be deleted before make() could return it.
        Ref<Counted> tmp(this);  // handing out `this` in a constructor is safe
        if (keepSelf) self = tmp;
    }
    ~Counted() override { --alive; }
};

struct Base : Object {
    int hits = 0;
    void onEvent(Event&) { ++hits; }
    void other(Event&) { ++hits; }
    virtual ~Base() = default;
};
struct Mixin {
    virtual ~Mixin() = default;
    int pad = 0;
};
// Mixin comes first and has data of its own, so the Base part normally lies at a different address
// from the Derived object. That is what makes the pointer case in the identity table worth
// testing.
struct Derived : Mixin, Base {};
}  // namespace

TEST(Object, ConstructorMayHandOutThisAndLifetimeFollowsRefs) {
    Counted::alive = 0;
    {
        Ref<Counted> a = make<Counted>();
        EXPECT_EQ(Counted::alive, 1);
        EXPECT_EQ(a->refCount(), 1u);
        Ref<Counted> b = a;
        EXPECT_EQ(a->refCount(), 2u);
    }
    EXPECT_EQ(Counted::alive, 0);
}

// A weak reference does not keep its object alive: the object dies with the inner scope although w
// still refers to it.
TEST(Object, WeakRefReadsNullAfterDeath) {
    WeakRef<Counted> w;
    {
        auto a = make<Counted>();
        w = WeakRef<Counted>(a);
        EXPECT_EQ(w.get(), a.get());
    }
    EXPECT_EQ(w.get(), nullptr);
    EXPECT_TRUE(w.expired());
}

TEST(BoundMethod, IdentityTable) {
    auto d = make<Derived>();
    auto other = make<Derived>();
    // Same object, but the pointer value may differ from d.get(). Comparing raw addresses without
    // allowing for the conversion would call the two bindings different.
    Base* asBase = d.get();
    struct Case {
        const char* what;
        BoundMethod a, b;
        bool equal;
    } cases[] = {
        {"same object and method", bind(d.get(), &Base::onEvent), bind(d.get(), &Base::onEvent), true},
        {"base method through derived and base pointers", bind(d.get(), &Base::onEvent), bind(asBase, &Base::onEvent),
         true},
        {"other method", bind(d.get(), &Base::onEvent), bind(d.get(), &Base::other), false},
        {"other object", bind(d.get(), &Base::onEvent), bind(other.get(), &Base::onEvent), false},
        {"two lambdas", BoundMethod::fromFunction([] {}), BoundMethod::fromFunction([] {}), false},
    };
    for (auto& c : cases) EXPECT_EQ(c.a == c.b, c.equal) << c.what;
    auto f = BoundMethod::fromFunction([] {});
    BoundMethod copy = f;
    EXPECT_TRUE(copy == f) << "a lambda equals its own copy";
}

// The binding outlives its object and does not own it, so b dies at the end of the scope and the
// later call must find that out by itself.
TEST(BoundMethod, CallOnDeadObjectDoesNothing) {
    BoundMethod m;
    {
        auto b = make<Base>();
        m = bind(b.get(), &Base::onEvent);
        Event e("x");
        m(&e);
        EXPECT_EQ(b->hits, 1);
        EXPECT_TRUE(m.alive());
    }
    EXPECT_FALSE(m.alive());
    Event e("x");
    m(&e);  // no crash, nothing happens
}

TEST(BoundMethod, BoundArgumentsDoNotChangeIdentity) {
    struct Target : Object {
        int sum = 0;
        void add(int v) { sum += v; }
    };
    auto t = make<Target>();
    auto a = bind(t.get(), &Target::add, 2);
    auto b = bind(t.get(), &Target::add, 5);
    // Equality looks at object and method, not at the bound 2 and 5, yet each binding keeps its
    // own value: 2 + 5 = 7.
    EXPECT_TRUE(a == b);
    a();
    b();
    EXPECT_EQ(t->sum, 7);
}

namespace {
// Starts as true so that the false expected later can come just from the destructor. A global is
// needed because the object is gone by the time of the check.
bool g_sawSelf = true;
struct DyingProbe : Object {
    WeakRef<DyingProbe> self;
    ~DyingProbe() override {
        g_sawSelf = self.get() != nullptr;
        // Dropping this reference brings the count back to zero inside the destructor, which must
        // not start a second delete.
        Ref<DyingProbe> again(this);  // code run from a destructor takes a reference
    }
};
bool g_lateNull = false;
// Unlike DyingProbe, no weak reference exists before destruction begins, so this covers one
// created too late.
struct LateWeak : Object {
    ~LateWeak() override { g_lateNull = WeakRef<LateWeak>(this).get() == nullptr; }
};
}  // namespace

TEST(Object, ADyingObjectIsGoneToWeakRefsAndSurvivesRefsFromItsDestructor) {
    {
        auto p = make<DyingProbe>();
        p->self = WeakRef<DyingProbe>(p.get());
    }
    EXPECT_FALSE(g_sawSelf) << "weak refs read null once destruction starts; no second delete";
    // The unnamed object dies at the end of this statement, so the flag is set before the next
    // line reads it.
    make<LateWeak>();
    EXPECT_TRUE(g_lateNull) << "a weak ref first made by a destructor is null too";
}

namespace {
struct OwnRelease : Object {
    static inline int alive = 0;
    OwnRelease() { ++alive; }
    ~OwnRelease() override { --alive; }
    // Ref must reach Object's own release. If it called this empty one, the count would never fall
    // and alive would stay at 1.
    void release() {}  // hides Object::release for plain calls
};
}  // namespace

TEST(Object, ARefFreesASubclassThatHasAReleaseOfItsOwn) {
    { Ref<OwnRelease> w = make<OwnRelease>(); }
    EXPECT_EQ(OwnRelease::alive, 0);
}
