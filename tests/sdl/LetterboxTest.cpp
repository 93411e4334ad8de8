#include <gtest/gtest.h>

#include <cmath>

#include "platform/common/Letterbox.h"

struct FitCase {
    const char* name;
    eng::Vec2 frame;
    float outW, outH;
    float x, y, scale;
};

class LetterboxFit : public testing::TestWithParam<FitCase> {};

TEST_P(LetterboxFit, LargestCentredFit) {
    const FitCase& c = GetParam();
    auto box = plat::Letterbox::fit(c.frame, c.outW, c.outH);
    EXPECT_FLOAT_EQ(box.x, c.x);
    EXPECT_FLOAT_EQ(box.y, c.y);
    EXPECT_FLOAT_EQ(box.scale, c.scale);
}

INSTANTIATE_TEST_SUITE_P(Cases, LetterboxFit,
                         testing::Values(FitCase{"same", {1280, 720}, 1280, 720, 0, 0, 1},
                                         FitCase{"double", {1280, 720}, 2560, 1440, 0, 0, 2},
                                         FitCase{"wider", {1280, 720}, 1600, 720, 160, 0, 1},
                                         FitCase{"taller", {1280, 720}, 640, 720, 0, 180, 0.5f},
                                         FitCase{"portrait_in_landscape", {720, 1280}, 1280, 720, 437.5f, 0, 0.5625f},
                                         FitCase{"empty_output", {1280, 720}, 0, 0, 0, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Letterbox, WindowPointsMapToTheFrameAndBack) {
    auto box = plat::Letterbox::fit({1280, 720}, 640, 720);
    EXPECT_EQ(box.toFrame({320, 360}), (eng::Vec2{640, 360}));
    EXPECT_EQ(box.toFrame({0, 180}), (eng::Vec2{0, 0}));
    EXPECT_LT(box.toFrame({10, 100}).y, 0) << "a point in the top bar lies above the frame";
    eng::Vec2 back = box.toOutput(box.toFrame({123, 456}));
    EXPECT_FLOAT_EQ(back.x, 123);
    EXPECT_FLOAT_EQ(back.y, 456);
}

// Window shapes from a tall phone held upright (9:21) to one held sideways (21:9), each with both frames.
struct ShapeCase {
    const char* name;
    float outW, outH;
};

class LetterboxShapes : public testing::TestWithParam<ShapeCase> {};

TEST_P(LetterboxShapes, TheFrameIsTheLargestCentredFitAndTheBarsLieAroundIt) {
    const ShapeCase& c = GetParam();
    for (eng::Vec2 frame : {eng::Vec2{1280, 720}, eng::Vec2{720, 1280}}) {
        SCOPED_TRACE(frame.x > frame.y ? "landscape frame" : "portrait frame");
        auto box = plat::Letterbox::fit(frame, c.outW, c.outH);
        constexpr float kPixel = 0.01f;
        // The frame, where every control sits, is wholly inside the window: it is the safe area.
        EXPECT_GE(box.x, -kPixel);
        EXPECT_GE(box.y, -kPixel);
        EXPECT_LE(box.x + box.width(), c.outW + kPixel);
        EXPECT_LE(box.y + box.height(), c.outH + kPixel);
        // As large as fits: it meets the window on both ends of one axis, and keeps its own shape.
        bool fillsWidth = std::abs(box.width() - c.outW) < kPixel,
             fillsHeight = std::abs(box.height() - c.outH) < kPixel;
        EXPECT_TRUE(fillsWidth || fillsHeight);
        EXPECT_NEAR(box.width() / box.height(), frame.x / frame.y, 1e-4f);
        // The bars on the two sides are alike.
        EXPECT_NEAR(box.x, c.outW - box.x - box.width(), kPixel);
        EXPECT_NEAR(box.y, c.outH - box.y - box.height(), kPixel);
        // The window's corners lie on or beyond the frame's: what the bars show is the scene around it.
        eng::Vec2 topLeft = box.toFrame({0, 0}), bottomRight = box.toFrame({c.outW, c.outH});
        EXPECT_LE(topLeft.x, kPixel);
        EXPECT_LE(topLeft.y, kPixel);
        EXPECT_GE(bottomRight.x, frame.x - kPixel);
        EXPECT_GE(bottomRight.y, frame.y - kPixel);
    }
}

INSTANTIATE_TEST_SUITE_P(NineByTwentyOneToTwentyOneByNine, LetterboxShapes,
                         testing::Values(ShapeCase{"r9x21", 540, 1260}, ShapeCase{"r9x19_5", 540, 1170},
                                         ShapeCase{"r9x16", 540, 960}, ShapeCase{"r3x4", 600, 800},
                                         ShapeCase{"r1x1", 800, 800}, ShapeCase{"r4x3", 800, 600},
                                         ShapeCase{"r16x9", 960, 540}, ShapeCase{"r19_5x9", 1170, 540},
                                         ShapeCase{"r21x9", 1260, 540}, ShapeCase{"odd_pixels", 1001, 333}),
                         [](const auto& info) { return std::string(info.param.name); });
