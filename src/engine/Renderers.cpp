/*
 * Works out the clip rectangle of an object by walking from it to its root and intersecting the
 * enabled masks on the way.
 */
#include "Renderers.h"

#include <algorithm>
#include <cmath>

#include "GameObject.h"

namespace eng {

// Rectangles that don't meet give right below left or top below bottom, which empty() reports.
Rect Rect::intersect(const Rect& o) const {
    return {std::max(left, o.left), std::max(bottom, o.bottom), std::min(right, o.right), std::min(top, o.top)};
}

bool maskedArea(const GameObject& obj, Rect* out) {
    bool masked = false;
    Rect area;
    for (const GameObject* o = &obj; o; o = o->parent()) {
        const RectMask* mask = o->get<RectMask>();
        if (!mask || !mask->enabled()) continue;
        const Vec3 at = o->position();
        const Vec3 scale = o->lossyScale();
        const float cx = at.x + mask->offset.x * scale.x, cy = at.y + mask->offset.y * scale.y;
        // A mirrored, negative scale would otherwise swap the edges.
        const float hw = std::fabs(mask->size.x * scale.x) / 2, hh = std::fabs(mask->size.y * scale.y) / 2;
        const Rect r{cx - hw, cy - hh, cx + hw, cy + hh};
        area = masked ? area.intersect(r) : r;
        masked = true;
    }
    if (masked && out) *out = area;
    return masked;
}

}  // namespace eng
