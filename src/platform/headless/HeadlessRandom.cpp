#include "HeadlessRandom.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace plat {

int HeadlessRandom::range(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    if (!queued_.empty()) {
        double v = queued_.front();
        queued_.pop_front();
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
    return std::uniform_int_distribution<int>(lo, hi)(gen_);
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
    // uniform_real_distribution leaves out the top; the game's ranges include both ends.
    float u = static_cast<float>(gen_() - gen_.min()) / static_cast<float>(gen_.max() - gen_.min());
    return std::min(hi, lo + (hi - lo) * u);
}

}  // namespace plat
