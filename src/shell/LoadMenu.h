#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Renderers.h"

// Blanks the loading indicator once a scene has arrived: every frame its animation, its picture and its text
// are switched off.
class LoadMenu : public eng::Behaviour<LoadMenu> {
public:
    static constexpr std::string_view kTypeName = "LoadMenu";
    eng::ObjectRef LoadAnim;
    eng::Ref<eng::TextMesh> Texto;

    void update() override;
    void describe(eng::FieldVisitor& v) override {
        v.ref("LoadAnim", LoadAnim);
        v.ref("Texto", Texto);
    }
};
