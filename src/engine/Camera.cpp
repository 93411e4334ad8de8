/*
 * Converts between screen pixels and world points through coordinates running from -1 to 1 across
 * the view.
 */
#include "Camera.h"

#include "GameObject.h"

namespace eng {

Vec3 Camera::screenToWorld(Vec2 screen, float w, float h) const {
    Vec3 c = gameObject().position();
    float hh = orthographicSize, hw = halfWidth(w, h);
    float nx = screen.x / w * 2.0f - 1.0f;
    // Screen y runs down and world y up: at height 600, pixel 0 gives 1 and pixel 600 gives -1.
    float ny = 1.0f - screen.y / h * 2.0f;
    return {c.x + nx * hw, c.y + ny * hh, 0.0f};
}

Vec2 Camera::worldToScreen(Vec3 world, float w, float h) const {
    Vec3 c = gameObject().position();
    float hh = orthographicSize, hw = halfWidth(w, h);
    float nx = (world.x - c.x) / hw, ny = (world.y - c.y) / hh;
    return {(nx + 1.0f) * 0.5f * w, (1.0f - ny) * 0.5f * h};
}

}  // namespace eng
