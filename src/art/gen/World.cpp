/*
 * Fills the atlas with the sprites that are not characters, and lists sprite names in rows for the
 * contact sheet. The two halves share no data, only names: the rows are built from the tables in
 * art/SpriteNames.h and from literals, so they must match what the add functions register.
 */
#include "World.h"

#include <algorithm>

namespace gen {

void addWorld(Atlas& atlas) {
    addVehicles(atlas);
    addRoad(atlas);
    addEffects(atlas);
    addInterface(atlas);
}

}  // namespace gen

#include "art/SpriteNames.h"

namespace gen {

std::vector<std::vector<std::string>> worldContactRows() {
    namespace n = art::names;
    std::vector<std::vector<std::string>> rows;
    for (auto skin : n::kVehicleSkins) {
        std::vector<std::string> bodies, paints;
        for (auto kind : n::kVehicleKinds) {
            const std::string look = std::string(skin) + std::string(kind);
            bodies.push_back(look);
            // The size before the push picks the colour, so kinds take turns: the first shows
            // Paint1, the second Paint2, and after the last colour it starts again at 1.
            paints.push_back(look + "Paint" + std::to_string(1 + paints.size() % n::kPaintColours));
        }
        rows.push_back(bodies);
        rows.push_back(paints);
    }
    rows.push_back(
        {"Asteroid", "AsteroidPaint1", "Car16Bit", "Car16BitPaint5", "Arrow", "Coin", "CarOnFire", "Explosion1"});
    std::vector<std::string> road;
    for (auto t : n::kRoadTiles) road.push_back(std::string(t));
    rows.push_back(road);
    std::vector<std::string> effects, ui;
    for (auto s : n::kWorldSprites) effects.push_back(std::string(s));
    for (auto b : n::kButtons) ui.push_back(std::string(b));
    // Cuts the list into rows of 18, the last one shorter: 40 names would give 18, 18 and 4.
    for (size_t i = 0; i < effects.size(); i += 18)
        rows.emplace_back(effects.begin() + static_cast<long>(i),
                          effects.begin() + static_cast<long>(std::min(effects.size(), i + 18)));
    // Needs at least 12 names in kButtons, since the split point is fixed.
    rows.emplace_back(ui.begin(), ui.begin() + 12);
    rows.emplace_back(ui.begin() + 12, ui.end());
    rows.push_back({"Burro", "Bronze", "Prata", "Ouro", "Platina", "MarkOn", "MarkOff", "Lock", "Trevo", "Sol", "Nuvem",
                    "Joystick", "RodaDentada", "BotaoAzul", "ZantorqTeeth"});
    rows.push_back({"PlacaPlovrin", "PauseBoard", "YouLose", "MachineBody"});
    return rows;
}

}  // namespace gen
