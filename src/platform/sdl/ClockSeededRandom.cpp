/*
 * Draws from one generator seeded once at construction. Reversed bounds are swapped first, since
 * uniform_int_distribution requires lo <= hi.
 */
#include "ClockSeededRandom.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace plat {

ClockSeededRandom::ClockSeededRandom()
    : gen_(static_cast<std::mt19937::result_type>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {}

int ClockSeededRandom::range(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    return std::uniform_int_distribution<int>(lo, hi)(gen_);
}

float ClockSeededRandom::rangeFloat(float lo, float hi) {
    if (hi < lo) std::swap(lo, hi);
    // uniform_real_distribution leaves out the top; the game's ranges include both ends.
    float u = static_cast<float>(gen_() - gen_.min()) / static_cast<float>(gen_.max() - gen_.min());
    // u runs from 0 to 1 inclusive; min() keeps rounding in the sum from passing hi.
    return std::min(hi, lo + (hi - lo) * u);
}

}  // namespace plat
