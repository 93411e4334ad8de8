/*
 * Switches the indicator's components off again on each update, so one re-enabled elsewhere does
 * not stay on.
 */
#include "LoadMenu.h"

#include "engine/Animation.h"
#include "engine/GameObject.h"

void LoadMenu::update() {
    if (auto* anim = LoadAnim.get()) {
        if (auto* a = anim->get<eng::Animator>()) a->setEnabled(false);
        if (auto* sr = anim->get<eng::SpriteRenderer>()) sr->setEnabled(false);
    }
    if (auto* t = Texto.get()) t->text.clear();
}
