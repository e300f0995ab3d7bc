#include <gtest/gtest.h>

#include "TextFixture.h"
#include "app/text/FieldMeasure.h"
#include "platform/text/FontTable.h"

namespace {

// The settings measured on real platform fields, with a synthetic face whose numbers can be
// worked by hand: every character 0.5 em, a space 0.25 em, a line 1 em, a 2 px gutter each side.
class FieldMeasureTest : public apptext_test::TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        platform::FontTable::instance().addTestFace("TestFace", platform::TestFaceMetrics{});
        app::TextUtils::setMeasure(nullptr);  // back to the platform fields
        app::TextUtils::setFontClassCheck([](const std::string& n) { return n == "TestFace"; });
    }
    void TearDown() override {
        platform::FontTable::instance().removeTestFace("TestFace");
        app::TextUtils::setFontClassCheck(nullptr);
        TextFixture::TearDown();
    }
};

TEST_F(FieldMeasureTest, WordSpaceAndLineHeightFromAutoSizedFields) {
    app::TextExtent mm = app::FieldMeasure::measure("mm", platform::TextFormat("TestFace", 30));
    EXPECT_DOUBLE_EQ(mm.width, 34);   // 2 x 15 + 4
    EXPECT_DOUBLE_EQ(mm.height, 34);  // 30 + 4
    ASSERT_TRUE(load({{"fontFace", "testFace"}, {"fontSize", "30"}, {"lineSpc", "1.5"}}));
    // "m m" 41.5 - "mm" 34 - 0.08 x 30
    EXPECT_DOUBLE_EQ(app::TextUtils::settings.wordSpace, 5.1);
    EXPECT_EQ(app::TextUtils::settings.lineHeight, 51);
}

}  // namespace
