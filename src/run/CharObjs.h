#pragma once
#include <string>
#include <string_view>

#include "engine/Component.h"

// The effect objects characters bring into a run: their animations call these operations at chosen frames,
// and a fire among them blows up the first vehicle it touches.
class CharObjs : public eng::Behaviour<CharObjs> {
public:
    static constexpr std::string_view kTypeName = "CharObjs";

    bool DontDoItAgain = false;
    std::string NumbersSound, GoSound, Kame;

    void awake() override;
    void onTriggerEnter(eng::Collider& other) override;
    void describe(eng::FieldVisitor& v) override;

    void NEXTRAINBOW();
    void DESTROY();
    void DESTROYandSTARTGAME();
    void SomNumbers();
    void SomGo();
    void SomKame();

private:
    void Play(const std::string& clip);
};
