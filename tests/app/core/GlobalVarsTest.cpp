/*
 * Checks the registry in GlobalVars::obj, its GlobalValue entries and its typed keys. Compile-time
 * assertions first make sure that plain text is not accepted as a key. The tests then store values
 * of several kinds, read them back through the accessor for that kind, and check which keys
 * reset() leaves. They share one static table, so the fixture clears it before and after each
 * test.
 */
#include <functional>
#include <set>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "app/core/GlobalVars.h"
#include "platform/core/Object.h"

using app::GlobalTable;
using app::GlobalValue;
using app::GlobalVars;
using app::RegistryKey;
namespace RegKey = app::RegKey;

namespace {

// A key no part of the app uses.
constexpr RegistryKey COUNT{"count"};

// A key is never made from a text on the way into a registry call, so a misspelt key does not
// compile.
template <class T>
concept TakesTextKeys = requires(T& t) {
    // One of the three forms compiling is enough to satisfy the concept, so a text overload on
    // set, operator[] or has alone would be noticed.
    t.set("viewer", GlobalValue());
}
|| requires(const T& t) { t["viewer"]; }
|| requires(const T& t) { t.has("viewer"); };
static_assert(!TakesTextKeys<GlobalTable>);
// Rules out the implicit conversion only; a key can still be made from a text explicitly, as the
// reset test does.
static_assert(!std::is_convertible_v<const char*, RegistryKey>);
// The check itself sees a table keyed by text.
struct TextKeyed {
    // Satisfies the concept through set alone. Without this counterexample, a concept that had
    // become false for every type would let the assertion on GlobalTable pass unnoticed.
    void set(const std::string&, GlobalValue) {}
};
static_assert(TakesTextKeys<TextKeyed>);

struct Host : platform::Object {};

// Not a platform Object, so it goes into the table as a shared_ptr wrapped by
// GlobalValue::service, while Host is stored directly.
struct LoaderService {
    int loads = 0;
    void load() { ++loads; }
};

class GlobalVarsTest : public ::testing::Test {
protected:
    void SetUp() override { GlobalVars::obj.clear(); }
    void TearDown() override { GlobalVars::obj.clear(); }
};

TEST_F(GlobalVarsTest, UnsetKeyTestsFalseEqualsNoValueAndJoinsAsEmptyText) {
    // This lookup comes before the has() check at the end, so a table that inserted on reading, as
    // std::map's operator[] does, would fail there.
    const GlobalValue& v = GlobalVars::obj[RegKey::rateVal];
    EXPECT_FALSE(v);
    EXPECT_TRUE(v.isNone());
    EXPECT_EQ(v, GlobalValue());
    EXPECT_EQ("m_" + v.text(), "m_");
    EXPECT_FALSE(GlobalVars::obj.has(RegKey::rateVal)) << "reading must not create a key";
}

TEST_F(GlobalVarsTest, ValuesOfEveryKindReadBack) {
    auto host = platform::make<Host>();
    auto loader = std::make_shared<LoaderService>();
    int errors = 0;
    GlobalVars::obj.set(RegKey::viewer, false);
    GlobalVars::obj.set(RegKey::viewerVersion, "1.34.05");
    GlobalVars::obj.set(RegKey::smallScreen, true);
    GlobalVars::obj.set(COUNT, 3u);
    GlobalVars::obj.set(RegKey::app_system, host);
    GlobalVars::obj.set(RegKey::loadFile, GlobalValue::service(loader));
    // Wrapped in std::function explicitly because the signature is part of the stored kind:
    // reading it back has to name the same void(bool).
    GlobalVars::obj.set(RegKey::showError, std::function<void(bool)>([&](bool) { ++errors; }));

    EXPECT_FALSE(GlobalVars::obj[RegKey::viewer]);
    EXPECT_FALSE(GlobalVars::obj[RegKey::viewer].isNone()) << "false is a value, not unset";
    EXPECT_EQ(GlobalVars::obj[RegKey::viewerVersion].text(), "1.34.05");
    EXPECT_TRUE(GlobalVars::obj[RegKey::smallScreen].flag());
    EXPECT_EQ(GlobalVars::obj[COUNT].number(), 3);
    EXPECT_EQ(GlobalVars::obj[RegKey::app_system].objectAs<Host>().get(), host.get());
    GlobalVars::obj[RegKey::loadFile].service<LoaderService>()->load();
    EXPECT_EQ(loader->loads, 1);
    auto* f = GlobalVars::obj[RegKey::showError].function<void(bool)>();
    ASSERT_NE(f, nullptr);
    (*f)(true);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(GlobalVars::obj[RegKey::showError].function<void()>(), nullptr) << "a different signature reads as none";
}

TEST_F(GlobalVarsTest, TruthOfValues) {
    EXPECT_FALSE(GlobalValue(0));
    EXPECT_FALSE(GlobalValue(""));
    EXPECT_FALSE(GlobalValue(platform::Ref<Host>()));
    EXPECT_TRUE(GlobalValue(0.5));
    EXPECT_TRUE(GlobalValue("false")) << "a non-empty text is true";
    // Equality compares the kind as well as the content: 1 differs from "1", and false differs
    // from no value although both test false.
    EXPECT_NE(GlobalValue(1), GlobalValue("1"));
    EXPECT_NE(GlobalValue(false), GlobalValue());
}

TEST_F(GlobalVarsTest, ResetKeepsExactlyTheFifteenKeptKeys) {
    // Every kept key gets a text of its own, so a value that ended up under another key would show
    // when read back.
    for (RegistryKey k : GlobalVars::keptKeys()) GlobalVars::obj.set(k, std::string("kept ") + k.name());
    using namespace RegKey;
    // Keys that must go, among them one made up here that RegKey does not define: reset has to
    // drop whatever is not on the kept list.
    for (RegistryKey k : {clearStorageDir, contentLoaded, clock_nav_mc, clock_main_obj, clock_act_mc, clock_anime_mc,
                          clock_reward_mc, webContent, RegistryKey("some_activity_key")})
        GlobalVars::obj.set(k, true);

    GlobalVars::reset();

    std::set<std::string> left;
    for (const std::string& k : GlobalVars::obj.keys()) left.insert(k);
    std::set<std::string> kept;
    for (RegistryKey k : GlobalVars::keptKeys()) kept.insert(k.name());
    // The set merges duplicates, so 15 means fifteen different names. Comparing left with kept
    // then fails both for a lost key and for a surplus one.
    EXPECT_EQ(kept.size(), 15u);
    EXPECT_EQ(left, kept);
    for (RegistryKey k : GlobalVars::keptKeys()) EXPECT_EQ(GlobalVars::obj[k].text(), std::string("kept ") + k.name());
    EXPECT_FALSE(GlobalVars::obj[RegKey::contentLoaded]);
    EXPECT_FALSE(GlobalVars::obj[RegKey::clock_act_mc]);
}

TEST_F(GlobalVarsTest, ResetNeverCreatesAKeptKeyThatWasUnset) {
    GlobalVars::obj.set(RegKey::auto_read, true);
    GlobalVars::obj.set(RegKey::clearStorageDir, true);
    GlobalVars::reset();
    // Of the kept keys only auto_read was set. Had reset written back each kept key regardless,
    // the others would be listed here with empty values.
    EXPECT_EQ(GlobalVars::obj.keys(), std::vector<std::string>{"auto_read"});
    EXPECT_TRUE(GlobalVars::obj[RegKey::auto_read]);
    EXPECT_TRUE(GlobalVars::obj[RegKey::viewer].isNone());
}

}  // namespace
