/*
 * Checks which colliders touch, what rays hit and where a collider lies in the world. Contact
 * tests place colliders, run frames and read what the enter and stay steps wrote down; ray and
 * shape tests ask directly, without a frame. The crowd and placement tests work out the expected
 * answer in the test itself, by a plainer route, and compare it with the engine's.
 */
#include "EngineFixture.h"

#include <algorithm>
#include <cmath>

namespace {
// The collider is passive unless detects is set: it can be touched by a detector but does not look
// for contacts. The layer is what rays and contact masks are matched against.
eng::GameObject& circle(eng::Engine& e, const char* name, eng::Vec3 at, float r, int layer, bool detects = false) {
    eng::GameObject& o = e.create(name);
    o.setPosition(at);
    o.setLayer(layer);
    o.add<eng::CircleCollider>(r).detectsContacts = detects;
    return o;
}
}  // namespace

// The player reaches x = 0.5. The car is 1 wide, so at x = 0.9 its left edge is at 0.4 and they
// overlap; at x = 3 the edge is at 2.5 and they are apart.
TEST_F(EngineTest, ContactsBeginOnceThenKeepTouchingUntilApart) {
    eng::GameObject& player = circle(engine, "Player", {0, 0, 0}, 0.5f, 0, true);
    auto& p = player.add<Probe>();
    p.journal = &journal;
    p.label = "P";
    eng::GameObject& car = engine.create("Car");
    car.setLayer(10);
    car.setPosition({3, 0, 0});
    car.add<eng::BoxCollider>(eng::Vec2{1, 2});
    // A frame spent apart gets the start step and first update out of the way before the journal
    // is cleared.
    frame();
    journal.clear();

    car.setPosition({0.9f, 0, 0});
    frame();
    frame();
    car.setPosition({3, 0, 0});
    frame();
    car.setPosition({0.5f, 0, 0});
    frame();
    // Four frames: enter, stay, apart, enter again. Contacts are reported after the update of the
    // same frame, and moving apart makes a later touch count as new.
    EXPECT_EQ(journal, (std::vector<std::string>{"P.update", "P.enter", "P.update", "P.stay", "P.update", "P.update",
                                                 "P.enter"}));
}

// Both circles share place, size and layer, so the only thing that keeps them from touching is
// that neither detects contacts.
TEST_F(EngineTest, TwoPassiveCollidersNeverTouch) {
    auto& a = circle(engine, "A", {0, 0, 0}, 1, 0).add<Probe>();
    a.journal = &journal;
    a.label = "A";
    circle(engine, "B", {0, 0, 0}, 1, 0);
    frame();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.enter"), 0);
}

struct RayCase {
    const char* what;
    // A zero dir turns the ray into a point test: it asks whether origin lies inside a collider.
    eng::Vec2 origin, dir;
    float distance;
    int layer;
    const char* hit;  // nullptr: nothing
};

class RaycastTest : public EngineTest, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RaycastTest, FindsTheNearestColliderOnTheLayer) {
    // On the x axis OtherLayer covers 0.5 to 1.5, Near 1.5 to 2.5 and Far 4.5 to 5.5. Box covers x
    // from -1 to 1 and y from 2.5 to 3.5.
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
        // Must be an ASSERT, as the next line follows hit.collider.
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(hit.collider->gameObject().name(), c.hit) << c.what;
    }
}

// The short ray ends at x = 1, before Near begins at 1.5. The backward one starts at 3 and ends at
// 2.6, just short of Near's right edge at 2.5. The point (1, 0) is the centre of OtherLayer, so
// only the layer filter can reject it.
INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastTest,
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
    // The circle reaches x = 13, and the two points lie just inside and just outside. If the
    // parent's scale were left out of the radius it would end at 12.5 and this point would miss.
    EXPECT_TRUE(engine.raycast({12.9f, 0}, {0, 0}, 1, 13)) << "centre at x=12, radius 1 after scale";
    EXPECT_FALSE(engine.raycast({13.1f, 0}, {0, 0}, 1, 13));
}

