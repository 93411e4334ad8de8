#include <gtest/gtest.h>

#include <random>

#include "platform/headless/HeadlessRandom.h"

// A seed draws the same integers in every build, the browser's included; on the desktop those are the
// draws its standard library's uniform_int_distribution gives, which the scenarios were written against.
TEST(HeadlessRandomPortable, DrawsWhatTheDesktopLibraryDraws) {
#if defined(__GLIBCXX__)
    struct Case {
        uint32_t seed;
        int lo, hi;
    };
    const Case cases[] = {{1, 0, 9},
                          {7, 1, 3},
                          {42, -5, 5},
                          {3, 0, 1},
                          {9, 0, 2'000'000'000},
                          {5, -2'000'000'000, 2'000'000'000},
                          {13, INT32_MIN, INT32_MAX}};
    for (const Case& c : cases) {
        plat::HeadlessRandom ours(c.seed);
        std::mt19937 gen(c.seed);
        std::uniform_int_distribution<int> theirs(c.lo, c.hi);
        for (int i = 0; i < 500; ++i)
            ASSERT_EQ(ours.range(c.lo, c.hi), theirs(gen)) << "seed " << c.seed << " draw " << i;
    }
#else
    GTEST_SKIP() << "the desktop library is libstdc++";
#endif
}

// The mapping's own edges: a single value, the whole int range, and a reversed range.
TEST(HeadlessRandomPortable, EdgesOfTheRange) {
    plat::HeadlessRandom r(11);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(r.range(4, 4), 4);
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        int v = r.range(INT32_MIN, INT32_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
    for (int i = 0; i < 200; ++i) {
        int v = r.range(3, -3);
        EXPECT_GE(v, -3);
        EXPECT_LE(v, 3);
    }
}
