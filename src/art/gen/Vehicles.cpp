#include "World.h"
namespace gen {
void addVehicles(Atlas&) {}
void addRoad(Atlas&) {}
void addEffects(Atlas&) {}
void addInterface(Atlas&) {}
std::vector<std::vector<std::string>> worldContactRows() { return {}; }
}
