#include "World.h"

namespace gen {

void addWorld(Atlas& atlas) {
    addVehicles(atlas);
    addRoad(atlas);
    addEffects(atlas);
    addInterface(atlas);
}

}  // namespace gen
