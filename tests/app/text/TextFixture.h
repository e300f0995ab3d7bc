#pragma once
// Book settings reset before each test, and a synthetic text measure whose numbers can be worked
// by hand: every character is 10 wide, a space 6; a line is 34 high. The common library's font
// classes are loaded, as the app has them.
#include "app/support/TestFiles.h"
#include "app/text/TextUtils.h"
#include "support/TestRuntime.h"

namespace apptext_test {

class TextFixture : public testing_support::TestRuntime {
protected:
    void SetUp() override {
        TestRuntime::SetUp();
        app::TextUtils::resetAll();
        app::TextUtils::setFontClassCheck(nullptr);
        platform::ClassSpace::get().clear();
        ASSERT_TRUE(app_test::addCommonGroup("fonts"));
        app::TextUtils::setMeasure([](const std::string& text, const platform::TextFormat&) {
            double w = 0;
            for (char c : text) w += c == ' ' ? 6 : 10;
            return app::TextExtent{w, 34};
        });
    }
    void TearDown() override {
        app::TextUtils::resetAll();
        app::TextUtils::setMeasure(nullptr);
        platform::ClassSpace::get().clear();
        TestRuntime::TearDown();
    }
    // setGlobal with the given attributes and no reader.
    static bool load(app::TextAttributes a) { return app::TextUtils::setGlobal(a, std::nullopt); }
};

}  // namespace apptext_test
