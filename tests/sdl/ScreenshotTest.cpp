/*
 * Saves worlds as PNG files through saveScreenshot, loads them back and checks pixels, sizes and
 * errors. Colours are compared with the one derived from the sprite's name, tinted or blended
 * where the case asks for it. The letterbox cases use outputs whose shape differs from the frame's
 * and look at what fills the bars.
 */
#include <gtest/gtest.h>

#include "Snapshot.h"
#include "platform/sdl/SpriteSheet.h"
#include "scenes/Scenes.h"

using snap::Image;
using snap::World;

namespace {

// 1280x720 with orthographic size 5: 72 pixels a unit, the origin at (640, 360).
constexpr float kUnit = 72;
int px(float worldX) { return static_cast<int>(640 + worldX * kUnit); }
// World y grows upwards and pixel rows downwards, hence the minus: y = 1 is row 288, and x = 3 is
// column 856.
int py(float worldY) { return static_cast<int>(360 - worldY * kUnit); }

// Takes output pixels, not world points; px and py fit only the default size. A failed save or
// load marks the test as failed, and an unreadable picture gives a default colour, so the caller's
// check still runs.
eng::Color shoot(World& w, const std::string& stem, int x, int y, int width = 1280, int height = 720) {
    std::string path = snap::tempPng(stem), error;
    EXPECT_TRUE(plat::saveScreenshot(w.engine, path, width, height, &error)) << error;
    Image img(path);
    EXPECT_TRUE(img);
    return img ? img.at(x, y) : eng::Color{};
}

}  // namespace

TEST(Screenshot, SpriteShowsInItsColourWhereItIs) {
    World w;
    auto& o = w.sprite("Crate", {3, 1, 0}, {2, 2});
    o.get<eng::SpriteRenderer>()->color = {255, 128, 255, 255};
    std::string path = snap::tempPng("sprite"), error;
    ASSERT_TRUE(plat::saveScreenshot(w.engine, path, 1280, 720, &error)) << error;
    Image img(path);
    ASSERT_TRUE(img);
    EXPECT_EQ(img.width(), 1280);
    eng::Color base = plat::placeholderColor("Crate");
    // Tinting multiplies channel by channel. Only green is changed here, and adding 127 before
    // dividing by 255 rounds to the nearest value.
    eng::Color expected{base.r, static_cast<uint8_t>((base.g * 128 + 127) / 255), base.b, 255};
    EXPECT_PRED2(snap::near, img.at(px(3), py(1)), expected);
    EXPECT_PRED2(snap::near, img.at(px(3.9f), py(1)), expected) << "inside, near the right edge of the 2x2 box";
    EXPECT_PRED2(snap::near, img.at(px(3), py(1.9f)), expected) << "inside, near the top edge";
    // The box covers x 2 to 4 and y 0 to 2, so 4.2 and -0.2 are both just outside.
    EXPECT_PRED2(snap::near, img.at(px(4.2f), py(1)), World::kBackground) << "right of the box";
    EXPECT_PRED2(snap::near, img.at(px(3), py(-0.2f)), World::kBackground) << "below the box";
}

TEST(Screenshot, UnknownSpriteIsOneUnitSquare) {
    World w;
    auto& o = w.engine.create("Ghost");
    o.add<eng::SpriteRenderer>().sprite = "no such sprite";
    EXPECT_PRED2(snap::near, shoot(w, "unknown", px(0), py(0)), plat::placeholderColor("no such sprite"));
    // One unit wide means 0.5 to either side, so 0.6 is already background.
    EXPECT_PRED2(snap::near, shoot(w, "unknown", px(0.6f), py(0)), World::kBackground);
}

TEST(Screenshot, TranslucentSpriteBlendsWithTheBackground) {
    World w;
    w.engine.resources().addSprite({"Glass", {2, 2}});
    auto& o = w.sprite("Glass", {0, 0, 0}, {2, 2});
    o.get<eng::SpriteRenderer>()->color = {255, 255, 255, 128};
    eng::Color base = plat::placeholderColor("Glass"), bg = World::kBackground;
    // An alpha of 128 gives the sprite 128/255 and the background the other 127/255: 200 over 100
    // comes to 150. The wider tolerance of 4 below allows for a renderer that rounds differently.
    auto mix = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * 128 + b * 127) / 255); };
    EXPECT_PRED3(snap::nearWithin, shoot(w, "glass", px(0), py(0)),
                 (eng::Color{mix(base.r, bg.r), mix(base.g, bg.g), mix(base.b, bg.b), 255}), 4);
}

