#include <gtest/gtest.h>

#include "platform/headless/HeadlessClock.h"
#include "platform/headless/HeadlessRandom.h"
#include "platform/headless/HeadlessScreen.h"

TEST(HeadlessRandom, QueuedValuesComeFirstAndOutOfRangeOnesAreReported) {
    plat::HeadlessRandom r(7);
    r.queue(3);
    r.queue(0.25);
    EXPECT_EQ(r.range(1, 3), 3);
    EXPECT_FLOAT_EQ(r.rangeFloat(0, 1), 0.25f);
    EXPECT_TRUE(r.error().empty());
    // 9 lies outside 0..8, so the draw leaves an error that names the range asked for.
    r.queue(9);
    r.range(0, 8);
    EXPECT_NE(r.error().find("0..8"), std::string::npos) << r.error();
    r.clearError();
    r.queue(1.5);
    r.range(0, 8);
    EXPECT_FALSE(r.error().empty()) << "an integer draw takes only whole values";
}

TEST(HeadlessRandom, BothEndsOfARangeComeUp) {
    plat::HeadlessRandom r(1);
    bool lo = false, hi = false;
    for (int i = 0; i < 200; ++i) {
        int v = r.range(1, 3);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        lo |= v == 1;
        hi |= v == 3;
    }
    EXPECT_TRUE(lo && hi);
}

TEST(HeadlessClock, AdvancesPastMidnightIntoTheNextDay) {
    plat::HeadlessClock c;
    // 31 December 2026 is a Thursday, 4 when Sunday is 0. One and a half seconds after 23:59:59 it
    // is half a second past midnight on Friday, so the whole seconds of the day read 0.
    c.set(2026, 12, 31, 23, 59, 59);
    EXPECT_EQ(c.now().weekday, 4);
    c.advance(1.5);
    eng::DateTime t = c.now();
    EXPECT_EQ(t.year, 2027);
    EXPECT_EQ(t.dayOfYear, 1);
    EXPECT_EQ(t.secondOfDay(), 0);
    EXPECT_EQ(t.weekday, 5);
}

TEST(HeadlessScreen, FollowsTheDeviceOnlyWhereAllowed) {
    plat::HeadlessScreen s;
    // The second flag is the one for upside-down portrait, so that turn leaves the screen in
    // landscape while the next one, to portrait, is followed.
    s.setAllowed({true, false, true, true});
    s.setOrientation(eng::Orientation::AutoRotation);
    s.turnDevice(eng::Orientation::PortraitUpsideDown);
    EXPECT_EQ(s.orientation(), eng::Orientation::LandscapeLeft);
    s.turnDevice(eng::Orientation::Portrait);
    EXPECT_EQ(s.orientation(), eng::Orientation::Portrait);
    EXPECT_EQ(s.size().x, 720);
    s.setOrientation(eng::Orientation::LandscapeRight);
    s.turnDevice(eng::Orientation::LandscapeLeft);
    EXPECT_EQ(s.orientation(), eng::Orientation::LandscapeRight) << "a lock holds whatever the device does";
}
