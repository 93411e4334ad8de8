/*
 * Serves draws from the script's queue first, one value per draw whichever method asks, and turns
 * to the seeded generator when the queue is empty. A misfit still gives a number inside the range,
 * and only the first one is kept as the error until it is cleared.
 */
#include "HeadlessRandom.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

namespace plat {

int HeadlessRandom::range(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    if (!queued_.empty()) {
        double v = queued_.front();
        queued_.pop_front();
        // Whole-number draws refuse fractions too: 2.5 for 1..6 is reported and comes back as 2.
        if (v != std::floor(v) || v < lo || v > hi) {
            if (error_.empty()) {
                std::ostringstream m;
                m << "queued random value " << v << " is outside the range " << lo << ".." << hi << " of the draw";
                error_ = m.str();
            }
            return std::clamp(static_cast<int>(v), lo, hi);
        }
        return static_cast<int>(v);
    }
    return SeededRandom::range(lo, hi);
}

float HeadlessRandom::rangeFloat(float lo, float hi) {
    if (hi < lo) std::swap(lo, hi);
    if (!queued_.empty()) {
        double v = queued_.front();
        queued_.pop_front();
        if (v < lo || v > hi) {
            if (error_.empty()) {
                std::ostringstream m;
                m << "queued random value " << v << " is outside the range " << lo << ".." << hi << " of the draw";
                error_ = m.str();
            }
            return std::clamp(static_cast<float>(v), lo, hi);
        }
        return static_cast<float>(v);
    }
    return SeededRandom::rangeFloat(lo, hi);
}

}  // namespace plat
