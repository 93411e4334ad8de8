#pragma once
#include <vector>

#include "BlockGrid.h"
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
    static const Piece kWhole;
    // The pieces of an item to draw: none when it is hidden, itself whole when nothing covers it. The pieces are
    // the Occlusion's until its next find.
    struct Part {
        static constexpr int kMostPieces = 32;
        const Piece* pieces = &kWhole;
        int count = 1;
        bool hidden() const { return count == 0; }
        bool whole() const;
    };
    // One part per item of `items` (far to near, as DrawList sorts them).
    void find(const std::vector<DrawItem>& items, const eng::Resources& resources);
    // A quad as the caller places it, in units of its own whose y grows upwards (the world's): the rectangle it
    // paints and the block of it that it paints wholly opaque, overwriting what lies under it (empty when none).
    // A quad with an empty image is left whole (a text, a turned sprite, a clear), and hides only what its block
    // says.
    struct Quad {
        eng::Rect image, block;
    };
    // How far a quad is cut: by blocks of at least a quarter of its area, then by smaller ones of at least
    // `leastSmall` units (none when 0), into at most `mostPieces` pieces (a block that would make more is not cut
    // out). Items are cut as Rules{} says.
    // With `bands`, what is left above and below a block is cut across the whole piece, and only the rows beside
    // it to its sides: for a caller that pays for each row of each piece it copies.
    struct Rules {
        int mostPieces = 8;
        float leastSmall = 0;
        bool bands = false;
    };
    // One part per quad of `quads`, far to near, for a caller that knows its quads' opaque pixels exactly (the
    // window's sprites, baked at their drawn size, cut at whole pixels).
    void find(const std::vector<Quad>& quads, const Rules& rules);
    const std::vector<Part>& parts() const { return parts_; }
    // What of `area` the blocks of the last find leave showing, as at most `most` rectangles written to `out`, cut
    // in bands;
    // their count, 0 when the blocks cover all of it, -1 when more rectangles than that are left.
    int uncovered(const eng::Rect& area, eng::Rect* out, int most) const;

private:
    std::vector<Part> parts_;
    std::vector<Piece> pieces_;      // the cut parts' pieces, one after another
    std::vector<Quad> quads_;        // the items' quads, kept from frame to frame
    std::vector<eng::Rect> blocks_;  // the opaque blocks of the quads after the one being looked at
    BlockGrid grid_;                 // the same blocks by where they lie
    std::vector<int> near_;          // the blocks near the quad being looked at
};

}  // namespace plat
