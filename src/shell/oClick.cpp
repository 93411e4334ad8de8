#include "oClick.h"

#include "engine/Engine.h"
#include "state/SceneNames.h"
#include "state/SharedVariables.h"

void oClick::describe(eng::FieldVisitor& v) { v.field("Handled", Handled); }

void oClick::update() {
    if (engine().input().pointerDown()) TouchBegin();
}

void oClick::TouchBegin() {
    eng::Engine& e = engine();
    eng::Vec3 world = e.screenToWorld(e.input().pointerPosition());
    eng::Vec2 point{world.x, world.y};
    // Only rotation about z exists, so the forward axis has no x or y: the cast finds what holds the point.
    eng::Vec2 forward{0, 0};
    Handled = false;
    for (int layer : kTouchLayers) {
        eng::RayHit hit = e.raycast(point, forward, 100, layer);
        if (hit) OnLayer(layer, hit.collider->gameObject());
    }
}

void oClick::OnLayer(int layer, eng::GameObject& hit) {
    if (layer == 13) TapArea(hit);
}

void oClick::TapArea(eng::GameObject&) {
    if (Handled || shared().GameEngine.Tutorial3Showing || engine().activeScene() != scene::Run ||
        shared().HUDManager.InPause)
        return;
    // A hop request; the touch stays unhandled so later layers still see it.
    shared().PlayerScript.Anda = true;
}
