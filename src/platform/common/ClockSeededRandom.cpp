/*
 * Makes a seed from the low 32 bits of the clock's count.
 */
#include "ClockSeededRandom.h"

#include <chrono>

namespace plat {

uint32_t ClockSeededRandom::clockSeed() {
    return static_cast<uint32_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace plat
