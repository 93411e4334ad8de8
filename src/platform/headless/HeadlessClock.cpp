/*
 * Keeps a start date and a running count of seconds, and works out the calendar date only when
 * now() is asked, so advancing is a plain addition.
 */
#include "HeadlessClock.h"

#include <cmath>

namespace plat {

namespace {
int daysIn(int y, int m) {
    static constexpr int d[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : d[m - 1];
}
}  // namespace

HeadlessClock::HeadlessClock() { set(2026, 1, 5, 12, 0, 0); }

void HeadlessClock::set(int year, int month, int day, int hour, int minute, int second) {
    year_ = year;
    month_ = month;
    day_ = day;
    secondsOfDay_ = hour * 3600.0 + minute * 60.0 + second;
    elapsed_ = 0;
}

eng::DateTime HeadlessClock::now() {
    double total = secondsOfDay_ + elapsed_;
    int y = year_, m = month_, d = day_;
    // Each pass moves one whole day: starting at noon on 31 December with 50000 s elapsed, the
    // total of 93200 becomes 6800 and the date 1 January.
    while (total >= 86400.0) {
        total -= 86400.0;
        if (++d > daysIn(y, m)) {
            d = 1;
            if (++m > 12) {
                m = 1;
                ++y;
            }
        }
    }
    int whole = static_cast<int>(std::floor(total));
    eng::DateTime t = eng::makeDateTime(y, m, d, whole / 3600, (whole / 60) % 60, whole % 60);
    t.fraction = total - whole;
    return t;
}

}  // namespace plat
