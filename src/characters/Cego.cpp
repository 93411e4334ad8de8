/*
 * Drives the alpha of both shadows from one countdown. Each frame of contact with something on the
 * vehicle layer sets 250 and rewinds DogTime, and update sets 200 once the countdown has run out.
 */
#include "Cego.h"

#include "engine/Collider.h"
#include "engine/Engine.h"
#include "state/Layers.h"

namespace {
constexpr float kFade = 0.1f;
}  // namespace

void Cego::describe(eng::FieldVisitor& v) {
    v.ref("TheShadow", TheShadow);
    v.ref("TheShadow2", TheShadow2);
    v.field("DogTime", DogTime);
}

void Cego::awake() { DogTime = kFade; }

void Cego::SetAlpha(unsigned char alpha) {
    for (auto* shadow : {TheShadow.get(), TheShadow2.get()})
        if (shadow) shadow->color = {255, 255, 255, alpha};
}

void Cego::update() {
    DogTime -= engine().deltaTime();
    // The countdown does not stop at zero, so 200 is written again each frame until a contact
    // rewinds it.
    if (DogTime <= 0) SetAlpha(200);
}

// The first frame of a contact counts as staying in it too.
void Cego::onTriggerEnter(eng::Collider& other) { onTriggerStay(other); }

void Cego::onTriggerStay(eng::Collider& other) {
    if (other.gameObject().layer() != kVehicleLayer) return;
    SetAlpha(250);
    DogTime = kFade;
}
