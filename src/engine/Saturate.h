#pragma once
#include <limits>

namespace eng {

// Adds without wrapping round: the wallet and the counters stop at an int's limits instead of turning
// negative (signed overflow is undefined besides).
constexpr int addSat(int a, int b) {
    constexpr long long lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(sum < lo ? lo : sum > hi ? hi : sum);
}

constexpr int subSat(int a, int b) {
    return b == std::numeric_limits<int>::min() ? addSat(addSat(a, 1), std::numeric_limits<int>::max()) : addSat(a, -b);
}

}  // namespace eng
