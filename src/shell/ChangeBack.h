#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Renderers.h"

// Press feedback of a button: the pressed face shows for a tenth of a second.
class ChangeBack : public eng::Behaviour<ChangeBack> {
public:
    static constexpr std::string_view kTypeName = "ChangeBack";
    eng::Ref<eng::SpriteRenderer> BackBotao;
    std::string BotaoPress, BotaoUnpress;
    float TimePress = 0;
    bool BottomPress = false;

    void start() override;
    void update() override;
    void PressFirst();
    void describe(eng::FieldVisitor& v) override;
};
