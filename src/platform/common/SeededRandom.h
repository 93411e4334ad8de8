#pragma once
#include <cstdint>
#include <optional>
#include <random>

#include "engine/Services.h"

namespace plat {

// Uniform random numbers from a seeded generator. The headless numbers and the window's clock-seeded ones are
// these same draws, so a session recorded in the window replays in the scenario runner from its seed.
class SeededRandom : public eng::Random {
public:
    explicit SeededRandom(uint32_t seed = 1) : gen_(seed) {}
    void seed(uint32_t s) { gen_.seed(s); }
    void reseed(uint32_t s) override { gen_.seed(s); }
    // From now on each run gets a seed of its own from the series `base` starts; without a base a run goes on
    // with the draws as they come, as a script that planned them expects. A session recorded in the window
    // names its base, so its runs replay.
    void seedRuns(uint32_t base) {
        runBase_ = base;
        runs_ = 0;
    }
    std::optional<uint32_t> runSeed() override;
    int range(int lo, int hi) override;
    float rangeFloat(float lo, float hi) override;

private:
    std::mt19937 gen_;
    std::optional<uint32_t> runBase_;
    uint32_t runs_ = 0;
};

}  // namespace plat
