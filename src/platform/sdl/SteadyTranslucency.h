#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace plat {

// Which translucent sprites keep the opacity they had in the frame before. Such a sprite is baked with its
// opacity in its pixels: SDL's software renderer blends pixels of their own alpha several times faster than
// it blends them with a texture's alpha as well. A sprite fading from frame to frame keeps one texture, its
// opacity set at each copy, so that a fade bakes nothing.
class SteadyTranslucency {
public:
    static constexpr size_t kMostFollowed = 32;  // translucent sprites followed a frame; more are taken as fading

    SteadyTranslucency();
    // Notes that `sprite` is drawn this frame at opacity `alpha`; true if it was drawn at that opacity the frame
    // before.
    bool held(const void* sprite, uint8_t alpha);
    // The frame is drawn: what it noted becomes the frame before.
    void endFrame();

private:
    std::vector<std::pair<const void*, uint8_t>> now_, before_;
};

}  // namespace plat
