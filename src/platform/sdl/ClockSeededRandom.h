#pragma once
#include <random>

#include "engine/Services.h"

namespace plat {

// Random numbers seeded from the clock, so every launch plays differently. Both ends of a range can come up.
class ClockSeededRandom : public eng::Random {
public:
    ClockSeededRandom();
    int range(int lo, int hi) override;
    float rangeFloat(float lo, float hi) override;

private:
    std::mt19937 gen_;
};

}  // namespace plat
