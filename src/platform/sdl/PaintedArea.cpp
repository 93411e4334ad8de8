/*
 * Counts the painted pixels in one pass over the sprite's part of the atlas, so that under()
 * answers for a rectangle from the table without going back to the surface.
 */
#include "PaintedArea.h"

#include <algorithm>
#include <cmath>

namespace plat {

PaintedArea::PaintedArea(SDL_Surface* atlas, const SDL_Rect& part)
    : w_(part.w), h_(part.h), sums_(size_t(part.w + 1) * size_t(part.h + 1), 0) {
    int x0 = w_, y0 = h_, x1 = 0, y1 = 0;
    for (int y = 0; y < h_; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(atlas->pixels) +
                                                            size_t(part.y + y) * size_t(atlas->pitch)) +
                          part.x;
        int32_t across = 0;
        for (int x = 0; x < w_; ++x) {
            const bool painted = (row[x] >> 24) >= 128;
            across += painted;
            // The rows above up to this column, plus this row's run so far; row and column 0 of
            // the table stay zero, so the edges need no special case.
            sums_[size_t(y + 1) * size_t(w_ + 1) + size_t(x + 1)] = sum(x + 1, y) + across;
            if (painted) {
                x0 = std::min(x0, x), y0 = std::min(y0, y);
                x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
            }
        }
    }
    if (x1 > x0) bounds_ = {x0, y0, x1 - x0, y1 - y0};
}

PaintedArea::Count PaintedArea::under(float x0, float y0, float x1, float y1) const {
    // Rounded outwards: x from 1.2 to 2.5 touches pixels 1 and 2, giving 1 and 3.
    const int ix0 = std::clamp(int(std::floor(x0)), 0, w_), ix1 = std::clamp(int(std::ceil(x1)), 0, w_);
    const int iy0 = std::clamp(int(std::floor(y0)), 0, h_), iy1 = std::clamp(int(std::ceil(y1)), 0, h_);
    if (ix1 <= ix0 || iy1 <= iy0) return {};
    return {sum(ix1, iy1) - sum(ix0, iy1) - sum(ix1, iy0) + sum(ix0, iy0), (ix1 - ix0) * (iy1 - iy0)};
}

}  // namespace plat
