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

// SDL queues each copy, fill and change of colour or clip as a command, allocated the first time a frame
// holds more of them than any frame before, and keeps their positions in a buffer it grows as they need.
// A run's frames hold more commands as its road fills, so each new most would allocate in the middle of
// play. This queues `commands` commands with room for as many copies and runs them on one pixel of the
// target, which it then puts back, so that frames of up to that many commands allocate nothing in SDL.
void primeQueue(SDL_Renderer* renderer, int commands);

}  // namespace plat
