#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

// Sits on the character machine, after MaquinaDePersonagens: while the claw carries the prize up and home
// (stages 1 and 2) the prize hangs between the claw's closed halves, so the player sees it won and carried;
// from stage 3 on the machine drops it from there. It moves only the prize's x and y.
class PremioNaGarra : public eng::Behaviour<PremioNaGarra> {
public:
    static constexpr std::string_view kTypeName = "PremioNaGarra";

    eng::ObjectRef Garra;
    eng::ObjectRef Premio;
    float Drop = 0.35f;  // how far below the claw's centre the prize hangs, in world units

    void update() override;
    void describe(eng::FieldVisitor& v) override;
};
