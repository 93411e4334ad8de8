#pragma once
#include <array>
#include <vector>

#include "DrawList.h"
#include "engine/Resources.h"

namespace plat {

// What of a view's sprites the frame need not draw, because wholly opaque art drawn after them hides it: a
// sprite wholly under such blocks is hidden, and one partly under them is cut to the few rectangles around
// them, so the picture is the same with fewer pixels filled (the road's tiles overlap by more than half).
// Only unturned sprites count, and a block hides only what lies a texel and a half inside its edge, where
// filtering reads nothing but its opaque pixels; blocks under a quarter of a sprite's area leave it whole (a
// vehicle would cut a road tile into many pieces for little).
class Occlusion {
public:
    // A rectangle of an item to draw, as fractions of its drawn rectangle from its top-left on screen (y down).
    struct Piece {
        float left = 0, top = 0, right = 1, bottom = 1;
    };
    // The pieces of an item to draw: none when it is hidden, itself whole when nothing covers it.
    struct Part {
        static constexpr int kMostPieces = 8;
        std::array<Piece, kMostPieces> pieces{};
        int count = 1;
        bool hidden() const { return count == 0; }
        bool whole() const;
    };
    // One part per item of `items` (far to near, as DrawList sorts them).
    void find(const std::vector<DrawItem>& items, const eng::Resources& resources);
    const std::vector<Part>& parts() const { return parts_; }

private:
    std::vector<Part> parts_;
    std::vector<eng::Rect> blocks_;  // the opaque blocks of the items after the one being looked at, in world units
};

}  // namespace plat
