/*
 * Compares each sprite and opacity pair with those noted a frame earlier, using two lists that
 * endFrame swaps.
 */
#include "SteadyTranslucency.h"

#include <algorithm>

namespace plat {

SteadyTranslucency::SteadyTranslucency() {
    now_.reserve(kMostFollowed);
    before_.reserve(kMostFollowed);
}

bool SteadyTranslucency::held(const void* sprite, uint8_t alpha) {
    const std::pair<const void*, uint8_t> seen{sprite, alpha};
    if (now_.size() < kMostFollowed && std::find(now_.begin(), now_.end(), seen) == now_.end()) now_.push_back(seen);
    return std::find(before_.begin(), before_.end(), seen) != before_.end();
}

void SteadyTranslucency::endFrame() {
    // Swapping and clearing keep both reserved buffers, so following sprites allocates nothing per
    // frame.
    std::swap(now_, before_);
    now_.clear();
}

}  // namespace plat
