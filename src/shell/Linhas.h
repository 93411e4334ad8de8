#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Renderers.h"

// One row of the leaderboard: rank, score, name and the player's picture.
class Linhas : public eng::Behaviour<Linhas> {
public:
    static constexpr std::string_view kTypeName = "Linhas";
    eng::Ref<eng::TextMesh> rank, score, playerName;
    eng::ObjectRef avatar;

    // The picture's renderer gets its own copy of its look, so rows can tint it apart; every renderer here
    // already owns its colour, so there is nothing to copy.
    void awake() override {}
    void Disable();
    void describe(eng::FieldVisitor& v) override;
};
