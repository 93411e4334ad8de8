#pragma once
#include <string>
#include <vector>

#include "platform/ads/LocalAdNetwork.h"

namespace plat {

// One piece of a house ad as drawn, in design-frame pixels: a filled rectangle, or a line of text centred on
// (x, y) that is h pixels high.
struct AdCardPart {
    bool text = false;
    float x = 0, y = 0, w = 0, h = 0;
    eng::Color color{};
    std::string words;
};

// The house ad over the whole design frame, back to front: a card with its headline and subject, the
// countdown of a rewarded ad, and the close button where the network takes presses. Nothing while no ad shows.
void adCard(const LocalAdNetwork::Overlay& ad, eng::Vec2 frame, std::vector<AdCardPart>& out);

}  // namespace plat
