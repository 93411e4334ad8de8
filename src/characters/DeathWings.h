#pragma once
#include <string_view>

#include "engine/Math.h"

// Where the death wings go, relative to the dead figure (or, for "Nokia", to what ran it over).
struct WingOffsets {
    eng::Vec3 right, left;
};

// The player-relative places for every character but "Nokia"; "Normal Sheep" gets no wings at all.
WingOffsets DeathWingOffsets(std::string_view character);
// "Nokia" hands its wings to what it touched: the player itself at the road's edge, else the vehicle.
WingOffsets NokiaWingOffsets(std::string_view touched);
