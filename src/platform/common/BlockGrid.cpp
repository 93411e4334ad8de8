/*
 * Bins rectangles into a fixed square of cells and answers which of them may overlap a given
 * rectangle. A frame starts with reset, which must run before anything is added or looked up; add
 * then links a block into the chain of each cell it covers, and near walks the chains under its
 * rectangle. Both go through the same clamped cell mapping, so overlapping rectangles share at
 * least one cell.
 */
#include "BlockGrid.h"

#include <algorithm>

namespace plat {

void BlockGrid::reset(const eng::Rect& extent, size_t most) {
    extent_ = extent;
    const float w = extent.right - extent.left, h = extent.top - extent.bottom;
    // An extent without width or height gets scale 0, which puts finite coordinates in cell 0
    // rather than dividing by zero.
    scaleX_ = w > 0 ? kSide / w : 0;
    scaleY_ = h > 0 ? kSide / h : 0;
    std::fill(std::begin(heads_), std::end(heads_), -1);
    entries_.clear();
    entries_.reserve(most * kEntriesABlock);
    seen_.clear();
    seen_.reserve(most);
    lookup_ = 0;
}

int BlockGrid::cell(float v, float origin, float scale) const {
    // With an extent from 0 to 1280 the scale is 0.0125, so 700 gives 8.75 and lands in cell 8.
    const float at = (v - origin) * scale;
    if (!(at >= 0)) return 0;  // below the extent, or not a number
    return at >= kSide - 1 ? kSide - 1 : int(at);
}

BlockGrid::Span BlockGrid::span(const eng::Rect& r) const {
    return {cell(r.left, extent_.left, scaleX_), cell(r.bottom, extent_.bottom, scaleY_),
            cell(r.right, extent_.left, scaleX_), cell(r.top, extent_.bottom, scaleY_)};
}

void BlockGrid::add(int index, const eng::Rect& block) {
    const Span s = span(block);
    for (int y = s.y0; y <= s.y1; ++y)
        for (int x = s.x0; x <= s.x1; ++x) {
            int& head = heads_[y * kSide + x];
            entries_.push_back({index, head});
            head = int(entries_.size()) - 1;
        }
    if (size_t(index) >= seen_.size()) seen_.resize(size_t(index) + 1, 0);
}

void BlockGrid::near(const eng::Rect& r, std::vector<int>& out) {
    out.clear();
    const Span s = span(r);
    if (s.x0 == s.x1 && s.y0 == s.y1) {  // one cell's chain, newest first, holds each block once
        for (int e = heads_[s.y0 * kSide + s.x0]; e >= 0; e = entries_[size_t(e)].next)
            out.push_back(entries_[size_t(e)].block);
        // Reversing gives ascending indices only because blocks are added in ascending order.
        std::reverse(out.begin(), out.end());
        return;
    }
    // A fresh number makes all earlier marks stale without clearing seen_; 0 marks a block not yet
    // given.
    ++lookup_;
    for (int y = s.y0; y <= s.y1; ++y)
        for (int x = s.x0; x <= s.x1; ++x)
            for (int e = heads_[y * kSide + x]; e >= 0; e = entries_[size_t(e)].next) {
                const int i = entries_[size_t(e)].block;
                if (seen_[size_t(i)] == lookup_) continue;
                seen_[size_t(i)] = lookup_;
                out.push_back(i);
            }
    std::sort(out.begin(), out.end());
}

}  // namespace plat
