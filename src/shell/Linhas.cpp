/*
 * Clears a leaderboard row in place: the three texts are emptied and the picture's renderer is
 * switched off, while the objects themselves stay.
 */
#include "Linhas.h"

#include "engine/GameObject.h"

void Linhas::describe(eng::FieldVisitor& v) {
    v.ref("rank", rank);
    v.ref("score", score);
    v.ref("playerName", playerName);
    v.ref("avatar", avatar);
    v.op("Disable", [this] { Disable(); });
}

void Linhas::Disable() {
    for (auto* t : {rank.get(), score.get(), playerName.get()})
        if (t) t->text.clear();
    if (auto* a = avatar.get())
        if (auto* sr = a->get<eng::SpriteRenderer>()) sr->setEnabled(false);
}
