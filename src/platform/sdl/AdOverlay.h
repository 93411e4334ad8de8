#pragma once
#include <SDL.h>

#include "FrameRenderer.h"
#include "platform/common/Letterbox.h"
#include "platform/common/LocalAdNetwork.h"

namespace plat {

// Draws a house ad over the whole output: a card with the promoted character's picture, its headline, the
// countdown of a rewarded ad as a filling bar, and the close button where the network takes presses.
void drawAdOverlay(SDL_Renderer* renderer, FrameRenderer& frame, const eng::Resources& resources,
                   const LocalAdNetwork::Overlay& ad, const Letterbox& box);
// A digest of what drawAdOverlay shows of `ad` in `box`: the same for two frames that look the same (a
// countdown's bar counts only when it grows by a whole pixel), 0 while no ad shows.
uint64_t adOverlayLooks(const LocalAdNetwork::Overlay& ad, const Letterbox& box);

}  // namespace plat
