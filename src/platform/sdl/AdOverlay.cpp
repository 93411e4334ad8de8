/*
 * Draws the card of a local ad over the finished game picture, and digests what that card looks
 * like. Places come from LocalAdNetwork::cardLayout in design-frame units, and out() and text()
 * turn them into output pixels through the letterbox. The digest and the drawing share cardLayout
 * and watchedPart, so whatever is added to the drawing from the ad's state must go into the digest
 * as well.
 */
#include "AdOverlay.h"

#include "platform/common/Digest.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace plat {

namespace {
using Rect = LocalAdNetwork::Rect;

// The corner is moved and scaled by the letterbox, but a size is only scaled: at scale 2 a width
// of 50 becomes 100.
SDL_FRect out(const Letterbox& box, const Rect& r) {
    eng::Vec2 a = box.toOutput({r.x, r.y});
    return {a.x, a.y, r.w * box.scale, r.h * box.scale};
}

void fill(SDL_Renderer* r, const SDL_FRect& f, eng::Color c) {
    // SDL ignores a fill's alpha unless blending is on.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(r, &f);
}

// A line of text centred on a design-frame point.
void text(SDL_Renderer* r, FrameRenderer& frame, const Letterbox& box, const std::string& s, float cx, float cy,
          float linePx, eng::Color c) {
    if (s.empty()) return;
    // The size is worked out in output pixels, so the glyphs are made at the size they are shown
    // and not stretched. It never falls below 1, however small the window.
    const int px = std::max(1, static_cast<int>(linePx * box.scale));
    const TextCache::Entry* e = frame.texts().get(s, px, eng::TextAnchor::Center, c);
    if (!e) return;
    eng::Vec2 at = box.toOutput({cx, cy});
    SDL_FRect dst{at.x - e->w / 2.0f, at.y - e->h / 2.0f, static_cast<float>(e->w), static_cast<float>(e->h)};
    SDL_RenderCopyF(r, e->texture, nullptr, &dst);
    frame.noteOverlayText(s, dst, px);
}

// The part of a rewarded video's bar that is filled, in output pixels.
SDL_FRect watchedPart(const LocalAdNetwork::Overlay& ad, const SDL_FRect& bar) {
    SDL_FRect done = bar;
    // An earned reward fills the bar whatever share was watched.
    done.w = bar.w * (ad.rewardEarned ? 1.0f : std::clamp(ad.watched, 0.0f, 1.0f));
    return done;
}

// A rewarded video's countdown: the bar fills as the seconds go, and says what is left.
void countdown(SDL_Renderer* r, FrameRenderer& frame, const Letterbox& box, const LocalAdNetwork::Overlay& ad,
               const LocalAdNetwork::Card& c) {
    const SDL_FRect bar = out(box, c.bar);
    fill(r, bar, {205, 200, 185, 255});
    fill(r, watchedPart(ad, bar), {60, 170, 90, 255});
    const std::string label = ad.rewardEarned ? "Reward earned! Close to collect"
                                              : "Reward in " + std::to_string(ad.secondsLeft) + " s";
    text(r, frame, box, label, c.bar.x + c.bar.w / 2, c.countdownY, c.line * 0.6f, {40, 120, 60, 255});
}
}  // namespace

// Equal values mean the card would be drawn the same; 0 stands for no ad.
uint64_t adOverlayLooks(const LocalAdNetwork::Overlay& ad, const Letterbox& box) {
    if (!ad.visible) return 0;
    Digest d;
    d.add(box.x);
    d.add(box.y);
    d.add(box.scale);
    d.add(box.frame);
    d.add(ad.kind);
    d.add(std::string_view(ad.headline));
    d.add(std::string_view(ad.promo.name));
    d.add(std::string_view(ad.promo.picture));
    // Other kinds show no countdown, so passing seconds leave their value alone.
    if (ad.kind == eng::AdKind::Rewarded) {
        d.add(ad.secondsLeft);
        d.add(ad.rewardEarned);
        const SDL_FRect bar = out(box, LocalAdNetwork::cardLayout(box.frame).bar);
        // The width is rounded to whole pixels, so the value changes only when the bar visibly
        // grows: 100.2 and 100.4 count as the same.
        d.add(std::lround(watchedPart(ad, bar).w));
    }
    // Setting the lowest bit keeps a visible ad from ever giving the 0 of a hidden one.
    return d.value() | 1;
}

void drawAdOverlay(SDL_Renderer* r, FrameRenderer& frame, const eng::Resources& resources,
                   const LocalAdNetwork::Overlay& ad, const Letterbox& box) {
    if (!ad.visible) return;
    const LocalAdNetwork::Card c = LocalAdNetwork::cardLayout(box.frame);
    // The shade covers the bars too: nothing of the game shows through around an ad.
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(r, &ow, &oh);
    fill(r, {0, 0, float(ow), float(oh)}, {18, 22, 40, 235});
    const SDL_FRect card = out(box, c.card);
    fill(r, card, {255, 214, 74, 255});
    const float rim = c.line * 0.3f;
    // Drawn over the yellow card and smaller by the rim on each side, so the yellow left uncovered
    // is the border. With a line of 20 the rim is 6, and a card 300 wide gets an inner part of
    // 288.
    fill(r, out(box, {c.card.x + rim, c.card.y + rim, c.card.w - 2 * rim, c.card.h - 2 * rim}), {250, 247, 236, 255});

    const float mid = c.card.x + c.card.w / 2;
    text(r, frame, box, "PLOVRIN", mid, c.titleY, c.line * 1.2f, {230, 90, 40, 255});
    if (!ad.promo.picture.empty()) frame.drawSpriteIn(resources, ad.promo.picture, out(box, c.picture));
    text(r, frame, box, ad.promo.name.empty() ? "New characters every day" : "Meet " + ad.promo.name + "!", mid,
         c.nameY, c.line, {40, 40, 60, 255});
    text(r, frame, box, ad.headline, mid, c.headlineY, c.line * 0.6f, {80, 80, 100, 255});
    if (ad.kind == eng::AdKind::Rewarded) countdown(r, frame, box, ad, c);

    const SDL_FRect close = out(box, c.close);
    fill(r, close, {60, 60, 70, 255});
    text(r, frame, box, "X", c.close.x + c.close.w / 2, c.close.y + c.close.h / 2, c.close.h * 0.7f,
         {250, 250, 250, 255});
}

}  // namespace plat
