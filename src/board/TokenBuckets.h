#pragma once
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

// A token bucket per client address: each request takes a token, tokens come back at `rate` a second up to
// `burst`. An address that has waited long enough to fill its bucket is forgotten, so the table holds only the
// addresses heard from lately. A rate of 0 takes every request.
namespace board {

class TokenBuckets {
public:
    using Clock = std::chrono::steady_clock;
    TokenBuckets(double rate, double burst) : rate_(rate), burst_(burst < 1 ? 1 : burst) {}

    // 0 when the request may go on; else the whole seconds until a token is back.
    int take(const std::string& address, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens;
        Clock::time_point at;
    };
    void forgetFull(Clock::time_point now);

    double rate_, burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    Clock::time_point swept_{};
};

}  // namespace board
