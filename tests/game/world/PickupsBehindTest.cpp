// Pickups the run camera has left behind are let go of as lanes are built; the ones in view stay.
#include <gtest/gtest.h>

#include <vector>

#include "../../perf/RunFixture.h"
#include "engine/Camera.h"
#include "state/Layers.h"

namespace {

// Gives one x per live pickup, fruit and coins alike, so two in the same lane give the same x
// twice.
std::vector<float> pickupsAt(sim::Session& s) {
    std::vector<float> xs;
    for (eng::GameObject* o : s.engine().objects())
        if (!o->isTemplate() && !o->isDestroyed() && (o->layer() == kCoinLayer || o->layer() == kFruitLayer))
            xs.push_back(o->position().x);
    return xs;
}

// Finds the spawner by component name and gives null when there is none, which the test asserts
// before use.
eng::GameObject* spawner(sim::Session& s) {
    for (eng::GameObject* o : s.engine().objects())
        if (o->getByName("CarManagerScript")) return o;
    return nullptr;
}

// lets_go says whether pickups behind the camera are expected to go: a new player (babySteps 0)
// keeps them at 3 points and loses them at 5.
struct Start {
    const char* name;
    int babySteps, points;
    bool lets_go;
};

class PickupsBehind : public testing::TestWithParam<Start> {};

TEST_P(PickupsBehind, GoWhenTheCameraHasPassedThem) {
    sim::Session s;
    s.store().setInt("baby_steps", GetParam().babySteps);
    s.store().setInt("Tutorial3", 1);
    startWithoutSplash(s.engine());
    s.engine().loadScene("Plovrin");
    s.frame();
    s.frame();
    shared().HUDManager.Points = GetParam().points;
    eng::GameObject* cars = spawner(s);
    ASSERT_NE(cars, nullptr);
    for (int i = 0; i < 60; ++i) cars->sendMessage("Create_Cars");
    s.frame();
    const std::vector<float> before = pickupsAt(s);
    ASSERT_GT(before.size(), 5u) << "sixty lanes carry pickups";

    // The camera moves on to the fortieth lane; the next lane built lets go of what lies behind its view.
    eng::GameObject* rig = s.engine().find("MovCamera");
    ASSERT_NE(rig, nullptr);
    const float camX = -4 + 1.75f * 40;
    rig->setPosition({camX, 0, -20});
    const eng::Vec2 screen = s.engine().screen().size();
    const eng::Camera* cam = s.engine().camera(eng::View::World);
    ASSERT_NE(cam, nullptr);
    ASSERT_EQ(cam->gameObject().position().x, camX) << "the run camera moves with its rig";
    const float viewLeft = camX - cam->halfWidth(screen.x, screen.y);
    cars->sendMessage("Create_Cars");
    s.frame();
    const std::vector<float> after = pickupsAt(s);

    size_t inView = 0, behind = 0;
    for (float x : before) (x >= viewLeft ? inView : behind)++;
    ASSERT_GT(behind, 0u);
    size_t keptInView = 0, keptBehind = 0;
    for (float x : after) (x >= viewLeft ? keptInView : keptBehind)++;
    EXPECT_GE(keptInView, inView) << "nothing in view goes";
    if (GetParam().lets_go)
        EXPECT_LT(keptBehind, behind / 2 + 1) << "what the camera passed goes, all but a margin past its edge";
    else EXPECT_EQ(keptBehind, behind) << "the camera may still carry a new player back to the start";
}

INSTANTIATE_TEST_SUITE_P(Cases, PickupsBehind,
                         testing::Values(Start{"returning_player", 1, 400, true},
                                         Start{"new_player_early", 0, 3, false},
                                         Start{"new_player_past_five", 0, 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
