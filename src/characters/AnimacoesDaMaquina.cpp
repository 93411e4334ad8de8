/*
 * Switches its own object off when the operation registered in describe is run.
 */
#include "AnimacoesDaMaquina.h"

#include "engine/GameObject.h"

void AnimacoesDaMaquina::describe(eng::FieldVisitor& v) {
    v.op("AnimacaoDaMoeda", [this] { AnimacaoDaMoeda(); });
}

void AnimacoesDaMaquina::AnimacaoDaMoeda() { gameObject().setActive(false); }
