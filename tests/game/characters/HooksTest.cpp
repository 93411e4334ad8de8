// The character hooks of the hop cycle and the random effects, on an empty road.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "run/CharObjs.h"
#include "characters/ConfetisScript.h"
#include "engine/AudioSource.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "run/PlayerScript.h"
#include "sim/Session.h"
#include "state/SharedVariables.h"
#include "world/CarScript.h"
#include "support/RunScript.h"

namespace {

class Hooks : public ::testing::Test {
protected:
    sim::Session session;
    std::set<uint64_t> seen;  // objects counted once by `count`

    void run(const std::string& script) { runScript(session, script, "test"); }

    void start(const std::string& who, float dt = 1.0f / 32) {
        run("store int baby_steps 1\nstore string LastGameCharacter \"" + who + "\"\ndt " + std::to_string(dt) +
            "\nscene Plovrin\nframes 1");
        clearTraffic();
    }

    void clearTraffic() {
        for (CarScript* car : session.engine().componentsByType<CarScript>())
            if (!car->gameObject().isTemplate()) session.engine().destroy(car->gameObject());
    }

    // One frame on an empty road; returns how many objects named `name` appeared in it.
    int frame(const std::string& name = {}) {
        run("frames 1");
        clearTraffic();
        int fresh = 0;
        if (!name.empty())
            for (eng::GameObject* o : session.engine().findAll(name))
                if (seen.insert(o->id().index * 100000ull + o->id().generation).second) ++fresh;
        return fresh;
    }

    void hop() {
        run("set PlayerScript.Anda true");
        while (frame(), player().Switch) {
        }
    }

