#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "platform/common/FixedStep.h"

namespace {

// A frame that comes back from the background, however long it was away.
constexpr double kBack = -1;

struct Pattern {
    const char* name;
    std::vector<double> frames;  // seconds since the frame before; the first frame of the session comes first
    std::vector<int> steps;
};

class FixedStepPattern : public testing::TestWithParam<Pattern> {};

TEST_P(FixedStepPattern, EachFrameRunsTheStepsItIsDue) {
    plat::FixedStep fixed;
    ASSERT_EQ(fixed.resume(), 1) << "the session's first frame is one step";
    std::vector<int> got;
    for (double f : GetParam().frames) got.push_back(f == kBack ? fixed.resume() : fixed.advance(f));
    EXPECT_EQ(got, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FixedStepPattern,
    testing::Values(
        Pattern{"SixtyHz", {1 / 60.0, 1 / 60.0, 1 / 60.0, 1 / 60.0}, {1, 1, 1, 1}},
        Pattern{"SixtyHzWandering", {0.0150, 0.0186, 0.0148, 0.0181, 0.0155, 0.0178}, {1, 1, 1, 1, 1, 1}},
        Pattern{"ALateFrameThenTheEarlyOneAfterIt", {0.0215, 0.0118, 1 / 60.0}, {1, 1, 1}},
        Pattern{"OneTwentyHz", {1 / 120.0, 1 / 120.0, 1 / 120.0, 1 / 120.0, 1 / 120.0, 1 / 120.0}, {0, 1, 0, 1, 0, 1}},
        Pattern{"OneTwentyHzWandering", {0.0086, 0.0080, 0.0085, 0.0081, 0.0084, 0.0082}, {0, 1, 0, 1, 0, 1}},
        Pattern{"ThirtyHz", {1 / 30.0, 0.0350, 0.0318}, {2, 2, 2}},
        Pattern{"FortyHz", {1 / 40.0, 1 / 40.0, 1 / 40.0, 1 / 40.0}, {1, 2, 1, 2}},
        Pattern{"StallsRunATenthOfASecondAtMost",
                {1 / 60.0, 0.5, 1 / 60.0, 0.1, 0.09, 1 / 60.0, 30.0},
                {1, 6, 1, 6, 5, 1, 6}},
        Pattern{"AFrameOfNoTime", {1 / 60.0, 0, 1 / 60.0}, {1, 0, 1}},
        Pattern{"TheTimeAwayIsNotTheGames", {1 / 60.0, kBack, 1 / 60.0}, {1, 1, 1}},
        Pattern{"BackAt120Hz", {1 / 120.0, kBack, 1 / 120.0, 1 / 120.0}, {0, 1, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

struct Display {
    const char* name;
    double hz;
    double jitterSeconds;  // each frame's moment wanders this far either way from the display's beat
    double stepsPerSecond;
    int fewest, most;            // steps in one frame
    int fewestInTwo, mostInTwo;  // steps in two frames running
};

class FixedStepDisplay : public testing::TestWithParam<Display> {};

// Ten seconds of a display's frames: the game keeps sixty steps a second (or the display's own pace, for one
// within jitter of 60 Hz) and spreads them as evenly as the display allows.
TEST_P(FixedStepDisplay, StepsKeepPaceAndComeEvenly) {
    const Display& d = GetParam();
    std::mt19937 random(7);
    std::uniform_real_distribution<double> wander(-d.jitterSeconds, d.jitterSeconds);
    plat::FixedStep fixed;
    const int frames = int(10 * d.hz);
    fixed.resume();
    std::vector<int> steps;
    double last = 0;
    for (int i = 1; i <= frames; ++i) {
        const double at = i / d.hz + wander(random);
        steps.push_back(fixed.advance(at - last));
        last = at;
    }
    int total = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        total += steps[i];
        EXPECT_GE(steps[i], d.fewest) << "frame " << i;
        EXPECT_LE(steps[i], d.most) << "frame " << i;
        if (i == 0) continue;
        EXPECT_GE(steps[i - 1] + steps[i], d.fewestInTwo) << "frames " << i - 1 << " and " << i;
        EXPECT_LE(steps[i - 1] + steps[i], d.mostInTwo) << "frames " << i - 1 << " and " << i;
    }
    EXPECT_NEAR(total, d.stepsPerSecond * frames / d.hz, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Rates, FixedStepDisplay,
                         testing::Values(Display{"Laptop60Hz", 60, 0.0015, 60, 1, 1, 2, 2},
                                         Display{"Television59_94Hz", 59.94, 0.001, 59.94, 1, 1, 2, 2},
                                         Display{"Phone120Hz", 120, 0.0002, 60, 0, 1, 1, 1},
                                         Display{"Monitor144Hz", 144, 0, 60, 0, 1, 0, 1},
                                         Display{"Monitor75Hz", 75, 0, 60, 0, 1, 1, 2},
                                         Display{"Display50Hz", 50, 0, 60, 1, 2, 2, 3},
                                         Display{"Slow30Hz", 30, 0.0015, 60, 2, 2, 4, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
