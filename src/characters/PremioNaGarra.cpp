/*
 * Keeps the prize under the claw while the shared stage number says it is being carried.
 */
#include "PremioNaGarra.h"

#include "engine/GameObject.h"
#include "state/SharedVariables.h"

void PremioNaGarra::update() {
    const int stage = shared().MaquinaDePersonagens.NumeroDaTarefa;
    if (stage != 1 && stage != 2) return;
    eng::GameObject* claw = Garra.get();
    eng::GameObject* prize = Premio.get();
    if (!claw || !prize || !prize->activeSelf()) return;
    const eng::Vec3 at = claw->position();
    // World positions work whatever the parents are: a claw at y 2 with Drop 0.35 puts the prize
    // at 1.65.
    prize->setPosition({at.x, at.y - Drop, prize->position().z});
}

void PremioNaGarra::describe(eng::FieldVisitor& v) {
    v.ref("Garra", Garra);
    v.ref("Premio", Premio);
    v.field("Drop", Drop);
}
