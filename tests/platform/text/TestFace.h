#pragma once
// The synthetic face layout tests are worked with: every glyph 0.5 em, space 0.25 em,
// ascent 0.8 em, descent 0.2 em, no leading.
#include "platform/text/FontTable.h"
#include "support/TestRuntime.h"

namespace text_test {

inline constexpr const char* kFace = "TestFace";

class TextTest : public testing_support::TestRuntime {
protected:
    void SetUp() override {
        TestRuntime::SetUp();
        platform::FontTable::instance().addTestFace(kFace, platform::TestFaceMetrics{});
    }
    void TearDown() override {
        platform::FontTable::instance().removeTestFace(kFace);
        TestRuntime::TearDown();
    }
};

}  // namespace text_test
