// Where one block of road tiles ends and the next begins, the two tiles meet edge to edge with nothing under
// them but the grass-coloured background: the join must show the road, not a seam of grass along its lane line.
#include <gtest/gtest.h>

#include <string>

#include "Snapshot.h"
#include "platform/sdl/Screenshot.h"
#include "sim/Session.h"
#include "support/RunScript.h"

namespace {

// A column of the frame is tinted by the grass when most of its pixels are greener than they are red or blue.
bool grassTinted(const eng::Color& c) { return c.g > c.r + 3 && c.g >= c.b; }

struct JoinCase {
    const char* who;
    int width, height;
};

class RoadJoin : public testing::TestWithParam<JoinCase> {};

TEST_P(RoadJoin, ShowsNoGrassAlongItsLaneLine) {
    sim::Session s;
    const JoinCase c = GetParam();
    // The figure stands in the lane left of the join between the first and the second block (x 21.375).
    runScript(s, std::string("store int baby_steps 1\nstore int Tutorial3 1\nads interstitial nofill\n") +
                     "set PlayerScript.Personagem \"" + c.who +
                     "\"\nscene Plovrin\nframes 3\nset HUDManager.Points 14\n" + "move PLAYER 20.5 0 -1\nframes 30\n");
    // A picture of each case's own: the cases run side by side.
    const std::string path = snap::tempPng("road-join-" + std::to_string(c.width) + "x" + std::to_string(c.height) +
                                           "-" + c.who);
    std::string error;
    ASSERT_TRUE(plat::saveScreenshot(s.engine(), path, c.width, c.height, &error)) << error;
    snap::Image img(path);
    ASSERT_TRUE(img);
    for (int x = 0; x < img.width(); ++x) {
        int tinted = 0, rows = 0;
        for (int y = 0; y < img.height(); y += 6, ++rows) tinted += grassTinted(img.at(x, y));
        EXPECT_LT(tinted, rows * 3 / 10) << "a seam down column " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, RoadJoin,
                         testing::Values(JoinCase{"Normal Sheep", 1280, 720}, JoinCase{"Normal Sheep", 390, 844},
                                         JoinCase{"Snowman", 1280, 720}));

}  // namespace
