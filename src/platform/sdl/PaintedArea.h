#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace plat {

// Which pixels of a sprite's image are painted, as the eye sees it: alpha of at least half. The see-through
// margin round a board or a cabinet is not. Held as a table of running sums over the sprite's atlas pixels,
// so any rectangle of the image is counted in four reads.
class PaintedArea {
public:
    // `part` of an ARGB8888 atlas; it must lie inside the surface.
    PaintedArea(SDL_Surface* atlas, const SDL_Rect& part);

    int width() const { return w_; }
    int height() const { return h_; }
    // The image's pixels that the rectangle [x0, x1) × [y0, y1) touches, in pixels of the image from its
    // top-left (clamped to the image), and how many of them are painted.
    struct Count {
        int painted = 0, touched = 0;
    };
    Count under(float x0, float y0, float x1, float y1) const;
    // The smallest rectangle of pixels holding every painted one; all zero when none is.
    SDL_Rect bounds() const { return bounds_; }

private:
    int sum(int x, int y) const { return sums_[size_t(y) * size_t(w_ + 1) + size_t(x)]; }
    int w_, h_;
    std::vector<int32_t> sums_;  // (w+1)×(h+1): painted pixels above and left of each corner
    SDL_Rect bounds_{};
};

}  // namespace plat
