/*
 * Pins down the smallest text line that may be drawn, measured in window pixels, and which window
 * shapes a layout counts as legible in.
 */
#include <gtest/gtest.h>

#include "platform/common/TextSize.h"

namespace {

struct LineCase {
    int framePx;
    float outputPerWindowPx;
    int drawn;
};

class LegibleLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(LegibleLine, IsNeverBelowTheLeastInWindowPixels) {
    EXPECT_EQ(plat::legibleLinePx(GetParam().framePx, GetParam().outputPerWindowPx), GetParam().drawn);
}

// With two output pixels per window pixel the floor of 12 becomes 24: 20 is raised to 24, while
// 30, worth 15 window pixels, stays.
INSTANTIATE_TEST_SUITE_P(Sizes, LegibleLine,
                         ::testing::Values(LineCase{9, 1, 12}, LineCase{12, 1, 12}, LineCase{29, 1, 29},
                                           LineCase{20, 2, 24}, LineCase{30, 2, 30}));

TEST(LegibleIn, HoldsWhereTheWindowHasTheLayoutsShape) {
    EXPECT_TRUE(plat::legibleIn({720, 1280}, 300, 700));
    EXPECT_TRUE(plat::legibleIn({1280, 720}, 1680, 720));
    EXPECT_FALSE(plat::legibleIn({1280, 720}, 300, 700)) << "a landscape lock letterboxed in a tall window";
    EXPECT_FALSE(plat::legibleIn({720, 1280}, 1680, 720));
}

}  // namespace