namespace {
// Notes every collider that began touching it, by name.
class Toucher : public eng::Behaviour<Toucher> {
public:
    static constexpr std::string_view kTypeName = "Toucher";
    // Has to be set before the first contact, since onTriggerEnter uses it unchecked.
    std::vector<std::pair<std::string, std::string>>* pairs = nullptr;
    void onTriggerEnter(eng::Collider& other) override {
        const std::string& a = gameObject().name();
        const std::string& b = other.gameObject().name();
        // The smaller name goes first, so both sides of a contact write the same pair.
        pairs->emplace_back(std::min(a, b), std::max(a, b));
    }
};
}  // namespace

// A crowd of colliders, roots and children, turned, scaled and offset, on three layers, with detectors made
// before and after what they watch: every pair that a plain test of each two finds touching begins once, and
// no other does.
TEST_F(EngineTest, ContactsFindEveryTouchingPairOfACrowd) {
    std::vector<std::pair<std::string, std::string>> seen;
    std::vector<eng::Collider*> all;
    // A fixed seed gives the same crowd on every run, so a failure can be repeated.
    uint32_t r = 12345;
    auto next = [&r](float lo, float hi) {
        // Unsigned arithmetic wraps by definition. The 16 bits above the lowest 8 are then scaled
        // to the range lo to hi, both ends included.
        r = r * 1103515245u + 12345u;
        return lo + (hi - lo) * float((r >> 8) & 0xFFFF) / 65535.0f;
    };
    eng::GameObject* parent = nullptr;
    for (int i = 0; i < 60; ++i) {
        // Every seventh object hangs under the one made just before it: C2 is the parent of C3, C9
        // of C10. The remainders for turning and scaling differ from 7, so some parents are turned
        // or scaled as well.
        const bool child = i % 7 == 3 && parent;
        eng::GameObject& o = engine.create("C" + std::to_string(i), child ? parent : nullptr);
        o.setLayer(10 + i % 3);
        // The calls sit inside braces, where C++ evaluates from left to right, so x always takes
        // the earlier number.
        o.setLocalPosition({next(-4, 4), next(-4, 4), 0});
        if (i % 5 == 1) o.setLocalAngle(next(-60, 60));
        if (i % 4 == 2) o.setLocalScale({next(0.5f, 2), next(0.5f, 2), 1});
        eng::Collider* c = nullptr;
        if (i % 2) c = &o.add<eng::CircleCollider>(next(0.2f, 0.8f));
        else c = &o.add<eng::BoxCollider>(eng::Vec2{next(0.3f, 1.5f), next(0.3f, 1.5f)});
        c->offset = {next(-0.5f, 0.5f), next(-0.5f, 0.5f)};
        // C0 is made before everything it watches and C59 after, so detection cannot depend on who
        // came first.
        if (i % 6 == 0 || i == 59) {
            c->detectsContacts = true;
            // Bit n stands for layer n. C0, C12, C24 and so on watch layers 10 and 11 but not 12;
            // the other detectors watch every layer.
            c->contactLayers = i % 12 == 0 ? (1u << 10) | (1u << 11) : 0xFFFFFFFFu;
        }
        o.add<Toucher>().pairs = &seen;
        all.push_back(c);
        if (i % 7 == 2) parent = &o;
    }
    frame();

    std::vector<std::pair<std::string, std::string>> expected;
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            eng::Collider& a = *all[i];
            eng::Collider& b = *all[j];
            // One watching side is enough: it must detect contacts and its mask must hold the
            // other's layer. The other side may be passive.
            const bool watched = (a.detectsContacts && (a.contactLayers >> b.gameObject().layer() & 1)) ||
                                 (b.detectsContacts && (b.contactLayers >> a.gameObject().layer() & 1));
            if (!watched || !eng::overlaps(a, b)) continue;
            const std::string& na = a.gameObject().name();
            const std::string& nb = b.gameObject().name();
            // Both sides hear of it.
            expected.insert(expected.end(), 2, {std::min(na, nb), std::max(na, nb)});
        }
    // The order of reports is not under test, so both lists are sorted. Duplicates stay in, so a
    // pair reported to one side only, or begun twice, makes the lists differ.
    std::sort(seen.begin(), seen.end());
    std::sort(expected.begin(), expected.end());
    // Each pair counts twice, so this asks for at least six touching pairs; without it two empty
    // lists would pass as equal.
    ASSERT_GT(expected.size(), 10u) << "the crowd should touch often enough to test";
    EXPECT_EQ(seen, expected);
}

