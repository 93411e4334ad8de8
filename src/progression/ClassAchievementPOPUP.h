#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Renderers.h"

// The pop-up's display parts: the medal and the two copies of the title and of the coins paid.
class ClassAchievementPOPUP : public eng::Behaviour<ClassAchievementPOPUP> {
public:
    static constexpr std::string_view kTypeName = "ClassAchievementPOPUP";

    eng::Ref<eng::SpriteRenderer> LogoTitulo;
    eng::Ref<eng::TextMesh> TituloTexto;
    eng::Ref<eng::TextMesh> TituloTexto1;
    eng::Ref<eng::TextMesh> ValorMoeda;
    eng::Ref<eng::TextMesh> ValorMoeda1;

    void describe(eng::FieldVisitor& v) override {
        v.ref("LogoTitulo", LogoTitulo);
        v.ref("TituloTexto", TituloTexto);
        v.ref("TituloTexto1", TituloTexto1);
        v.ref("ValorMoeda", ValorMoeda);
        v.ref("ValorMoeda1", ValorMoeda1);
    }
};
