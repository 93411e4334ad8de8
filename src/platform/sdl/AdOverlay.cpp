#include "AdOverlay.h"

#include <algorithm>
#include <vector>

#include "platform/common/AdCard.h"

namespace plat {

void drawAdOverlay(SDL_Renderer* r, TextCache& texts, const LocalAdNetwork::Overlay& ad, const Letterbox& box) {
    static std::vector<AdCardPart> parts;
    adCard(ad, box.frame, parts);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    for (const AdCardPart& p : parts) {
        eng::Vec2 at = box.toOutput({p.x, p.y});
        if (!p.text) {
            SDL_SetRenderDrawColor(r, p.color.r, p.color.g, p.color.b, p.color.a);
            SDL_FRect f{at.x, at.y, p.w * box.scale, p.h * box.scale};
            SDL_RenderFillRectF(r, &f);
            continue;
        }
        const TextCache::Entry* e = texts.get(p.words, std::max(1, static_cast<int>(p.h * box.scale)), eng::TextAnchor::Center, p.color);
        if (!e) continue;
        SDL_FRect dst{at.x - e->w / 2.0f, at.y - e->h / 2.0f, static_cast<float>(e->w), static_cast<float>(e->h)};
        SDL_RenderCopyF(r, e->texture, nullptr, &dst);
    }
}

}  // namespace plat
