#include <cmath>

#include "EngineFixture.h"

TEST_F(EngineTest, WorldValuesFollowTheParentChain) {
    eng::GameObject& parent = engine.create("Parent");
    parent.setPosition({1, 2, 3});
    parent.setLocalAngle(90);
    parent.setLocalScale({2, 2, 1});
    eng::GameObject& child = engine.create("Child", &parent);
    child.setLocalPosition({1, 0, 0});
    child.setLocalAngle(10);
    eng::Vec3 p = child.position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);
    EXPECT_NEAR(p.z, 3, 1e-5);
    EXPECT_NEAR(child.angle(), 100, 1e-5);
    EXPECT_NEAR(child.lossyScale().x, 2, 1e-5);

    child.setPosition({0, 0, 0});
    eng::Vec3 back = child.position();
    EXPECT_NEAR(back.x, 0, 1e-5);
    EXPECT_NEAR(back.y, 0, 1e-5);
}

TEST_F(EngineTest, ReparentingKeepsTheWorldPosition) {
    eng::GameObject& a = engine.create("A");
    a.setPosition({5, 0, 0});
    eng::GameObject& b = engine.create("B");
    b.setPosition({7, 1, 0});
    b.setParent(&a);
    EXPECT_NEAR(b.localPosition().x, 2, 1e-5);
    EXPECT_NEAR(b.position().y, 1, 1e-5);
    EXPECT_EQ(a.findChild("B"), &b);
}

TEST(MoveTowards, StopsExactlyAtTheTarget) {
    eng::Vec3 p = eng::moveTowards({0, 0, -20}, {0, 3, -20}, 10);
    EXPECT_EQ(p, (eng::Vec3{0, 3, -20}));
    p = eng::moveTowards({0, 0, 0}, {4, 3, 0}, 1);
    EXPECT_NEAR(p.x, 0.8f, 1e-6);
    EXPECT_NEAR(p.y, 0.6f, 1e-6);
}

TEST(Calendar, WeekdayAndDayOfYear) {
    struct Case {
        int y, m, d, weekday, dayOfYear;
    } cases[] = {{2026, 12, 23, 3, 357}, {2024, 3, 1, 5, 61}, {2023, 3, 1, 3, 60}, {2000, 1, 1, 6, 1}, {2026, 1, 4, 0, 4}};
    for (auto c : cases) {
        eng::DateTime t = eng::makeDateTime(c.y, c.m, c.d, 0, 0, 0);
        EXPECT_EQ(t.weekday, c.weekday) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(t.dayOfYear, c.dayOfYear) << c.y << "-" << c.m << "-" << c.d;
    }
    EXPECT_EQ(eng::weekdayName(3), "Wednesday");
}
