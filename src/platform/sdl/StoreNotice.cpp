#include "StoreNotice.h"

#include <algorithm>

namespace plat {

void drawStoreNotice(SDL_Renderer* r, TextCache& texts, const std::string& text, const Letterbox& box) {
    if (text.empty()) return;
    const float w = box.frame.x, h = box.frame.y;
    const float line = std::min(w, h) * 0.027f;
    const float stripH = line * 1.5f;
    // Along the top edge, above the screens' corner buttons.
    eng::Vec2 at = box.toOutput({0, 0});
    SDL_FRect strip{at.x, at.y, w * box.scale, stripH * box.scale};
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 120, 20, 20, 215);
    SDL_RenderFillRectF(r, &strip);
    const TextCache::Entry* e = texts.get(text, std::max(1, static_cast<int>(line * box.scale)), eng::TextAnchor::Center,
                                          {255, 255, 255, 255});
    if (!e) return;
    // A text wider than the frame is shrunk to fit rather than cut.
    const float fit = std::min(1.0f, strip.w * 0.96f / static_cast<float>(e->w));
    SDL_FRect dst{strip.x + (strip.w - e->w * fit) / 2, strip.y + (strip.h - e->h * fit) / 2, e->w * fit, e->h * fit};
    SDL_RenderCopyF(r, e->texture, nullptr, &dst);
}

}  // namespace plat
