#pragma once
#include <algorithm>

#include "engine/Math.h"

namespace plat {

// The least line height, in a window's own pixels, at which the game's texts read on a phone held at arm's
// length: a narrow window draws smaller texts up to it rather than shrinking them with the frame.
inline constexpr int kLegibleLinePx = 12;

// The line height a text of `framePx` output pixels is drawn at in an output with `outputPerWindowPx` of its
// pixels to a window pixel.
inline int legibleLinePx(int framePx, float outputPerWindowPx = 1) {
    return std::max(framePx, static_cast<int>(kLegibleLinePx * outputPerWindowPx + 0.5f));
}

// The least holds where the window has the shape of the layout it shows. A layout locked against the
// window's shape (landscape in a tall window) is letterboxed to a strip; raised to the least, its texts would
// run into each other, so there they keep their size in the frame.
inline bool legibleIn(eng::Vec2 frame, float outW, float outH) { return (frame.x < frame.y) == (outW < outH); }

}  // namespace plat
