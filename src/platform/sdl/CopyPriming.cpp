/*
 * Makes SDL do its first-time allocations early by issuing real draw calls on one pixel and then
 * painting that pixel's old colour back. Both functions read the pixel before they draw and leave
 * without drawing if the read fails, since they could not restore it. Both also put back the draw
 * colour and blend mode they change.
 */
#include "CopyPriming.h"

#include <cstring>
#include <vector>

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
    // The pixel has to lie inside the clip to be drawn at all, so it moves to the clip's corner.
    // An empty clip has no such pixel.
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
    // Without blending, the fill below replaces the pixel, alpha included, instead of mixing with
    // what the copy left there.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    // ARGB8888 holds alpha in the top byte: 0x80FF4020 gives red 0xFF, green 0x40, blue 0x20,
    // alpha 0x80.
    SDL_SetRenderDrawColor(renderer, Uint8(under >> 16), Uint8(under >> 8), Uint8(under), Uint8(under >> 24));
    SDL_RenderFillRect(renderer, &at);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer, blend);
}

void primeQueue(SDL_Renderer* renderer, int commands) {
    if (!renderer || commands <= 0) return;
    SDL_Rect at{0, 0, 1, 1};
    Uint32 under = 0;
    if (SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_ARGB8888, &under, sizeof under) != 0) return;
    Uint8 r, g, b, a;
    SDL_BlendMode blend;
    SDL_GetRenderDrawColor(renderer, &r, &g, &b, &a);
    SDL_GetRenderDrawBlendMode(renderer, &blend);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    // The pixel at the origin may lie outside the caller's clip, so the clip is lifted until the
    // queue has run.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    // A copy keeps two rectangles, a fill one: this many fills make room for as many copies.
    const std::vector<SDL_Rect> room(size_t(commands) * 2, at);
    SDL_RenderFillRects(renderer, room.data(), static_cast<int>(room.size()));
    // A colour that changes makes a command of its own before each fill.
    for (int i = 0; i + 1 < commands; i += 2) {
        // Alpha alternates 0, 255, 0 as i goes 0, 2, 4, so no two neighbouring fills share a
        // colour. Six commands make three such pairs.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, Uint8(i & 2 ? 255 : 0));
        SDL_RenderFillRect(renderer, &at);
    }
    SDL_SetRenderDrawColor(renderer, Uint8(under >> 16), Uint8(under >> 8), Uint8(under), Uint8(under >> 24));
    SDL_RenderFillRect(renderer, &at);
    // Runs the queued commands now, before the caller's state comes back.
    SDL_RenderFlush(renderer);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    SDL_SetRenderDrawColor(renderer, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer, blend);
}

}  // namespace plat