struct PlaceCase {
    const char* what;
    // These are local values; in the cases under a parent the world values differ from them.
    eng::Vec3 position, scale;
    float angle;
    bool underParent;
};

class ColliderPlaceTest : public EngineTest, public ::testing::WithParamInterface<PlaceCase> {};

// A collider's world centre and bounds are its object's transform of its offset, however the object is placed.
TEST_P(ColliderPlaceTest, WorldShapeFollowsTheTransform) {
    const PlaceCase& c = GetParam();
    eng::GameObject* parent = nullptr;
    if (c.underParent) {
        parent = &engine.create("Parent");
        parent->setPosition({1.5f, -2, 0});
        // Unequal factors, so that mixing up the x and y scale would show.
        parent->setLocalScale({1.5f, 0.5f, 1});
    }
    eng::GameObject& o = engine.create("Box", parent);
    o.setLocalPosition(c.position);
    o.setLocalScale(c.scale);
    o.setLocalAngle(c.angle);
    auto& box = o.add<eng::BoxCollider>(eng::Vec2{2, 1});
    box.offset = {0.3f, -0.7f};
    const eng::Collider::WorldShape w = box.worldShape();
    const eng::Vec3 centre = o.transformPoint({0.3f, -0.7f, 0});
    EXPECT_FLOAT_EQ(w.center.x, centre.x) << c.what;
    EXPECT_FLOAT_EQ(w.center.y, centre.y) << c.what;
    const eng::Vec3 s = o.lossyScale();
    const float rad = o.angle() * eng::kDegToRad, cs = std::fabs(std::cos(rad)), sn = std::fabs(std::sin(rad));
    // The box is 2 by 1, so its half sizes are 1 and 0.5, which is why only hy has a factor.
    // Scales may be negative, and the size must not be.
    const float hx = std::fabs(s.x), hy = 0.5f * std::fabs(s.y);
    // Upright bounds of a turned box add the reach of both sides. At 30 degrees and scale 1 the
    // half width is 1 * 0.866 + 0.5 * 0.5 = 1.116 and the half height 1 * 0.5 + 0.5 * 0.866 =
    // 0.933.
    EXPECT_NEAR(w.half.x, hx * cs + hy * sn, 1e-5f) << c.what;
    EXPECT_NEAR(w.half.y, hx * sn + hy * cs, 1e-5f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Places, ColliderPlaceTest,
                         ::testing::Values(PlaceCase{"a plain root", {2, 3, 0}, {1, 1, 1}, 0, false},
                                           PlaceCase{"a scaled root", {2, 3, 0}, {2, -0.5f, 1}, 0, false},
                                           PlaceCase{"a turned root", {2, 3, 0}, {1, 1, 1}, 30, false},
                                           PlaceCase{"a turned and scaled root", {-1, 0, 0}, {1.5f, 2, 1}, -75, false},
                                           PlaceCase{"under a scaled parent", {2, 3, 0}, {1, 1, 1}, 0, true},
                                           PlaceCase{"turned under a scaled parent", {2, 3, 0}, {2, 1, 1}, 45, true}));
