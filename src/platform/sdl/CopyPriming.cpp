/*
 * Makes the renderer do its per-texture setup through a one-pixel copy, then repaints that pixel.
 * The covered colour must be read before the copy, and the caller's draw colour and blend mode are
 * put back last.
 */
#include "CopyPriming.h"

#include <cstring>

namespace plat {

void primeCopies(SDL_Renderer* renderer, SDL_Texture* texture) {
    if (!renderer || !texture) return;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strcmp(info.name, "software") != 0) return;
    // A scaled copy would set up a scaled one, which an unscaled copy sets up anew.
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    if (sx != 1 || sy != 1) return;
    SDL_Rect at{0, 0, 1, 1};
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    // With a clip on, a pixel outside it would be dropped and set nothing up, so the clip's own
    // corner is used.
    if (SDL_RenderIsClipEnabled(renderer)) {
        if (clip.w <= 0 || clip.h <= 0) return;
        at.x = clip.x;
        at.y = clip.y;
    }
    Uint32 under = 0;
    if (SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_ARGB8888, &under, sizeof under) != 0) return;
    const SDL_Rect src{0, 0, 1, 1};
    SDL_RenderCopy(renderer, texture, &src, &at);

    Uint8 r, g, b, a;
    SDL_BlendMode blend;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    SDL_GetRenderDrawBlendMode(renderer, &blend);
    // Without blending the saved value replaces the pixel, alpha included.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, Uint8(under >> 16), Uint8(under >> 8), Uint8(under), Uint8(under >> 24));
    SDL_RenderFillRect(renderer, &at);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer, blend);
}

}  // namespace plat
