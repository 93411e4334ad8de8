#pragma once
// What the house ads promote, for both the window and the browser: every character with a prize picture.
#include <algorithm>
#include <string>
#include <vector>

#include "characters/CharacterCatalogue.h"
#include "platform/ads/LocalAdNetwork.h"

inline std::vector<plat::LocalAdNetwork::Promo> housePromos() {
    std::vector<plat::LocalAdNetwork::Promo> promos;
    for (auto& c : CharacterCatalogue::characters()) {
        if (c.prizeSprite.empty()) continue;
        std::string name(c.menuName.empty() ? c.name : c.menuName);
        std::replace(name.begin(), name.end(), '\n', ' ');
        promos.push_back({std::move(name), std::string(c.prizeSprite)});
    }
    return promos;
}
