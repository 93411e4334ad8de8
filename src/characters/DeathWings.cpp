#include "DeathWings.h"

#include <algorithm>
#include <iterator>

#include "CharacterCatalogue.h"

namespace {
constexpr std::string_view kNokiaCars[] = {"Carro_Up(Clone)",    "Carro_Down(Clone)",  "Carrinha_Down(Clone)",
                                           "Carrinha_Up(Clone)", "Pickup_Down(Clone)", "Pickup_Up(Clone)",
                                           "Jeep_Down(Clone)",   "Jeep_Up(Clone)"};
bool isSmallCar(std::string_view touched) {
    return std::find(std::begin(kNokiaCars), std::end(kNokiaCars), touched) != std::end(kNokiaCars);
}
}  // namespace

WingOffsets DeathWingOffsets(DeathWings wings) {
    switch (wings) {
        case DeathWings::Head: return {{0.05f, 0.2f, 0.1f}, {-0.05f, 0.2f, 0.1f}};
        case DeathWings::Above: return {{0, 0.2f, 0.1f}, {0, 0.2f, 0.1f}};
        case DeathWings::High: return {{0, 0.5f, 0.1f}, {0, 0.5f, 0.1f}};
        case DeathWings::Shoulders: return {{0, 0.35f, 0.1f}, {0, 0.35f, 0.1f}};
        case DeathWings::Sides: return {{0.05f, 0, 0.1f}, {-0.05f, 0, 0.1f}};
        case DeathWings::Crest: return {{0.2f, 0.8f, 0.1f}, {-0.2f, 0.8f, 0.1f}};
        case DeathWings::Comb: return {{0.1f, 0.4f, 0.1f}, {-0.1f, 0.4f, 0.1f}};
        case DeathWings::Roof: return {{0.3f, 0.3f, 0.1f}, {-0.3f, 0.3f, 0.1f}};
        case DeathWings::Turning: return {{0.1f, 0.05f, 0.1f}, {-0.1f, 0.05f, 0.1f}};
        // These kinds share the pair below the switch. Having no default label lets a compiler
        // warn about a kind without a case.
        case DeathWings::Usual:
        case DeathWings::None:
        case DeathWings::OnVehicle: break;
    }
    // Same x and y as Turning, but with a z of 0.01 instead of 0.1.
    return {{0.1f, 0.05f, 0.01f}, {-0.1f, 0.05f, 0.01f}};
}

WingOffsets DeathWingOffsets(std::string_view character) {
    return DeathWingOffsets(CharacterCatalogue::rowOrDefault(character).powers.wings);
}

WingOffsets NokiaWingOffsets(std::string_view touched) {
    if (isSmallCar(touched)) return {{0.3f, 0.3f, 0.1f}, {-0.3f, 0.3f, 0.1f}};
    if (touched == "PLAYER") return {{0.1f, 0.1f, 0.1f}, {-0.1f, 0.1f, 0.1f}};
    return {{0.5f, 0.7f, 0.1f}, {-0.5f, 0.7f, 0.1f}};
}
