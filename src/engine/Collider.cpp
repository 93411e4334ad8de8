#include "Collider.h"

#include <algorithm>
#include <cmath>

#include "GameObject.h"

namespace eng {

Vec2 Collider::worldCenter() const { return gameObject().transformPoint({offset.x, offset.y, 0}).xy(); }

float Collider::worldRadius() const {
    auto* c = dynamic_cast<const CircleCollider*>(this);
    if (!c) return 0;
    Vec3 s = gameObject().lossyScale();
    return c->radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

Vec2 Collider::worldHalfExtents() const {
    if (auto* b = dynamic_cast<const BoxCollider*>(this)) {
        Vec3 s = gameObject().lossyScale();
        Vec2 h{b->size.x * 0.5f * std::fabs(s.x), b->size.y * 0.5f * std::fabs(s.y)};
        // Boxes turned by a quarter swap their sides; other angles take the bounding box.
        float a = gameObject().angle() * kDegToRad;
        float c = std::fabs(std::cos(a)), sn = std::fabs(std::sin(a));
        return {h.x * c + h.y * sn, h.x * sn + h.y * c};
    }
    float r = worldRadius();
    return {r, r};
}

bool Collider::containsPoint(Vec2 p) const {
    Vec2 c = worldCenter();
    if (shape() == Shape::Circle) {
        float r = worldRadius();
        Vec2 d = p - c;
        return d.x * d.x + d.y * d.y <= r * r;
    }
    Vec2 h = worldHalfExtents();
    return std::fabs(p.x - c.x) <= h.x && std::fabs(p.y - c.y) <= h.y;
}

bool overlaps(const Collider& a, const Collider& b) {
    Vec2 ca = a.worldCenter(), cb = b.worldCenter();
    bool circleA = a.shape() == Collider::Shape::Circle, circleB = b.shape() == Collider::Shape::Circle;
    if (circleA && circleB) {
        float r = a.worldRadius() + b.worldRadius();
        Vec2 d = ca - cb;
        return d.x * d.x + d.y * d.y < r * r;
    }
    if (!circleA && !circleB) {
        Vec2 ha = a.worldHalfExtents(), hb = b.worldHalfExtents();
        return std::fabs(ca.x - cb.x) < ha.x + hb.x && std::fabs(ca.y - cb.y) < ha.y + hb.y;
    }
    const Collider& circle = circleA ? a : b;
    const Collider& box = circleA ? b : a;
    Vec2 cc = circle.worldCenter(), bc = box.worldCenter(), h = box.worldHalfExtents();
    float nx = std::clamp(cc.x, bc.x - h.x, bc.x + h.x);
    float ny = std::clamp(cc.y, bc.y - h.y, bc.y + h.y);
    float dx = cc.x - nx, dy = cc.y - ny, r = circle.worldRadius();
    return dx * dx + dy * dy < r * r;
}

}  // namespace eng
