#include "TokenBuckets.h"

#include <cmath>

namespace board {

int TokenBuckets::take(const std::string& address, Clock::time_point now) {
    if (rate_ <= 0) return 0;
    std::lock_guard lock(mutex_);
    forgetFull(now);
    auto [it, fresh] = buckets_.try_emplace(address, Bucket{burst_, now});
    Bucket& b = it->second;
    if (!fresh) {
        const double waited = std::chrono::duration<double>(now - b.at).count();
        b.tokens = std::min(burst_, b.tokens + waited * rate_);
        b.at = now;
    }
    if (b.tokens >= 1) {
        b.tokens -= 1;
        return 0;
    }
    return std::max(1, static_cast<int>(std::ceil((1 - b.tokens) / rate_)));
}

void TokenBuckets::forgetFull(Clock::time_point now) {
    // A sweep at most once a second keeps a crowd of addresses from costing a walk of the table per request.
    const auto fill = std::chrono::duration<double>(burst_ / rate_);
    if (now - swept_ < std::chrono::seconds(1)) return;
    swept_ = now;
    for (auto it = buckets_.begin(); it != buckets_.end();)
        it = now - it->second.at >= fill ? buckets_.erase(it) : std::next(it);
}

}  // namespace board
