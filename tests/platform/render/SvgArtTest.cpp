// Vector art carried as SVG text becomes pixels at the size asked for; bad text is a trace line.
#include <gtest/gtest.h>

#include "platform/render/SvgArt.h"
#include "support/TestRuntime.h"

using namespace platform;

namespace {

class SvgArtTest : public testing_support::TestRuntime {};

TEST_F(SvgArtTest, RasterizesAtScale) {
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10'>"
        "<rect x='0' y='0' width='10' height='10' fill='#ff0000'/></svg>";
    auto bd = SvgArt::rasterize(svg, 2);
    ASSERT_TRUE(bd);
    EXPECT_EQ(bd->width(), 40);
    EXPECT_EQ(bd->height(), 20);
    EXPECT_EQ(bd->getPixel32(5, 5), 0xFFFF0000u);
    EXPECT_EQ(bd->getPixel32(30, 5), 0u);  // outside the rectangle: transparent
}

TEST_F(SvgArtTest, BrokenTextIsATraceLineAndNoPicture) {
    EXPECT_FALSE(SvgArt::rasterize("<svg", 1, "mi/cover"));
    EXPECT_TRUE(traced("SvgArt: mi/cover:"));
    EXPECT_FALSE(SvgArt::rasterize("", 1, "empty"));
    EXPECT_TRUE(traced("SvgArt: empty:"));
}

}  // namespace
