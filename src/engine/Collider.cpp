/*
 * Works out where colliders lie in the world and tests them against points and each other. Each
 * test reduces a collider to a centre, half extents and, for circles, a radius. The header places
 * unturned root boxes and rejects pairs whose bounds are apart; the remaining cases come here.
 */
#include "Collider.h"

#include <algorithm>
#include <cmath>

#include "GameObject.h"

namespace eng {

Vec2 Collider::worldCenter() const { return gameObject().transformPoint({offset.x, offset.y, 0}).xy(); }

// Circles, turned boxes and colliders under a parent.
void Collider::placeTurnedOrNested(WorldShape& w) const {
    const GameObject& o = gameObject();
    Vec3 s;
    float a;
    if (o.isRoot()) {
        // At the top of the hierarchy the transform is the object's own, worked out as transformPoint would,
        // without its walk.
        s = o.localScale();
        a = o.localAngle();
        const Vec3 at = o.localPosition();
        w.center = a == 0.0f ? Vec2{offset.x * s.x + at.x, offset.y * s.y + at.y}
                             : o.transformPoint({offset.x, offset.y, 0}).xy();
    } else {
        w.center = o.transformPoint({offset.x, offset.y, 0}).xy();
        s = o.lossyScale();
        a = o.angle();
    }
    w.circle = shape() == Shape::Circle;
    if (w.circle) {
        // The larger scale wins, so a circle stays a circle: radius 0.5 under scale (2, -3)
        // becomes 1.5.
        w.radius = static_cast<const CircleCollider*>(this)->radius * std::max(std::fabs(s.x), std::fabs(s.y));
        w.half = {w.radius, w.radius};
        return;
    }
    w.radius = 0;
    const Vec2 size = static_cast<const BoxCollider*>(this)->size;
    Vec2 h{size.x * 0.5f * std::fabs(s.x), size.y * 0.5f * std::fabs(s.y)};
    if (a != 0.0f) {
        // Turned boxes take the bounds of the turned box.
        a *= kDegToRad;
        float c = std::fabs(std::cos(a)), sn = std::fabs(std::sin(a));
        // Half extents of 2 by 1 turned by 90 degrees become 1 by 2; at 45 degrees both are about
        // 2.12.
        h = {h.x * c + h.y * sn, h.x * sn + h.y * c};
    }
    w.half = h;
}

float Collider::worldRadius() const { return shape() == Shape::Circle ? worldShape().radius : 0.0f; }

Vec2 Collider::worldHalfExtents() const { return worldShape().half; }

// Points on the edge count as inside. A turned box is tested by its bounds, so points just off its
// corners count too.
bool Collider::containsPoint(Vec2 p) const {
    WorldShape w = worldShape();
    if (w.circle) {
        Vec2 d = p - w.center;
        return d.x * d.x + d.y * d.y <= w.radius * w.radius;
    }
    return std::fabs(p.x - w.center.x) <= w.half.x && std::fabs(p.y - w.center.y) <= w.half.y;
}

bool overlaps(const Collider& a, const Collider& b) { return overlaps(a.worldShape(), b.worldShape()); }

bool overlapsWithin(const Collider::WorldShape& a, const Collider::WorldShape& b) {
    if (a.circle && b.circle) {
        float r = a.radius + b.radius;
        Vec2 d = a.center - b.center;
        return d.x * d.x + d.y * d.y < r * r;
    }
    // Both are boxes whose bounds the caller has already found to overlap, so nothing is left to
    // test.
    if (!a.circle && !b.circle) return true;
    const Collider::WorldShape& circle = a.circle ? a : b;
    const Collider::WorldShape& box = a.circle ? b : a;
    // The box's nearest point to the circle's centre, which is the centre itself when inside. A
    // circle at (3, 0) of radius 1.5 and a box at the origin with half extents 2 give (2, 0): 1 <
    // 2.25, so they overlap. Merely touching does not count.
    float nx = std::clamp(circle.center.x, box.center.x - box.half.x, box.center.x + box.half.x);
    float ny = std::clamp(circle.center.y, box.center.y - box.half.y, box.center.y + box.half.y);
    float dx = circle.center.x - nx, dy = circle.center.y - ny;
    return dx * dx + dy * dy < circle.radius * circle.radius;
}

}  // namespace eng
