/*
 * Checks that addSat and subSat give the true result where an int can hold it and the nearest
 * limit otherwise.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/Saturate.h"

TEST(Saturate, StopsAtTheLimitsInsteadOfWrapping) {
    struct Case {
        int a, b, sum, difference;
    };
    // -5 - INT_MIN is 2147483643, which fits, although negating INT_MIN first would overflow.
    for (const Case& c : {Case{2147483600, 100, INT_MAX, 2147483500}, Case{INT_MAX, 1, INT_MAX, INT_MAX - 1},
                          Case{INT_MIN, -1, INT_MIN, INT_MIN + 1}, Case{-5, INT_MIN, INT_MIN, 2147483643},
                          Case{150, 100, 250, 50}, Case{0, INT_MAX, INT_MAX, -INT_MAX}}) {
        EXPECT_EQ(eng::addSat(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(eng::subSat(c.a, c.b), c.difference) << c.a << " - " << c.b;
    }
}
