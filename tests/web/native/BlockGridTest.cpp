// Which of a frame's opaque blocks a sprite is shown: every block that could overlap it, each once, in the
// order they were added, whatever cells they and the sprite span, and wherever they lie against the extent.
#include "platform/common/BlockGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Case {
    const char* what;
    eng::Rect query;
    std::vector<int> expected;  // indices of the blocks below
};

// A 160 × 160 extent, so a cell is 10 units a side; the blocks are added in this order.
const eng::Rect kExtent{0, 0, 160, 160};
const std::vector<eng::Rect> kBlocks = {
    {1, 1, 9, 9},          // 0: one cell at the bottom left
    {0, 0, 160, 160},      // 1: every cell
    {55, 55, 75, 75},      // 2: four cells around (60, 60)
    {-50, -50, -40, -40},  // 3: outside, below and to the left: the bottom-left cell
    {150, 150, 400, 400},  // 4: the top-right cell and beyond
    {2, 2, 3, 3},          // 5: the bottom-left cell again, added last
};

class BlockGridLookup : public ::testing::TestWithParam<Case> {};

TEST_P(BlockGridLookup, GivesEveryBlockThatMayOverlapOnceInOrder) {
    plat::BlockGrid grid;
    grid.reset(kExtent, kBlocks.size());
    for (size_t i = 0; i < kBlocks.size(); ++i) grid.add(int(i), kBlocks[i]);
    std::vector<int> out = {99};  // what was there goes
    grid.near(GetParam().query, out);
    EXPECT_EQ(out, GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BlockGridLookup,
    ::testing::Values(Case{"one cell, the newest last", {4, 4, 6, 6}, {0, 1, 3, 5}},
                      Case{"across the four cells of a block, which comes once", {52, 52, 68, 68}, {1, 2}},
                      Case{"a cell with only the full block", {100, 20, 105, 25}, {1}},
                      Case{"far outside, to the top right", {500, 500, 510, 510}, {1, 4}},
                      Case{"the whole extent", {0, 0, 160, 160}, {0, 1, 2, 3, 4, 5}},
                      Case{"not a number, taken as the bottom-left cell", {NAN, NAN, NAN, NAN}, {0, 1, 3, 5}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(BlockGrid, AResetForgetsTheLastFramesBlocks) {
    plat::BlockGrid grid;
    grid.reset(kExtent, 2);
    grid.add(0, {0, 0, 160, 160});
    grid.reset(kExtent, 2);
    grid.add(0, {1, 1, 2, 2});
    std::vector<int> out;
    grid.near({100, 100, 110, 110}, out);
    EXPECT_TRUE(out.empty());
    grid.near({0, 0, 5, 5}, out);
    EXPECT_EQ(out, std::vector<int>{0});
}

TEST(BlockGrid, AnEmptyExtentPutsEverythingInOneCell) {
    plat::BlockGrid grid;
    grid.reset({5, 5, 5, 5}, 2);
    grid.add(0, {0, 0, 1, 1});
    grid.add(1, {90, 90, 99, 99});
    std::vector<int> out;
    grid.near({40, 40, 41, 41}, out);
    EXPECT_EQ(out, (std::vector<int>{0, 1}));
}

}  // namespace
