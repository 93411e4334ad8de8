#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Renderers.h"

// A leaderboard row placed along the road by its score.
class LinhasPlovrin : public eng::Behaviour<LinhasPlovrin> {
public:
    static constexpr std::string_view kTypeName = "LinhasPlovrin";
    eng::Ref<eng::SpriteRenderer> CenaDoTescu;
    eng::ObjectRef avatar;

    void awake() override {}
    void MexeCara(int ScoreInteiro);
    void Disable();
    void describe(eng::FieldVisitor& v) override;
};
