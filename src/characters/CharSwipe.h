#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Renderers.h"
#include "progression/AchievementFire.h"

// The strip of the character carousel: drags and taps move it sideways, it remembers where the last played
// character stands, and it shows how many characters are owned.
class CharSwipe : public eng::Behaviour<CharSwipe> {
public:
    static constexpr std::string_view kTypeName = "CharSwipe";

    // The strip's x with the first item ("Random") and the last ("GoldSheep") at the centre.
    static constexpr float kFirstX = 0;
    static constexpr float kLastX = -104;
    static constexpr float kItemSpacing = 2;

    bool Press = false;
    float DistanciaXInicio = 0;
    float DistanciaXFim = 0;
    float DragSide = 0;
    float DragSpeed = 0;
    std::string LastGameCharacter;
    bool Change = false;
    eng::Ref<eng::TextMesh> NumeroDeChar, NumeroDeChar1;
    eng::ObjectRef AchievementPopUp;
    AchievementSlots AchievementObject;

    void awake() override;
    void update() override;
    void onDisable() override;
    void describe(eng::FieldVisitor& v) override;

    void ContaChars();

private:
    bool WasPaused = false;
    float FingerX() const;
    void PressStep();
    void DragStep();
    void ReleaseStep();
    // The arrow keys and the mouse wheel step one item, as a tap does, and land on an item.
    void KeyStep();
    void Movement();
};
