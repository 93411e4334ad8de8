#include "SeededRandom.h"

#include <algorithm>

namespace plat {

int SeededRandom::range(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    return std::uniform_int_distribution<int>(lo, hi)(gen_);
}

float SeededRandom::rangeFloat(float lo, float hi) {
    if (hi < lo) std::swap(lo, hi);
    // uniform_real_distribution leaves out the top; the game's ranges include both ends.
    float u = static_cast<float>(gen_() - gen_.min()) / static_cast<float>(gen_.max() - gen_.min());
    return std::min(hi, lo + (hi - lo) * u);
}

}  // namespace plat
