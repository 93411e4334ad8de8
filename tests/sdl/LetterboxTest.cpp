#include <gtest/gtest.h>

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
