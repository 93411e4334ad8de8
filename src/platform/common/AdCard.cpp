/*
 * Translates the overlay's state into rectangles and lines of text for a renderer to paint in list
 * order. The list is emptied first, so a caller can reuse it from frame to frame. The card scales
 * with the frame, while the close button is copied from the overlay.
 */
#include "AdCard.h"

#include <algorithm>

namespace plat {

void adCard(const LocalAdNetwork::Overlay& ad, eng::Vec2 frame, std::vector<AdCardPart>& out) {
    out.clear();
    if (!ad.visible) return;
    auto fill = [&](float x, float y, float w, float h, eng::Color c) { out.push_back({false, x, y, w, h, c, {}}); };
    auto text = [&](std::string s, float cx, float cy, float linePx, eng::Color c) {
        // An empty string adds no part.
        if (!s.empty()) out.push_back({true, cx, cy, 0, linePx, c, std::move(s)});
    };
    const float w = frame.x, h = frame.y;
    fill(0, 0, w, h, {18, 22, 40, 235});
    // The card.
    const float cw = w * 0.78f, ch = h * 0.62f, cx = (w - cw) / 2, cy = (h - ch) / 2;
    // The second fill is inset by 12 pixels, which leaves the first showing as a border.
    fill(cx, cy, cw, ch, {255, 214, 74, 255});
    fill(cx + 12, cy + 12, cw - 24, ch - 24, {250, 247, 236, 255});
    // Text follows the shorter side, so it suits upright and wide frames: 43.2 pixels at 1280 by
    // 720.
    const float line = std::min(w, h) * 0.06f;
    text("PLOVRIN", w / 2, cy + ch * 0.2f, line * 1.4f, {230, 90, 40, 255});
    text(ad.promo.empty() ? "New characters every day" : "Meet " + ad.promo + "!", w / 2, cy + ch * 0.45f, line,
         {40, 40, 60, 255});
    text(ad.headline, w / 2, cy + ch * 0.65f, line * 0.6f, {80, 80, 100, 255});
    if (ad.kind == eng::AdKind::Rewarded) {
        std::string count = ad.rewardEarned ? "Reward earned!" : "Reward in " + std::to_string(ad.secondsLeft) + " s";
        text(count, w / 2, cy + ch * 0.84f, line * 0.7f, {40, 140, 70, 255});
    }
    // The close button where the network takes presses.
    fill(ad.closeX, ad.closeY, ad.closeW, ad.closeH, {250, 250, 250, 255});
    text("X", ad.closeX + ad.closeW / 2, ad.closeY + ad.closeH / 2, ad.closeH * 0.7f, {30, 30, 30, 255});
}

}  // namespace plat
