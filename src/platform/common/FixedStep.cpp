#include "FixedStep.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace {
// How far from a whole number of steps a frame may come and still be that many: a 60 Hz display's frames
// wander by a millisecond or two.
constexpr double kWholeJitter = 0.12;
// Tighter round the half steps, so 144 Hz (0.42 of a step) is not taken for 120 Hz.
constexpr double kHalfJitter = 0.05;
}  // namespace

int FixedStep::advance(double seconds) {
    const double steps = seconds > 0 ? std::min(seconds / kStepSeconds, double(kMostSteps)) : 0.0;
    const double whole = std::round(steps);
    if (whole >= 1 && std::fabs(steps - whole) <= kWholeJitter) {
        owed_ = 0.5;
        return int(whole);
    }
    const double half = std::floor(steps) + 0.5;
    if (std::fabs(steps - half) <= kHalfJitter) {
        // Alternate, leaving the time owed a quarter step from where the choice falls either way.
        const bool extra = owed_ > 0.5;
        owed_ = extra ? 0.25 : 0.75;
        return int(half) + (extra ? 1 : 0);
    }
    owed_ += steps;
    const double due = std::floor(owed_);
    owed_ -= due;
    return int(due);
}

int FixedStep::resume() {
    owed_ = 0.5;
    return 1;
}

}  // namespace plat
