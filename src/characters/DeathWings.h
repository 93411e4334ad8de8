#pragma once
#include <string_view>

#include "state/CharacterTable.h"
#include "engine/Math.h"

// Where the death wings go, relative to the dead figure (or, for wings on the vehicle, to what ran it over).
struct WingOffsets {
    eng::Vec3 right, left;
};

// The figure-relative places of the wings of a character's kind of death wings.
WingOffsets DeathWingOffsets(DeathWings wings);
// The same for a character by name; a name without a row gets the usual ones.
WingOffsets DeathWingOffsets(std::string_view character);
// Wings that go on the vehicle: on the player itself at the road's edge, else on what it touched.
WingOffsets NokiaWingOffsets(std::string_view touched);
