/*
 * Checks how world positions, angles and scales come out of a chain of parents, along with
 * moveTowards and the calendar functions. The longest test changes one link of a chain at a time
 * and compares the engine's answer with expectedWorld, which walks the parents afresh on each call
 * and so cannot hold an outdated value.
 */
#include <cmath>

#include "EngineFixture.h"
#include "engine/Animation.h"

TEST_F(EngineTest, WorldValuesFollowTheParentChain) {
    eng::GameObject& parent = engine.create("Parent");
    parent.setPosition({1, 2, 3});
    parent.setLocalAngle(90);
    parent.setLocalScale({2, 2, 1});
    eng::GameObject& child = engine.create("Child", &parent);
    // The parent scales this point to (2, 0), turns it by 90 degrees to (0, 2) and shifts it by
    // its own position, which gives (1, 4, 3).
    child.setLocalPosition({1, 0, 0});
    child.setLocalAngle(10);
    eng::Vec3 p = child.position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);
    EXPECT_NEAR(p.z, 3, 1e-5);
    EXPECT_NEAR(child.angle(), 100, 1e-5);
    EXPECT_NEAR(child.lossyScale().x, 2, 1e-5);

    // Setting a world position has to undo the parent's shift, turn and scale to find the local
    // one; reading it back runs the chain forwards again.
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
    // Without a second argument the world position is kept, so the local one becomes (7, 1) - (5,
    // 0) = (2, 1).
    b.setParent(&a);
    EXPECT_NEAR(b.localPosition().x, 2, 1e-5);
    EXPECT_NEAR(b.position().y, 1, 1e-5);
    EXPECT_EQ(a.findChild("B"), &b);
}

TEST(MoveTowards, StopsExactlyAtTheTarget) {
    // The target is 3 away and the step is 10, so the result must be the target itself, compared
    // exactly and not within a tolerance.
    eng::Vec3 p = eng::moveTowards({0, 0, -20}, {0, 3, -20}, 10);
    EXPECT_EQ(p, (eng::Vec3{0, 3, -20}));
    // The distance is 5, so a step of 1 covers a fifth of the way: (0.8, 0.6).
    p = eng::moveTowards({0, 0, 0}, {4, 3, 0}, 1);
    EXPECT_NEAR(p.x, 0.8f, 1e-6);
    EXPECT_NEAR(p.y, 0.6f, 1e-6);
}

// Weekdays count from 0 for Sunday and days of the year from 1. The two rows for 1 March differ by
// the leap day: 31 + 29 + 1 = 61 in 2024, but 60 in 2023.
TEST(Calendar, WeekdayAndDayOfYear) {
    struct Case {
        int y, m, d, weekday, dayOfYear;
    } cases[] = {
        {2026, 12, 23, 3, 357}, {2024, 3, 1, 5, 61}, {2023, 3, 1, 3, 60}, {2000, 1, 1, 6, 1}, {2026, 1, 4, 0, 4}};
    for (auto c : cases) {
        eng::DateTime t = eng::makeDateTime(c.y, c.m, c.d, 0, 0, 0);
        EXPECT_EQ(t.weekday, c.weekday) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(t.dayOfYear, c.dayOfYear) << c.y << "-" << c.m << "-" << c.d;
    }
    EXPECT_EQ(eng::weekdayName(3), "Wednesday");
}

namespace {
// The world position of an object three levels down, recomputed from the locals the slow way.
eng::Vec3 expectedWorld(const eng::GameObject& o) {
    // The object's own angle and scale play no part, as they do not move its own origin.
    eng::Vec3 p = o.localPosition();
    for (const eng::GameObject* a = o.parent(); a; a = a->parent()) {
        const float rad = a->localAngle() * eng::kDegToRad;
        const eng::Vec3 s = a->localScale();
        const float x = p.x * s.x, y = p.y * s.y;
        // Within each ancestor the order is scale, turn, then shift. Swapping them gives another
        // point as soon as an ancestor is both turned and shifted, or turned and unevenly scaled.
        p = eng::Vec3{x * std::cos(rad) - y * std::sin(rad), x * std::sin(rad) + y * std::cos(rad), p.z * s.z} +
            a->localPosition();
    }
    return p;
}
}  // namespace

// A world position asked for again and again must follow every change on the way up: of the object itself, of
// each ancestor, of the hierarchy, and of an ancestor moved by its animation.
TEST_F(EngineTest, ARepeatedWorldPositionFollowsEveryChangeAbove) {
    eng::GameObject& root = engine.create("Root");
    eng::GameObject& mid = engine.create("Mid", &root);
    eng::GameObject& leaf = engine.create("Leaf", &mid);
    eng::GameObject& other = engine.create("Other");
    leaf.setLocalPosition({1, 0, 0});
    mid.setLocalPosition({0, 2, 0});
    root.setLocalPosition({3, 0, 0});

    eng::AnimationClip sway;
    sway.name = "Sway";
    sway.length = 1;
    // Runs local x from 0 to 4 over one second. The animated cases advance 0.5 and then 0.25, so
    // both fall inside the clip.
    sway.tracks = {{eng::AnimProperty::PosX, "", {{0, 0}, {1, 4}}}};
    engine.resources().addClip(sway);
    eng::AnimatorController ctl;
    ctl.name = "SwayCtl";
    ctl.states = {{"Sway", "Sway"}};
    engine.resources().addController(ctl);

    // The changes build on each other and must stay in this order: the root's turn still acts in
    // later cases, and the second animation case needs the animator added by the first.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"the leaf moves",
         [&] {
             leaf.setLocalPosition({2, 0, 0});
         }},
        {"the middle moves",
         [&] {
             mid.setLocalPosition({0, 3, 0});
         }},
        {"the root moves",
         [&] {
             root.setPosition({-1, 1, 0});
         }},
        {"the root turns", [&] { root.setLocalAngle(90); }},
        {"the middle grows",
         [&] {
             mid.setLocalScale({2, 3, 1});
         }},
        {"the root is put under another", [&] { root.setParent(&other, false); }},
        {"that other moves",
         [&] {
             other.setLocalPosition({10, 0, 0});
         }},
        {"the middle leaves for the other", [&] { mid.setParent(&other); }},
        {"the middle is animated",
         [&] {
             auto& a = mid.add<eng::Animator>();
             a.controller = engine.resources().controller("SwayCtl");
             // Called by hand once the controller is set, before the frame that plays it.
             a.awake();
             frame(0.5f);
         }},
        {"the animation goes on", [&] { frame(0.25f); }},
        {"the leaf leaves its parent", [&] { leaf.setParent(nullptr); }},
    };
    for (const auto& [what, change] : changes) {
        leaf.position();  // asked once, so it is kept
        change();
        SCOPED_TRACE(what);
        // Both are read after the change, so a position kept from before it shows up as a
        // difference.
        const eng::Vec3 got = leaf.position(), want = expectedWorld(leaf);
        EXPECT_NEAR(got.x, want.x, 1e-4f);
        EXPECT_NEAR(got.y, want.y, 1e-4f);
        EXPECT_NEAR(got.z, want.z, 1e-4f);
    }
}
