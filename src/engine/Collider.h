#pragma once
#include <cmath>
#include <cstdint>

#include "Component.h"
#include "GameObject.h"
#include "Math.h"

namespace eng {

// Trigger colliders on the object's physics layer. A collider marked `detectsContacts` (the engine's stand-in
// for a rigid body) takes part in contact pairs; two passive colliders never touch each other.
class Collider : public Component {
public:
    enum class Shape : uint8_t { Circle, Box };
    // Kept as a field: the contacts ask every collider each frame.
    Shape shape() const { return shape_; }
    Role role() const override { return Role::Collider; }
    Vec2 offset{};
    bool isTrigger = true;
    bool detectsContacts = false;
    // Does the collider contain this world point?
    bool containsPoint(Vec2 p) const;
    // World-space bounds.
    Vec2 worldCenter() const;
    Vec2 worldHalfExtents() const;  // boxes: half size; circles: radius on both axes
    float worldRadius() const;
    // Where the collider is in the world, worked out once for several tests.
    struct WorldShape {
        Vec2 center;
        Vec2 half;     // half extents of the bounds
        float radius;  // circles only
        bool circle;
    };
    WorldShape worldShape() const {
        WorldShape w;
        placeShape(w);
        return w;
    }
    // The same written straight into `out`, for a pass that keeps the places of many colliders: handed back
    // through the stack, each would wait on its own copy. Most colliders on a road are unturned boxes on
    // vehicles at the top of the hierarchy: their place is worked out here, inline, as the general path would.
    void placeShape(WorldShape& out) const;
    // Layers a contact-detecting collider can touch (bit n: layer n); others are never tested against it.
    uint32_t contactLayers = 0xFFFFFFFFu;

    void describe(FieldVisitor& v) override {
        v.field("isTrigger", isTrigger);
        v.field("detectsContacts", detectsContacts);
    }

protected:
    explicit Collider(Shape s) : shape_(s) {}

private:
    friend class Engine;
    void placeTurnedOrNested(WorldShape& out) const;
    Shape shape_;
    int32_t parkedAt_ = -1;  // in the engine's parked colliders; -1: in the walk
};

template <>
inline constexpr Role kRoleOf<Collider> = Role::Collider;

class CircleCollider : public Collider {
public:
    static constexpr std::string_view kTypeName = "CircleCollider";
    explicit CircleCollider(float r = 0.5f) : Collider(Shape::Circle), radius(r) {}
    std::string_view typeName() const override { return kTypeName; }
    std::unique_ptr<Component> clone() const override { return std::make_unique<CircleCollider>(*this); }
    float radius;
};

class BoxCollider : public Collider {
public:
    static constexpr std::string_view kTypeName = "BoxCollider";
    explicit BoxCollider(Vec2 s = {1, 1}) : Collider(Shape::Box), size(s) {}
    std::string_view typeName() const override { return kTypeName; }
    std::unique_ptr<Component> clone() const override { return std::make_unique<BoxCollider>(*this); }
    Vec2 size;
};

inline void Collider::placeShape(WorldShape& out) const {
    const GameObject& o = gameObject();
    if (shape_ != Shape::Box || !o.isRoot() || o.localAngle() != 0.0f) return placeTurnedOrNested(out);
    const Vec3 s = o.localScale(), at = o.localPosition();
    const Vec2 size = static_cast<const BoxCollider*>(this)->size;
    out.center = {offset.x * s.x + at.x, offset.y * s.y + at.y};
    out.circle = false;
    out.radius = 0;
    out.half = {size.x * 0.5f * std::fabs(s.x), size.y * 0.5f * std::fabs(s.y)};
}

bool overlaps(const Collider& a, const Collider& b);
// Past the bounds, which most pairs on a road fail.
bool overlapsWithin(const Collider::WorldShape& a, const Collider::WorldShape& b);
inline bool overlaps(const Collider::WorldShape& a, const Collider::WorldShape& b) {
    if (std::fabs(a.center.x - b.center.x) >= a.half.x + b.half.x ||
        std::fabs(a.center.y - b.center.y) >= a.half.y + b.half.y)
        return false;
    return overlapsWithin(a, b);
}

}  // namespace eng
