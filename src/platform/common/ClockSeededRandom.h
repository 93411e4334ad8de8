#pragma once
#include <cstdint>

#include "platform/common/SeededRandom.h"

namespace plat {

// Random numbers seeded from the clock, so every launch plays differently. The draws are the headless ones,
// so a recorded session replays in the scenario runner from its seed.
class ClockSeededRandom : public SeededRandom {
public:
    ClockSeededRandom() : ClockSeededRandom(clockSeed()) {}
    uint32_t seedUsed() const { return seed_; }


private:
    // Every run of a launch gets a seed of its own, so each can be replayed alone.
    explicit ClockSeededRandom(uint32_t s) : SeededRandom(s), seed_(s) { seedRuns(s); }
    static uint32_t clockSeed();
    uint32_t seed_;
};

}  // namespace plat
