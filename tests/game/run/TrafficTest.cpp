// The lanes the traffic spawner builds, counted lane by lane after a run scene starts.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "sim/Session.h"
#include "state/Layers.h"
#include "state/SharedVariables.h"
#include "world/CarManagerScript.h"
#include "world/CarScript.h"
#include "support/RunScript.h"

namespace {

// The keys are exact floats. Lane positions, -4 + 1.75k, have no rounding error, so literals such
// as 11.75 find them. Reading with [] inserts a zero entry, so tests that need a lane to be absent
// use count(), and size() means something only on a map not yet indexed.
struct Road {
    std::map<float, int> vehicles;  // by lane x
    std::map<float, int> arrows;
    std::map<float, int> longOnes;
    std::map<float, int> pickups;
};

// Each test gets a fresh session, so keys stored by one script do not reach the next test.
class TrafficTest : public ::testing::Test {
protected:
    sim::Session session;

    void run(const std::string& script) { runScript(session, script, "test"); }

    // Takes a snapshot of the live objects; call it again after running more script. Templates and
    // destroyed objects are skipped, as neither is on the road.
    Road road() {
        Road r;
        for (eng::GameObject* o : session.engine().objects()) {
            if (o->isTemplate() || o->isDestroyed()) continue;
            const std::string& n = o->name();
            const float x = o->position().x;
            if (n.starts_with("Arrow_")) r.arrows[x]++;
            else if (o->get<CarScript>()) {
                r.vehicles[x]++;
                // Long vehicles are told by their names and counted in both maps, so longOnes is a
                // part of vehicles, not an addition to it.
                if (n.find("Bus") != std::string::npos || n.find("Cisterna") != std::string::npos ||
                    n.find("Camiao") != std::string::npos)
                    r.longOnes[x]++;
            } else if (o->layer() == kFruitLayer || o->layer() == kCoinLayer) {
                r.pickups[x]++;
            }
        }
        return r;
    }
};

// A lane has 18 slots in three blocks of six, so one vehicle per six makes 3, and 9 arrows are
// three per six.
TEST_F(TrafficTest, FirstRunEverStartsWithArrowLanesThenOneVehiclePerSix) {
    run("clock 2026-03-02 12:00:00\nscene Plovrin\nframes 1\n");
    Road r = road();
    for (float x : {-2.25f, -0.5f, 1.25f}) {
        EXPECT_EQ(r.arrows[x], 9) << x;
        EXPECT_EQ(r.vehicles[x], 0) << x;
    }
    for (float x : {3.0f, 4.75f}) EXPECT_EQ(r.vehicles[x], 3) << x;
    EXPECT_EQ(r.pickups[1.25f], 1);
    for (float x : {-2.25f, -0.5f, 3.0f, 4.75f}) EXPECT_EQ(r.pickups[x], 0) << x;
    // Nine lanes, the last at -4 + 9 x 1.75 = 11.75.
    EXPECT_GT(r.vehicles[11.75f], 0);
    // Lane 10 would be at -4 + 10 x 1.75 = 13.5; it must not be built yet.
    EXPECT_EQ(r.vehicles.count(13.5f), 0u);
}

TEST_F(TrafficTest, ArrowsAreSpacedByPatternEleven) {
    run("scene Plovrin\nframes 1\n");
    // An upward lane is filled from y = 12.8 down: 1.6 after an arrow, 1.2 after a gap.
    std::vector<float> ys;
    // The list is not sorted: the differences below rely on objects() giving the arrows from the
    // top of the lane down.
    for (eng::GameObject* o : session.engine().objects())
        if (!o->isTemplate() && o->name() == "Arrow_Up(Clone)" && o->position().x == -2.25f)
            ys.push_back(o->position().y);
    ASSERT_EQ(ys.size(), 9u);
    const float first = ys.front();
    // One arrow and one gap make 1.6 + 1.2 = 2.8. Measuring from the first arrow cancels any
    // distance the whole lane moved during the frame.
    EXPECT_NEAR(ys[1] - first, -2.8f, 0.05f);
    EXPECT_NEAR(ys[2] - first, -5.6f, 0.05f);
    EXPECT_NEAR(ys[3] - first, -8.4f, 0.05f);
}

TEST_F(TrafficTest, ReturningPlayerFirstLaneHasOnePerSixAndNoPickup) {
    run("store int baby_steps 1\nscene Plovrin\nframes 1\n");
    Road r = road();
    EXPECT_EQ(r.vehicles[-2.25f], 3);
    EXPECT_EQ(r.pickups[-2.25f], 0);
    EXPECT_EQ(r.arrows.size(), 0u);
}

// The draw is the third number queued for the lane, and perSix is multiplied by the three blocks:
// 3 per six means 9 vehicles.
struct BandCase {
    int points;
    int draw;
    int perSix;  // vehicles per six slots for one-slot vehicles only
};

// TrafficTest already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class BandTest : public TrafficTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(BandTest, ScoreBandPicksThePattern) {
    const BandCase c = GetParam();
    // Build one more lane at this score: no pickup (draw a = 20), the pattern draw, then for every occupied
    // slot a draw above 3 (no long vehicle) and a car kind.
    std::string rng = "rng 20 1 " + std::to_string(c.draw);
    // One pair for each of the 18 slots is enough for any pattern. Free slots take none, so at
    // five per six 15 pairs are used and 3 are left over.
    for (int i = 0; i < 18; ++i) rng += " 9 2";
    run("store int baby_steps 1\nscene Plovrin\nframes 1\nset HUDManager.Points " + std::to_string(c.points) + "\n" +
        rng + "\ninvoke CarManager Create_Cars\n");
    // The lanes built at the start end at 11.75, so the one added by Create_Cars lands at 13.5.
    EXPECT_EQ(road().vehicles[13.5f], c.perSix * 3);
}

