/*
 * Draws the notice as a blended strip with its text centred on top, both converted from design
 * units to output pixels through the letterbox.
 */
#include "StoreNotice.h"

#include <algorithm>

namespace plat {

void drawStoreNotice(SDL_Renderer* r, TextCache& texts, const std::string& text, const Letterbox& box) {
    if (text.empty()) return;
    const NoticeStrip n = noticeStrip(box.frame);
    eng::Vec2 at = box.toOutput({n.x, n.y});
    SDL_FRect strip{at.x, at.y, n.w * box.scale, n.h * box.scale};
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, kNoticeColour.r, kNoticeColour.g, kNoticeColour.b, kNoticeColour.a);
    SDL_RenderFillRectF(r, &strip);
    const TextCache::Entry* e = texts.get(text, std::max(1, static_cast<int>(n.line * box.scale)),
                                          eng::TextAnchor::Center, {255, 255, 255, 255});
    if (!e) return;
    // Shrinks a text wider than 96% of the strip but never enlarges one: 600 pixels of text in a
    // 500 pixel strip get 480 / 600 = 0.8, in height as well.
    const float fit = std::min(1.0f, strip.w * 0.96f / static_cast<float>(e->w));
    SDL_FRect dst{strip.x + (strip.w - e->w * fit) / 2, strip.y + (strip.h - e->h * fit) / 2, e->w * fit, e->h * fit};
    SDL_RenderCopyF(r, e->texture, nullptr, &dst);
}

}  // namespace plat
