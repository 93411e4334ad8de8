#pragma once
#include "engine/Component.h"

// Sits on the machine's coin: the end of the coin's insert animation calls AnimacaoDaMoeda, which puts the
// coin away once it has dropped into the slot.
class AnimacoesDaMaquina : public eng::Behaviour<AnimacoesDaMaquina> {
public:
    static constexpr std::string_view kTypeName = "AnimacoesDaMaquina";

    void describe(eng::FieldVisitor& v) override;
    void AnimacaoDaMoeda();
};