// Scores on both sides of a band's edge show where the pattern changes: draw 4 gives 2 per six at
// 44 points but 3 at 45, and draw 1 gives 3 at 94 but 4 at 95.
INSTANTIATE_TEST_SUITE_P(Bands, BandTest,
                         ::testing::Values(BandCase{0, 1, 3}, BandCase{44, 4, 2}, BandCase{45, 4, 3},
                                           BandCase{94, 1, 3}, BandCase{95, 1, 4}, BandCase{194, 10, 4},
                                           BandCase{195, 4, 5}, BandCase{295, 2, 4}, BandCase{394, 8, 2},
                                           BandCase{395, 7, 5}, BandCase{1000, 13, 2}));

TEST_F(TrafficTest, LongVehicleNeverStartsOnTheLastSlotOrBeforeAFreeSlot) {
    // Pattern 1 (five of six) at 195+ points, and every truck chance taken.
    std::string rng = "rng 20 1 4";
    for (int i = 0; i < 18; ++i) rng += " 1 1";
    run("store int baby_steps 1\nscene Plovrin\nframes 1\nset HUDManager.Points 200\n" + rng +
        "\ninvoke CarManager Create_Cars\n");
    Road r = road();
    // Each block of five: two long vehicles and one car; the free sixth slot is never covered.
    EXPECT_EQ(r.longOnes[13.5f], 6);
    // Three blocks of 2 long vehicles and 1 car make 9. A long vehicle starting on a block's fifth
    // slot would leave this total alone but raise the long count from 6 to 9.
    EXPECT_EQ(r.vehicles[13.5f], 9);
}

TEST_F(TrafficTest, SpaceSheepRoadHoldsOnlyAsteroids) {
    run("store int baby_steps 1\nstore string LastGameCharacter \"Space Sheep\"\nscene Plovrin\nframes 1\n");
    Road r = road();
    // Nothing has indexed this map, so a size of 0 means no long vehicle on any lane.
    EXPECT_EQ(r.longOnes.size(), 0u);
    for (eng::GameObject* o : session.engine().objects()) {
        if (!o->isTemplate() && o->get<CarScript>()) {
            EXPECT_TRUE(o->name().starts_with("Asteroid_")) << o->name();
        }
    }
}

TEST_F(TrafficTest, CarCharacterPlacesTwoSheepPerSlot) {
    run("store int baby_steps 1\nstore string LastGameCharacter Car\nscene Plovrin\nframes 1\n");
    // The first lane of a returning player has 3 occupied slots, and two sheep in each make 6.
    EXPECT_EQ(road().vehicles[-2.25f], 6);
}

// ContinueX names the second lane, -0.5. The first lane must keep its vehicles, which shows that
// the clearing does not empty the whole road.
TEST_F(TrafficTest, ContinueClearsTheLaneOfTheDeath) {
    run("store int baby_steps 1\nscene Plovrin\nframes 1\nset PlayerScript.ContinueX -0.5\n"
        "set PlayerScript.FirstTimeContinue 1\nset PlayerScript.Dead true\nframes 1\n");
    Road r = road();
    EXPECT_EQ(r.vehicles.count(-0.5f), 0u);
    EXPECT_GT(r.vehicles[-2.25f], 0);
}

TEST_F(TrafficTest, BodyAnimationStopsWhilePaused) {
    run("store int baby_steps 1\nscene Plovrin\nframes 1\nset HUDManager.InPause true\nframes 1\n");
    // The same car is checked paused and resumed, so the second script must not reload the scene.
    // Each change of the flag is followed by a frame, in which the car can react to it.
    auto* car = session.engine().findComponent<CarScript>();
    ASSERT_NE(car, nullptr);
    ASSERT_TRUE(car->Carro);
    EXPECT_FALSE(car->Carro->enabled());
    run("set HUDManager.InPause false\nframes 1\n");
    EXPECT_TRUE(car->Carro->enabled());
}

}  // namespace
