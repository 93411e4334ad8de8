/*
 * Scales by the smaller ratio and centres the rest: 1280x720 in 1920x1200 gives scale 1.5 and
 * 60-pixel bars above and below.
 */
#include "Letterbox.h"

#include <algorithm>

namespace plat {

Letterbox Letterbox::fit(eng::Vec2 frame, float outW, float outH) {
    Letterbox b;
    b.frame = frame;
    // The scale stays 1 here, so toFrame() still has something to divide by.
    if (frame.x <= 0 || frame.y <= 0 || outW <= 0 || outH <= 0) return b;
    b.scale = std::min(outW / frame.x, outH / frame.y);
    b.x = (outW - frame.x * b.scale) * 0.5f;
    b.y = (outH - frame.y * b.scale) * 0.5f;
    return b;
}

}  // namespace plat
