#pragma once
#include <cstdint>
#include <random>

#include "engine/Services.h"

namespace plat {

// Uniform random numbers from a seeded generator. The headless numbers and the window's clock-seeded ones are
// these same draws, so a session recorded in the window replays in the scenario runner from its seed.
class SeededRandom : public eng::Random {
public:
    explicit SeededRandom(uint32_t seed = 1) : gen_(seed) {}
    void seed(uint32_t s) { gen_.seed(s); }
    int range(int lo, int hi) override;
    float rangeFloat(float lo, float hi) override;

private:
    std::mt19937 gen_;
};

}  // namespace plat
