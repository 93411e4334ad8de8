#pragma once
#include "Component.h"
#include "Math.h"
#include "Renderers.h"

namespace eng {

// An orthographic camera looking down z. The main camera turns screen points into world points.
class Camera : public ComponentOf<Camera> {
public:
    static constexpr std::string_view kTypeName = "Camera";
    Role role() const override { return Role::Camera; }
    float orthographicSize = 5.0f;  // half the visible height in world units
    float fieldOfView = 60.0f;      // kept for the game; an orthographic view ignores it
    bool isMain = false;
    View view = View::World;
    int depth = 0;  // higher draws later
    Color background{0, 0, 0, 255};
    bool clears = false;

    // Screen pixels (origin top-left, y down) of a screen `w`×`h` to world coordinates, and back.
    Vec3 screenToWorld(Vec2 screen, float w, float h) const;
    Vec2 worldToScreen(Vec3 world, float w, float h) const;
    float halfWidth(float w, float h) const { return orthographicSize * w / h; }

    void describe(FieldVisitor& v) override {
        v.field("orthographicSize", orthographicSize);
        v.field("fieldOfView", fieldOfView);
    }
};

template <>
inline constexpr Role kRoleOf<Camera> = Role::Camera;

}  // namespace eng
