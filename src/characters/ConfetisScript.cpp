/*
 * Moves its own object in two phases: while the y scale is below 2.5 it grows and heads for (0,
 * 1.5), then it sinks to y = -16 and destroys itself. The scale alone tells the phases apart.
 */
#include "ConfetisScript.h"

#include "engine/AudioSource.h"
#include "engine/Engine.h"
#include "state/SharedVariables.h"

void ConfetisScript::describe(eng::FieldVisitor& v) {
    v.sound("Victory", Victory);
    v.field("auxiliar", auxiliar);
}

void ConfetisScript::awake() { auxiliar = 0; }

void ConfetisScript::update() {
    eng::GameObject& self = gameObject();
    if (auxiliar == 0) {
        // Set before the sound test, so switching the sound on later does not bring a late cheer.
        auxiliar = 1;
        if (shared().HUDManager.SoundOn == 1)
            if (auto* src = self.get<eng::AudioSource>()) src->playOneShot(Victory);
    }
    const float dt = engine().deltaTime();
    if (self.localScale().y < 2.5f) {
        self.setLocalPosition(eng::moveTowards(self.localPosition(), {0, 1.5f, -1}, 30 * dt));
        self.setLocalScale(eng::moveTowards(self.localScale(), {2.5f, 2.5f, 1}, 8 * dt));
        return;
    }
    self.setLocalPosition(eng::moveTowards(self.localPosition(), {0, -16, -1}, 8 * dt));
    if (self.localPosition().y <= -16) engine().destroy(self);
}
