/*
 * Moves a row by its score and switches its renderers; MexeCara turns on only CenaDoTescu, while
 * Disable turns off the avatar's too.
 */
#include "LinhasPlovrin.h"

#include "engine/GameObject.h"

void LinhasPlovrin::describe(eng::FieldVisitor& v) {
    v.ref("CenaDoTescu", CenaDoTescu);
    v.ref("avatar", avatar);
    v.op("Disable", [this] { Disable(); });
}

void LinhasPlovrin::MexeCara(int ScoreInteiro) {
    if (auto* sr = CenaDoTescu.get()) sr->setEnabled(true);
    // A score of 3 gives x = 5.1 - 6.9 = -1.8.
    gameObject().setLocalPosition({ScoreInteiro * 1.7f - 6.9f, 4.4f, -15});
}

void LinhasPlovrin::Disable() {
    if (auto* sr = CenaDoTescu.get()) sr->setEnabled(false);
    if (auto* a = avatar.get())
        if (auto* r = a->get<eng::SpriteRenderer>()) r->setEnabled(false);
}
