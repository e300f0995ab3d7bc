#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "app/core/GlobalVars.h"
#include "platform/core/Object.h"

using app::GlobalValue;
using app::GlobalVars;

namespace {

struct Host : platform::Object {};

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
    const GlobalValue& v = GlobalVars::obj["rateVal"];
    EXPECT_FALSE(v);
    EXPECT_TRUE(v.isNone());
    EXPECT_EQ(v, GlobalValue());
    EXPECT_EQ("m_" + v.text(), "m_");
    EXPECT_FALSE(GlobalVars::obj.has("rateVal")) << "reading must not create a key";
}

TEST_F(GlobalVarsTest, ValuesOfEveryKindReadBack) {
    auto host = platform::make<Host>();
    auto loader = std::make_shared<LoaderService>();
    int errors = 0;
    GlobalVars::obj.set("viewer", false);
    GlobalVars::obj.set("viewerVersion", "1.34.05");
    GlobalVars::obj.set("smallScreen", true);
    GlobalVars::obj.set("count", 3u);
    GlobalVars::obj.set("app_system", host);
    GlobalVars::obj.set("loadFile", GlobalValue::service(loader));
    GlobalVars::obj.set("showError", std::function<void(bool)>([&](bool) { ++errors; }));

    EXPECT_FALSE(GlobalVars::obj["viewer"]);
    EXPECT_FALSE(GlobalVars::obj["viewer"].isNone()) << "false is a value, not unset";
    EXPECT_EQ(GlobalVars::obj["viewerVersion"].text(), "1.34.05");
    EXPECT_TRUE(GlobalVars::obj["smallScreen"].flag());
    EXPECT_EQ(GlobalVars::obj["count"].number(), 3);
    EXPECT_EQ(GlobalVars::obj["app_system"].objectAs<Host>().get(), host.get());
    GlobalVars::obj["loadFile"].service<LoaderService>()->load();
    EXPECT_EQ(loader->loads, 1);
    auto* f = GlobalVars::obj["showError"].function<void(bool)>();
    ASSERT_NE(f, nullptr);
    (*f)(true);
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(GlobalVars::obj["showError"].function<void()>(), nullptr) << "a different signature reads as none";
}

TEST_F(GlobalVarsTest, TruthOfValues) {
    EXPECT_FALSE(GlobalValue(0));
    EXPECT_FALSE(GlobalValue(""));
    EXPECT_FALSE(GlobalValue(platform::Ref<Host>()));
    EXPECT_TRUE(GlobalValue(0.5));
    EXPECT_TRUE(GlobalValue("false")) << "a non-empty text is true";
    EXPECT_NE(GlobalValue(1), GlobalValue("1"));
    EXPECT_NE(GlobalValue(false), GlobalValue());
}

TEST_F(GlobalVarsTest, ResetKeepsExactlyTheFifteenKeptKeys) {
    for (const std::string& k : GlobalVars::keptKeys()) GlobalVars::obj.set(k, "kept " + k);
    for (const char* k : {"clearStorageDir", "contentLoaded", "clock_nav_mc", "clock_main_obj", "clock_act_mc",
                          "clock_anime_mc", "clock_reward_mc", "webContent", "some_activity_key"})
        GlobalVars::obj.set(k, true);

    GlobalVars::reset();

    std::set<std::string> left;
    for (const std::string& k : GlobalVars::obj.keys()) left.insert(k);
    std::set<std::string> kept(GlobalVars::keptKeys().begin(), GlobalVars::keptKeys().end());
    EXPECT_EQ(kept.size(), 15u);
    EXPECT_EQ(left, kept);
    for (const std::string& k : kept) EXPECT_EQ(GlobalVars::obj[k].text(), "kept " + k);
    EXPECT_FALSE(GlobalVars::obj["contentLoaded"]);
    EXPECT_FALSE(GlobalVars::obj["clock_act_mc"]);
}

TEST_F(GlobalVarsTest, ResetNeverCreatesAKeptKeyThatWasUnset) {
    GlobalVars::obj.set("auto_read", true);
    GlobalVars::obj.set("clearStorageDir", true);
    GlobalVars::reset();
    EXPECT_EQ(GlobalVars::obj.keys(), std::vector<std::string>{"auto_read"});
    EXPECT_TRUE(GlobalVars::obj["auto_read"]);
    EXPECT_TRUE(GlobalVars::obj["viewer"].isNone());
}

}  // namespace
