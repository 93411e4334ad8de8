#pragma once
#include "engine/Math.h"

namespace plat {

// Where the design frame sits inside an output of another shape: as large as fits, centred, with black bars
// on the two sides that are left over.
struct Letterbox {
    float x = 0, y = 0;  // top-left of the frame in output pixels
    float scale = 1;     // output pixels per design-frame pixel
    eng::Vec2 frame{1280, 720};

    static Letterbox fit(eng::Vec2 frame, float outW, float outH);
    float width() const { return frame.x * scale; }
    float height() const { return frame.y * scale; }
    // Output pixels to design-frame pixels (points in the bars land outside the frame) and back.
    eng::Vec2 toFrame(eng::Vec2 out) const { return {(out.x - x) / scale, (out.y - y) / scale}; }
    eng::Vec2 toOutput(eng::Vec2 f) const { return {x + f.x * scale, y + f.y * scale}; }
};

}  // namespace plat
