#include "AdOverlay.h"

#include <string>

namespace plat {

namespace {
SDL_FRect rect(const Letterbox& box, float x, float y, float w, float h) {
    eng::Vec2 a = box.toOutput({x, y});
    return {a.x, a.y, w * box.scale, h * box.scale};
}

void fill(SDL_Renderer* r, const SDL_FRect& f, eng::Color c) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(r, &f);
}

// A line of text centred on a design-frame point.
void text(SDL_Renderer* r, TextCache& texts, const Letterbox& box, const std::string& s, float cx, float cy, float linePx,
          eng::Color c) {
    if (s.empty()) return;
    const TextCache::Entry* e = texts.get(s, std::max(1, static_cast<int>(linePx * box.scale)), eng::TextAnchor::Center, c);
    if (!e) return;
    eng::Vec2 at = box.toOutput({cx, cy});
    SDL_FRect dst{at.x - e->w / 2.0f, at.y - e->h / 2.0f, static_cast<float>(e->w), static_cast<float>(e->h)};
    SDL_RenderCopyF(r, e->texture, nullptr, &dst);
}
}  // namespace

void drawAdOverlay(SDL_Renderer* r, TextCache& texts, const LocalAdNetwork::Overlay& ad, const Letterbox& box) {
    if (!ad.visible) return;
    const float w = box.frame.x, h = box.frame.y;
    fill(r, rect(box, 0, 0, w, h), {18, 22, 40, 235});
    // The card.
    const float cw = w * 0.78f, ch = h * 0.62f, cx = (w - cw) / 2, cy = (h - ch) / 2;
    fill(r, rect(box, cx, cy, cw, ch), {255, 214, 74, 255});
    fill(r, rect(box, cx + 12, cy + 12, cw - 24, ch - 24), {250, 247, 236, 255});
    const float line = std::min(w, h) * 0.06f;
    text(r, texts, box, "PLOVRIN", w / 2, cy + ch * 0.2f, line * 1.4f, {230, 90, 40, 255});
    text(r, texts, box, ad.promo.empty() ? "New characters every day" : "Meet " + ad.promo + "!", w / 2, cy + ch * 0.45f,
         line, {40, 40, 60, 255});
    text(r, texts, box, ad.headline, w / 2, cy + ch * 0.65f, line * 0.6f, {80, 80, 100, 255});
    if (ad.kind == eng::AdKind::Rewarded) {
        std::string count = ad.rewardEarned ? "Reward earned!" : "Reward in " + std::to_string(ad.secondsLeft) + " s";
        text(r, texts, box, count, w / 2, cy + ch * 0.84f, line * 0.7f, {40, 140, 70, 255});
    }
    // The close button where the network takes presses.
    SDL_FRect close = rect(box, ad.closeX, ad.closeY, ad.closeW, ad.closeH);
    fill(r, close, {250, 250, 250, 255});
    text(r, texts, box, "X", ad.closeX + ad.closeW / 2, ad.closeY + ad.closeH / 2, ad.closeH * 0.7f, {30, 30, 30, 255});
}

}  // namespace plat