// Pixels on both sides of one frame edge. The frame is 405 pixels across its short side and ends
// at 842.5, so 850 is in the far bar and 838 in the frame. A barX of -1 means that the output has
// no bars.
struct LetterboxCase {
    const char* name;
    eng::Orientation screen;
    int width, height;
    int barX, barY;      // a pixel in a bar
    int frameX, frameY;  // a pixel just inside the frame
};

class LetterboxBars : public testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxBars, TheBarsShowTheScenesOwnBackdrop) {
    const LetterboxCase& c = GetParam();
    World w;
    w.platform.screen.setOrientation(c.screen);
    std::string path = snap::tempPng(std::string("bars-") + c.name), error;
    ASSERT_TRUE(plat::saveScreenshot(w.engine, path, c.width, c.height, &error)) << error;
    Image img(path);
    ASSERT_TRUE(img);
    EXPECT_EQ(img.width(), c.width);
    EXPECT_EQ(img.height(), c.height);
    if (c.barX >= 0) {
        EXPECT_PRED2(snap::near, img.at(c.barX, c.barY), World::kBackground) << "no black bar";
    }
    EXPECT_PRED2(snap::near, img.at(c.frameX, c.frameY), World::kBackground);
}

// A landscape frame in 720x1280 is 720x405 from y = 437.5; a portrait frame in 1280x720 is 405x720 from
// x = 437.5.
INSTANTIATE_TEST_SUITE_P(
    Shapes, LetterboxBars,
    testing::Values(LetterboxCase{"landscape-in-tall", eng::Orientation::LandscapeLeft, 720, 1280, 360, 430, 360, 445},
                    LetterboxCase{"landscape-in-tall-bottom", eng::Orientation::LandscapeLeft, 720, 1280, 360, 850, 360,
                                  838},
                    LetterboxCase{"portrait-in-wide", eng::Orientation::Portrait, 1280, 720, 430, 360, 445, 360},
                    LetterboxCase{"portrait-in-wide-right", eng::Orientation::Portrait, 1280, 720, 850, 360, 838, 360},
                    LetterboxCase{"exact-fit", eng::Orientation::LandscapeLeft, 640, 360, -1, -1, 0, 0}),
    [](const auto& info) {
        // Test names may not contain hyphens, so they become underscores here; the file name keeps
        // them.
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == '-') ch = '_';
        return n;
    });

TEST(Screenshot, TheSceneGoesOnIntoTheBars) {
    World w;
    // A sprite far wider than the frame, as the road and the grass are: in a tall output it shows above and
    // below the frame too, and a small one beside it leaves the backdrop there.
    w.sprite("Wide Band", {0, 0, 0}, {40, 30});
    // The 405 pixel high frame shows 10 units, or 40.5 pixels a unit. The band's 30 units make
    // 1215 pixels, from row 32.5 to 1247.5, so row 200 is in the bar and still covered.
    EXPECT_PRED2(snap::near, shoot(w, "band", 360, 200, 720, 1280), plat::placeholderColor("Wide Band"));
    World small;
    small.sprite("Small", {0, 0, 0}, {1, 1});
    EXPECT_PRED2(snap::near, shoot(small, "small", 360, 200, 720, 1280), World::kBackground);
}

TEST(Screenshot, BadTargetPathIsAnError) {
    World w;
    std::string error;
    EXPECT_FALSE(plat::saveScreenshot(w.engine, "/no/such/folder/shot.png", 64, 36, &error));
    EXPECT_NE(error.find("/no/such/folder/shot.png"), std::string::npos) << error;
    // The path is usable this time; the width of 0 alone must make it fail.
    EXPECT_FALSE(plat::saveScreenshot(w.engine, snap::tempPng("zero"), 0, 36, &error));
}

TEST(Screenshot, MainMenuSceneIsNotBlank) {
    World w;
    registerScenes(w.engine);
    launchGame(w.engine);
    w.engine.loadSceneNow("Main Menu");
    // One frame runs after the scene is loaded and before the picture is taken.
    w.platform.frame(w.engine, 1.0f / 60);
    std::string path = snap::tempPng("main-menu"), error;
    ASSERT_TRUE(plat::saveScreenshot(w.engine, path, 1280, 720, &error)) << error;
    Image img(path);
    ASSERT_TRUE(img);
    int lit = 0;
    // Samples every 16th pixel both ways, 80 by 45 points. A sum of up to 30 over the three
    // channels still counts as black.
    for (int y = 0; y < img.height(); y += 16)
        for (int x = 0; x < img.width(); x += 16) {
            eng::Color c = img.at(x, y);
            if (c.r + c.g + c.b > 30) ++lit;
        }
    EXPECT_GT(lit, 0) << "every sampled pixel is black";
}
