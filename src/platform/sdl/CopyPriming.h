#pragma once
#include <SDL.h>

namespace plat {

// SDL's software renderer sets a texture's copy onto the target up, with an allocation, the first time the
// texture lands on it, and again whenever its opacity or colour modulation or its blending is switched on or
// off. A texture whose first copies all fall outside the frame (a sprite baked as it comes in at the edge)
// would so allocate in whichever later frame first shows it.
//
// This copies one pixel of `texture`, with the modulation and blending it has now, onto the target inside its
// clip, and puts back the pixel it covered: the setup happens in the frame that made the texture and what the
// target shows is unchanged. Set the texture's blending and modulation as its copies will have them first.
// Does nothing for other renderers, which set nothing up per texture.
void primeCopies(SDL_Renderer* renderer, SDL_Texture* texture);

}  // namespace plat
