#pragma once
#include <SDL.h>

#include "platform/common/Letterbox.h"
#include "TextCache.h"
#include "platform/ads/LocalAdNetwork.h"

namespace plat {

// Draws a house ad over the whole design frame: a card with its headline and subject, the countdown of a
// rewarded ad, and the close button where the network expects presses.
void drawAdOverlay(SDL_Renderer* renderer, TextCache& texts, const LocalAdNetwork::Overlay& ad, const Letterbox& box);

}  // namespace plat
