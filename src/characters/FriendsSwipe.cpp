/*
 * Scrolls the object it sits on vertically with the first touch. In each frame that isn't paused,
 * Touches turns the finger's travel into a signed step (DragSide) and a speed (DragSpeed), and
 * Movement then applies both to the local position. Press tells the two whether the finger still
 * holds the list.
 */
#include "FriendsSwipe.h"

#include "SwipeFeel.h"

#include <cmath>

#include "engine/Engine.h"
#include "state/SharedVariables.h"

using namespace swipe;

void FriendsSwipe::describe(eng::FieldVisitor& v) {
    v.field("SwipeLimit", SwipeLimit);
    v.field("Press", Press);
    v.field("DistanciaYInicio", DistanciaYInicio);
    v.field("DistanciaYFim", DistanciaYFim);
    v.field("DragSide", DragSide);
    v.field("DragSpeed", DragSpeed);
}

void FriendsSwipe::awake() { SwipeLimit = 0; }

void FriendsSwipe::update() {
    if (shared().HUDManager.InPause) return;
    Touches();
    Movement();
}

void FriendsSwipe::Touches() {
    eng::Engine& e = engine();
    const auto& touches = e.input().touches();
    if (touches.empty()) return;
    const eng::Touch& t = touches.front();
    const eng::Vec3 finger = e.screenToWorld(t.position);
    switch (t.phase) {
        case eng::TouchPhase::Began:
            if (e.raycast({finger.x, finger.y}, {0, 0}, kRayLength, kDragLayer)) {
                Press = true;
                DistanciaYInicio = finger.y;
            }
            break;
        case eng::TouchPhase::Moved:
            if (!Press) break;
            if (const float d = finger.y - DistanciaYInicio; std::fabs(d) > kDeadZone) {
                DistanciaYFim = finger.y;
                DragSide = std::copysign(kDragStep, d);
                DragSpeed = std::fabs(d) * kDragSpeedFactor;
                // The start moves up to the finger only when a step is counted, so a slow drag
                // adds up until it leaves the dead zone.
                DistanciaYInicio = finger.y;
            } else {
                DragSide = 0;
                DragSpeed = 0;
            }
            break;
        case eng::TouchPhase::Ended:
            Press = false;
            DistanciaYInicio = 0;
            DistanciaYFim = 0;
            break;
        case eng::TouchPhase::Stationary: break;
    }
}

void FriendsSwipe::Movement() {
    eng::GameObject& list = gameObject();
    const eng::Vec3 at = list.localPosition();
    // With SwipeLimit at 0 only y = 0 gets past this test, and the clamps below bring the step
    // back to 0.
    if (at.y < 0 || at.y > SwipeLimit) return;
    eng::Vec3 to = eng::moveTowards(at, {at.x, at.y + DragSide, 0}, DragSpeed);
    // Lifting the finger leaves DragSide and DragSpeed as they were, so the list coasts on, its
    // speed scaled by kGlide once per frame.
    if (!Press) DragSpeed *= kGlide;
    if (to.y > SwipeLimit) to.y = SwipeLimit;
    if (to.y < 0) to.y = 0;
    list.setLocalPosition(to);
}
