// The contacts' broad phase: a collider far across the road from every detector is parked, left out of the
// walk and placed again only when its stretch of x meets a detector's. Whatever a parked collider's object does,
// the contacts are what they would be without parking.
#include <algorithm>
#include <functional>

#include "EngineFixture.h"

namespace {
using Change = std::function<void(eng::Engine&, eng::GameObject& car, Probe& player)>;

struct ParkCase {
    const char* what;
    float startX;    // the car's x; it is parked after the first frame
    int startLayer;  // the player watches layer 10
    Change change;
    std::vector<std::string> heard;  // the player's contacts in the three frames after the change
};

class BroadPhaseTest : public EngineTest, public ::testing::WithParamInterface<ParkCase> {};

TEST_P(BroadPhaseTest, AParkedColliderTouchesAsIfItWereNot) {
    const ParkCase& c = GetParam();
    eng::GameObject& player = engine.create("Player");
    auto& body = player.add<eng::CircleCollider>(0.5f);
    body.detectsContacts = true;
    body.contactLayers = 1u << 10;
    auto& probe = player.add<Probe>(&journal, "P");
    eng::GameObject& car = engine.create("Car");
    car.setLayer(c.startLayer);
    car.setPosition({c.startX, 0, 0});
    car.add<eng::BoxCollider>(eng::Vec2{1, 2});
    frame();
    frame();
    journal.clear();
    c.change(engine, car, probe);
    for (int i = 0; i < 3; ++i) frame();
    std::vector<std::string> heard;
    for (const std::string& j : journal)
        if (j != "P.update") heard.push_back(j);
    EXPECT_EQ(heard, c.heard) << c.what;
}

const std::vector<std::string> kNone{}, kTouches{"P.enter", "P.stay", "P.stay"};

Change moveTo(eng::Vec3 at) {
    return [at](eng::Engine&, eng::GameObject& car, Probe&) { car.setPosition(at); };
}
Change scaleTo(eng::Vec3 scale) {
    return [scale](eng::Engine&, eng::GameObject& car, Probe&) { car.setLocalScale(scale); };
}
// A step of the player's that does `what` once, in the middle of the next frame.
Change midFrame(std::function<void(eng::Engine&, eng::GameObject& car)> what) {
    return [what](eng::Engine& e, eng::GameObject& car, Probe& p) {
        p.onUpdate = [what, &e, &car](Probe& self) {
            what(e, car);
            self.onUpdate = nullptr;
        };
    };
}

void turnLengthwise(eng::Engine&, eng::GameObject& car, Probe&) {
    car.setLocalScale({1, 5, 1});  // 10 long: its width's room is not used
    car.setLocalAngle(90);
}
void carryAcross(eng::Engine& e, eng::GameObject& car, Probe&) {
    eng::GameObject& carrier = e.create("Carrier");
    carrier.setPosition({-5, 0, 0});
    car.setParent(&carrier, false);
}
void watchedLayer(eng::Engine&, eng::GameObject& car, Probe&) { car.setLayer(10); }
void switchOff(eng::Engine&, eng::GameObject& car, Probe&) { car.setActive(false); }
void switchColliderOff(eng::Engine&, eng::GameObject& car, Probe&) { car.get<eng::BoxCollider>()->setEnabled(false); }
void copyOntoPlayer(eng::Engine& e, eng::GameObject& car, Probe&) { e.instantiate(car, {0.5f, 0, 0}); }
void destroyCar(eng::Engine& e, eng::GameObject& car) { e.destroy(car); }
void makeCarOnPlayer(eng::Engine& e, eng::GameObject&) {
    eng::GameObject& other = e.create("Other");
    other.setLayer(10);
    other.setPosition({0.5f, 0, 0});
    other.add<eng::BoxCollider>(eng::Vec2{1, 2});
}

INSTANTIATE_TEST_SUITE_P(
    Parked, BroadPhaseTest,
    ::testing::Values(ParkCase{"moved across onto the player", 5, 10, moveTo({0.5f, 0, 0}), kTouches},
                      ParkCase{"driven along its lane stays apart", 5, 10, moveTo({5, 0.3f, 0}), kNone},
                      ParkCase{"rocking on its springs stays apart", 5, 10, scaleTo({1.2f, 0.9f, 1}), kNone},
                      ParkCase{"widened past its room by scale", 5, 10, scaleTo({12, 1, 1}), kTouches},
                      ParkCase{"turned so its length reaches across", 5, 10, turnLengthwise, kTouches},
                      ParkCase{"put under a parent that brings it across", 5, 10, carryAcross, kTouches},
                      ParkCase{"on the player on a layer it does not watch, then on one it does", 0.5f, 11,
                               watchedLayer, kTouches},
                      ParkCase{"switched off while touching", 0.5f, 10, switchOff, kNone},
                      ParkCase{"its collider switched off while touching", 0.5f, 10, switchColliderOff, kNone},
                      ParkCase{"destroyed by a step in the middle of a frame", 0.5f, 10, midFrame(destroyCar), kNone},
                      ParkCase{"a second car made on the player by a step in the middle of a frame", 5, 10,
                               midFrame(makeCarOnPlayer), kTouches},
                      ParkCase{"a copy of the parked car made on the player", 5, 10, copyOntoPlayer, kTouches}));

// Lanes of parked cars with the player hopping across them: the player meets each lane as it comes to it,
// however many frames that lane's car has been parked.
TEST_F(EngineTest, APlayerHoppingAcrossParkedLanesMeetsEachInTurn) {
    eng::GameObject& player = engine.create("Player");
    auto& body = player.add<eng::CircleCollider>(0.3f);
    body.detectsContacts = true;
    body.contactLayers = 1u << 10;
    player.add<Probe>(&journal, "P");
    for (int lane = 1; lane <= 4; ++lane) {
        eng::GameObject& car = engine.create("Car");
        car.setLayer(10);
        car.setPosition({2.0f * float(lane), 0, 0});
        car.add<eng::BoxCollider>(eng::Vec2{0.8f, 2});
    }
    std::vector<long> enters;
    for (int hop = 0; hop <= 4; ++hop) {
        player.setPosition({2.0f * float(hop), 0, 0});
        journal.clear();
        frame();
        frame();
        enters.push_back(std::count(journal.begin(), journal.end(), "P.enter"));
    }
    EXPECT_EQ(enters, (std::vector<long>{0, 1, 1, 1, 1}));
}
}  // namespace