    PlayerScript& player() { return *session.engine().find("PLAYER")->get<PlayerScript>(); }
    eng::Vec3 at() { return session.engine().find("PLAYER")->position(); }
};

TEST_F(Hooks, DrunkSheepSwaysOffTheGridAndHopsFromWhereItSwayed) {
    start("Drunk Sheep");
    hop();
    // Arrived on lane 1 and walked in the arrival frame already: the sway moves right for 0.25 units of walk
    // at half the walking speed, then turns.
    const float speed = shared().GameEngine.Speed;
    float x = at().x;
    EXPECT_NEAR(x, -2.25f + 0.5f * speed / 32, 1e-4f);
    while (player().DirectionRight) frame();
    EXPECT_NEAR(at().x, -2.25f + 0.125f, 0.02f);
    EXPECT_FLOAT_EQ(player().DirectionTime, 1);
    const float swayed = at().x;
    hop();
    // The hop itself does not sway: it lands 1.75 from where it started, off the lane grid.
    const float sway = 0.5f * shared().GameEngine.Speed / 32 * (player().DirectionRight ? 1 : -1);
    EXPECT_NEAR(at().x, swayed + 1.75f + sway, 1e-3f);
    EXPECT_GT(std::abs(at().x - (-4 + 2 * 1.75f)), 0.05f);
}

TEST_F(Hooks, DragonBreathesNoFireDuringAHop) {
    start("Dragon");
    hop();
    run("rng 0");
    run("set PlayerScript.Anda true");
    int fires = 0;
    while (frame(), player().Switch) fires += static_cast<int>(session.engine().findAll("Fire(Clone)").size());
    EXPECT_EQ(fires, 0);
    // The draw waited: the first walking frame breathes.
    EXPECT_EQ(session.engine().findAll("Fire(Clone)").size(), 1u);
    eng::GameObject* fire = session.engine().find("Fire(Clone)");
    const bool down = player().DirectionDown;
    EXPECT_NEAR(fire->position().y, at().y + (down ? -1 : 1), 0.05f);
    EXPECT_FLOAT_EQ(fire->localScale().y, down ? -1 : 1);
    EXPECT_FLOAT_EQ(player().TimeToNextRandomObjs, 2);
}

TEST_F(Hooks, IceTrailIsDenseInHopsAndSparseWhileWalking) {
    start("Iced Sheep", 0.01f);
    hop();
    // Walking for a second.
    int walking = 0;
    for (int i = 0; i < 100; ++i) walking += frame("Ice(Clone)");
    // A long hop: Speed is low, so 0.22 s of hop per lane; count over five hops.
    int hopping = 0, hopFrames = 0;
    for (int h = 0; h < 5; ++h) {
        run("set PlayerScript.Anda true");
        do {
            hopping += frame("Ice(Clone)");
            ++hopFrames;
        } while (player().Switch);
    }
    EXPECT_GE(walking, 3);
    EXPECT_LE(walking, 4);  // every 0.3 s
    // Every 0.02 s, give or take the frames the cool-down needs to run out: one in four frames at least, and
    // many times the walking rate.
    EXPECT_GE(hopping * 4, hopFrames);
    EXPECT_GT(hopping * 100, 5 * walking * hopFrames);
}

TEST_F(Hooks, RainbowSegmentsFormATrailWhileWalking) {
    start("Nyan Sheep");
    EXPECT_TRUE(shared().PlayerScript.NextRainbow);
    hop();
    int segments = 0;
    for (int i = 0; i < 32; ++i) segments += frame("Rainbow(Clone)");
    // Each segment asks for the next one 0.1 s after it is laid.
    EXPECT_GE(segments, 8);
    EXPECT_LE(segments, 11);
    eng::GameObject* last = player().temptemptemp.get();
    ASSERT_NE(last, nullptr);
    EXPECT_FLOAT_EQ(last->angle(), player().DirectionDown ? -90.0f : 90.0f);
}

TEST_F(Hooks, PinkSheepRosesWaitForTheirCoolDown) {
    start("Pink Sheep");
    hop();
    run("rng 0");
    EXPECT_EQ(frame("Rosas"), 3);
    EXPECT_FLOAT_EQ(player().TimeToNextRandomObjs, 2);
    run("rng 0 0 0");
    int more = 0;
    for (int i = 0; i < 3; ++i) more += frame("Rosas");
    EXPECT_EQ(more, 0);
    EXPECT_NEAR(player().TimeToNextRandomObjs, 2 - 3.0f / 32, 1e-4f);
    for (eng::GameObject* r : session.engine().findAll("Rosas")) EXPECT_EQ(r->children().size(), 1u);
}

TEST_F(Hooks, FireBlowsUpOnlyTheFirstVehicleItTouches) {
    run("dt 0.03125\nscene Plovrin\nframes 1");
    eng::Engine& e = session.engine();
    std::vector<CarScript*> cars;
    for (CarScript* c : e.componentsByType<CarScript>())
        if (!c->gameObject().isTemplate() && c->gameObject().get<eng::Collider>() && cars.size() < 2) cars.push_back(c);
    ASSERT_EQ(cars.size(), 2u);
    for (CarScript* c : cars) c->gameObject().setPosition({30, 0, 0});
    eng::GameObject& fire = e.instantiate(*player().Fire.get(), {30, 0, 0});
    run("frames 1");
    int exploded = 0;
    for (CarScript* c : cars) exploded += c->gameObject().get<eng::Collider>()->enabled() ? 0 : 1;
    EXPECT_EQ(exploded, 1);
    EXPECT_TRUE(fire.get<CharObjs>()->DontDoItAgain);
}

TEST_F(Hooks, ConfettiBurstsOpenThenFallsAway) {
    run("dt 0.03125\nscene Plovrin\nframes 1");
    eng::Engine& e = session.engine();
    eng::GameObject& holder = e.create("Holder");
    eng::GameObject& c = e.create("Confetis", &holder);
    c.add<eng::AudioSource>();
    c.add<ConfetisScript>().Victory = "Victory";
    run("clear\nframes 1\nexpect played Victory 1");
    // It opens along the diagonal of its scale, up to 2.5, while it rises to 1.5.
    int frames = 1;
    while (c.localScale().y < 2.5f && frames < 32) {
        run("frames 1");
        ++frames;
    }
    EXPECT_NEAR(frames / 32.0f, 1.5f * std::sqrt(2.0f) / 8, 0.05f);
    EXPECT_FLOAT_EQ(c.localPosition().y, 1.5f);
    // Then it falls 17.5 at 8 a second and is gone; the cheer played only once.
    frames = 0;
    while (e.find("Confetis") && frames < 32 * 4) {
        run("frames 1");
        ++frames;
    }
    EXPECT_EQ(e.find("Confetis"), nullptr);
    EXPECT_NEAR(frames / 32.0f, 17.5f / 8, 0.05f);
    run("expect played Victory 1");
}

}  // namespace
