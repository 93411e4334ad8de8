#pragma once
#include "engine/Services.h"

namespace plat {

// The machine's local calendar and time of day.
class LocalClock : public eng::Clock {
public:
    eng::DateTime now() override;
    eng::DateTime utcNow() override;
};

}  // namespace plat
