#include "SeededRandom.h"

#include <algorithm>
#include <cstdint>

namespace plat {

int SeededRandom::range(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    // Our own mapping rather than uniform_int_distribution, whose draws differ between standard libraries,
    // so that the browser's build plays a seed as the desktop's does. It is the desktop library's own
    // method (a 64-bit product with a rejected low band, which keeps every value equally likely), so the
    // seeded draws the scenarios pin stay what they were.
    const uint32_t n = static_cast<uint32_t>(hi) - static_cast<uint32_t>(lo) + 1u;
    if (n == 0) return static_cast<int>(static_cast<uint32_t>(lo) + static_cast<uint32_t>(gen_()));  // every int
    uint64_t product = uint64_t(static_cast<uint32_t>(gen_())) * n;
    if (static_cast<uint32_t>(product) < n) {
        const uint32_t threshold = (0u - n) % n;
        while (static_cast<uint32_t>(product) < threshold) product = uint64_t(static_cast<uint32_t>(gen_())) * n;
    }
    return static_cast<int>(static_cast<uint32_t>(lo) + static_cast<uint32_t>(product >> 32));
}

float SeededRandom::rangeFloat(float lo, float hi) {
    if (hi < lo) std::swap(lo, hi);
    // uniform_real_distribution leaves out the top; the game's ranges include both ends.
    float u = static_cast<float>(gen_() - gen_.min()) / static_cast<float>(gen_.max() - gen_.min());
    return std::min(hi, lo + (hi - lo) * u);
}

std::optional<uint32_t> SeededRandom::runSeed() {
    if (!runBase_) return std::nullopt;
    uint32_t x = *runBase_ + 0x9E3779B9u * ++runs_;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    return x;
}

}  // namespace plat
