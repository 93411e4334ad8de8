#pragma once
#include <cstdint>
#include <deque>
#include <string>

#include "platform/common/SeededRandom.h"

namespace plat {

// Seeded random numbers; a script can queue the values of the next draws. A queued value outside the range of
// the draw that takes it is a script error, kept for the runner to report.
class HeadlessRandom : public SeededRandom {
public:
    explicit HeadlessRandom(uint32_t seed = 1) : SeededRandom(seed) {}
    void queue(double v) { queued_.push_back(v); }
    void clearQueue() { queued_.clear(); }
    size_t queued() const { return queued_.size(); }
    int range(int lo, int hi) override;
    float rangeFloat(float lo, float hi) override;
    // The first bad queued value, as a message; empty while all were fine.
    const std::string& error() const { return error_; }
    void clearError() { error_.clear(); }

private:
    std::deque<double> queued_;
    std::string error_;
};

}  // namespace plat
