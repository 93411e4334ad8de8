#pragma once
#include <string>
#include <vector>

#include "Atlas.h"

namespace gen {

// Vehicles, road tiles, pickups, effects and the interface.
void addWorld(Atlas& atlas);
void addVehicles(Atlas& atlas);
void addRoad(Atlas& atlas);
void addEffects(Atlas& atlas);
void addInterface(Atlas& atlas);
// What the contact sheet shows besides the characters.
std::vector<std::vector<std::string>> worldContactRows();

}  // namespace gen
