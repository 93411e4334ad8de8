#pragma once
#include <cstdint>
#include <vector>

#include "engine/Renderers.h"

namespace plat {

// The opaque blocks of a frame binned on a coarse grid over the frame's extent, so that a sprite looks only at
// the blocks near it rather than at every block drawn after it. Blocks keep the order they were added in: a
// lookup gives the indices that may overlap a rectangle, ascending.
class BlockGrid {
public:
    // Empties the grid for a frame whose rectangles lie mostly in `extent` (anything outside falls in the edge
    // cells), with room for `most` blocks, so that adding that many allocates nothing.
    void reset(const eng::Rect& extent, size_t most);
    void add(int index, const eng::Rect& block);
    // The indices of the blocks added so far whose cells `r` touches, ascending and each once, into `out`.
    void near(const eng::Rect& r, std::vector<int>& out);

private:
    static constexpr int kSide = 16;
    static constexpr size_t kEntriesABlock = 8;  // cells a block lies in, on average, that room is kept for
    struct Span {
        int x0, y0, x1, y1;
    };
    Span span(const eng::Rect& r) const;
    int cell(float v, float origin, float scale) const;

    // Each cell's blocks are a chain through `entries_`, newest first.
    struct Entry {
        int block, next;
    };
    eng::Rect extent_;
    float scaleX_ = 0, scaleY_ = 0;
    int heads_[kSide * kSide];
    std::vector<Entry> entries_;
    std::vector<uint32_t> seen_;  // the lookup that last gave each block
    uint32_t lookup_ = 0;
};

}  // namespace plat
