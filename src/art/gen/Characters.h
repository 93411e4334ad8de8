#pragma once
#include <span>

#include "Atlas.h"
#include "Figures.h"

namespace gen {

// The recipe of every character look, in catalogue order.
std::span<const Recipe> recipes();
// Every frame, clip and prize picture of every character.
void addCharacters(Atlas& atlas);

}  // namespace gen
