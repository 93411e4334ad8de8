#pragma once
#include "engine/Services.h"

namespace plat {

// A clock set by the script that advances with frame time, so a run is reproducible.
class HeadlessClock : public eng::Clock {
public:
    HeadlessClock();
    void set(int year, int month, int day, int hour, int minute, int second);
    void advance(double seconds) { elapsed_ += seconds; }
    eng::DateTime now() override;

private:
    int year_, month_, day_;
    double secondsOfDay_ = 0;  // at the moment it was set
    double elapsed_ = 0;       // since then
};

}  // namespace plat
