#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Renderers.h"

// One row of the trophies table, its display parts: the medal, the back plate, the coin and the two texts
// that both show the progress.
class ClassAchievment : public eng::Behaviour<ClassAchievment> {
public:
    static constexpr std::string_view kTypeName = "ClassAchievment";

    eng::Ref<eng::SpriteRenderer> Logo;
    eng::Ref<eng::SpriteRenderer> Fundo;
    eng::Ref<eng::SpriteRenderer> Moeda;
    eng::Ref<eng::TextMesh> Progresso;
    eng::Ref<eng::TextMesh> Progresso1;

    void describe(eng::FieldVisitor& v) override {
        v.ref("Logo", Logo);
        v.ref("Fundo", Fundo);
        v.ref("Moeda", Moeda);
        v.ref("Progresso", Progresso);
        v.ref("Progresso1", Progresso1);
    }
};
