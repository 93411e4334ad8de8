/*
 * Takes one reading of the system clock and splits it into calendar fields, local or UTC, and the
 * fraction of a second left over.
 */
#include "LocalClock.h"

#include <chrono>
#include <ctime>

namespace plat {

namespace {
eng::DateTime fromSystem(bool utc) {
    using namespace std::chrono;
    auto t = system_clock::now();
    std::time_t secs = system_clock::to_time_t(t);
    std::tm local{};
    if (utc) gmtime_r(&secs, &local);
    else localtime_r(&secs, &local);
    // tm counts years from 1900 and months from 0, so 125 and 0 become 2025 and 1.
    eng::DateTime d = eng::makeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                        local.tm_min, local.tm_sec);
    auto sinceSecond = t - system_clock::from_time_t(secs);
    d.fraction = duration<double>(sinceSecond).count();
    return d;
}
}  // namespace

eng::DateTime LocalClock::now() { return fromSystem(false); }
eng::DateTime LocalClock::utcNow() { return fromSystem(true); }

}  // namespace plat
