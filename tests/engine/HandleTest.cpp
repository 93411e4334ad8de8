#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/Handle.h"

using eng::ObjectId;

// Ids that differ only in their slot, or only in their generation, hash apart, whatever the width of size_t.
TEST(HandleHash, SlotAndGenerationBothCount) {
    const std::hash<ObjectId> h;
    struct Pair {
        ObjectId a, b;
    };
    const Pair cases[] = {
        {{0, 1}, {1, 1}},                      // slot only
        {{5, 1}, {5, 2}},                      // generation only
        {{1, 0}, {0, 1}},                      // the halves swapped
        {{0xFFFFFFFFu, 1}, {0x7FFFFFFFu, 1}},  // the slot's top bit
    };
    for (const Pair& c : cases) EXPECT_NE(h(c.a), h(c.b)) << c.a.index << "/" << c.a.generation;
}

// A set of live handles, as the engine keeps, stays exact across many slots and reused generations.
TEST(HandleHash, SetHoldsEveryId) {
    std::unordered_set<ObjectId> ids;
    for (uint32_t index = 0; index < 200; ++index)
        for (uint32_t generation = 1; generation <= 5; ++generation) ids.insert({index, generation});
    EXPECT_EQ(ids.size(), 1000u);
    EXPECT_TRUE(ids.count({199, 5}));
    EXPECT_FALSE(ids.count({200, 1}));
    EXPECT_FALSE(ids.count({0, 6}));
}
