/*
 * Checks contacts between colliders and ray queries against them. Contact tests place shapes, run
 * frames and read a Probe's journal; ray tests ask the engine directly without running a frame.
 * Layers narrow what a ray can hit, and positions and sizes are taken in world space.
 */
#include "EngineFixture.h"

namespace {
// Colliders made here are passive unless the caller asks for contact detection.
eng::GameObject& circle(eng::Engine& e, const char* name, eng::Vec3 at, float r, int layer, bool detects = false) {
    eng::GameObject& o = e.create(name);
    o.setPosition(at);
    o.setLayer(layer);
    o.add<eng::CircleCollider>(r).detectsContacts = detects;
    return o;
}
}  // namespace

TEST_F(EngineTest, ContactsBeginOnceThenKeepTouchingUntilApart) {
    eng::GameObject& player = circle(engine, "Player", {0, 0, 0}, 0.5f, 0, true);
    auto& p = player.add<Probe>();
    p.journal = &journal;
    p.label = "P";
    eng::GameObject& car = engine.create("Car");
    car.setLayer(10);
    car.setPosition({3, 0, 0});
    car.add<eng::BoxCollider>(eng::Vec2{1, 2});
    frame();
    journal.clear();

    // The circle reaches x = 0.5, so a box centred at 0.9 overlaps it, while at 3 it is well
    // clear.
    car.setPosition({0.9f, 0, 0});
    frame();
    frame();
    car.setPosition({3, 0, 0});
    frame();
    car.setPosition({0.5f, 0, 0});
    frame();
    // Frame by frame: update and enter, update and stay, update alone once apart, then update and
    // enter again. A contact is reported after the update of its frame, and a renewed one counts
    // as new. Probe has no handler for leaving, so parting adds no entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"P.update", "P.enter", "P.update", "P.stay", "P.update", "P.update", "P.enter"}));
}

TEST_F(EngineTest, TwoPassiveCollidersNeverTouch) {
    auto& a = circle(engine, "A", {0, 0, 0}, 1, 0).add<Probe>();
    a.journal = &journal;
    a.label = "A";
    // Both circles have the same centre, so the missing contact can't be due to distance: neither
    // of them detects.
    circle(engine, "B", {0, 0, 0}, 1, 0);
    frame();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.enter"), 0);
}

struct RayCase {
    const char* what;
    eng::Vec2 origin, dir;
    float distance;
    int layer;
    const char* hit;  // nullptr: nothing
};

class RaycastTest : public EngineTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTest, FindsTheNearestColliderOnTheLayer) {
    // On the x axis Near covers 1.5 to 2.5, Far 4.5 to 5.5 and OtherLayer 0.5 to 1.5. OtherLayer
    // is closest to the origin, so a ray that ignored layers would hit it first.
    circle(engine, "Near", {2, 0, 0}, 0.5f, 13);
    circle(engine, "Far", {5, 0, 0}, 0.5f, 13);
    circle(engine, "OtherLayer", {1, 0, 0}, 0.5f, 12);
    eng::GameObject& box = engine.create("Box");
    box.setLayer(13);
    box.setPosition({0, 3, 0});
    box.add<eng::BoxCollider>(eng::Vec2{2, 1});
    const RayCase& c = GetParam();
    eng::RayHit hit = engine.raycast(c.origin, c.dir, c.distance, c.layer);
    if (!c.hit) {
        EXPECT_FALSE(hit) << c.what;
    } else {
        // An assertion that ends the test here, since the next line reads through hit.collider.
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(hit.collider->gameObject().name(), c.hit) << c.what;
    }
}

// A zero direction tests the point itself. The short ray ends at x = 1, before Near begins at 1.5;
// the backwards one goes from 3 to 2.6 and stops just short of Near's edge at 2.5.
INSTANTIATE_TEST_SUITE_P(Rays, RaycastTest,
                         ::testing::Values(RayCase{"along x hits the nearer circle", {0, 0}, {1, 0}, 100, 13, "Near"},
                                           RayCase{"too short", {0, 0}, {1, 0}, 1.0f, 13, nullptr},
                                           RayCase{"other layer only", {0, 0}, {1, 0}, 100, 12, "OtherLayer"},
                                           RayCase{"zero direction inside the box", {0.9f, 3.4f}, {0, 0}, 100, 13, "Box"},
                                           RayCase{"zero direction outside everything", {0, 1.5f}, {0, 0}, 100, 13, nullptr},
                                           RayCase{"zero direction on layer 13 ignores layer 12", {1, 0}, {0, 0}, 100, 13, nullptr},
                                           RayCase{"backwards misses", {3, 0}, {-1, 0}, 0.4f, 13, nullptr}));

TEST_F(EngineTest, ScaledAndParentedCollidersUseWorldSpace) {
    eng::GameObject& parent = engine.create("Parent");
    parent.setPosition({10, 0, 0});
    parent.setLocalScale({2, 2, 1});
    eng::GameObject& child = engine.create("Child", &parent);
    child.setLocalPosition({1, 0, 0});
    child.setLayer(13);
    child.add<eng::CircleCollider>(0.5f);
    // The parent's scale applies to offset and radius alike: 10 + 1 * 2 = 12 and 0.5 * 2 = 1, so
    // the circle ends at x = 13, between the two points asked.
    EXPECT_TRUE(engine.raycast({12.9f, 0}, {0, 0}, 1, 13)) << "centre at x=12, radius 1 after scale";
    EXPECT_FALSE(engine.raycast({13.1f, 0}, {0, 0}, 1, 13));
}
