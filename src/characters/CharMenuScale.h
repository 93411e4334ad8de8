#pragma once
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Renderers.h"

class PlayerScript;

// One item of the character carousel, on an object named after its character: it grows at the centre of the
// screen, shows the character's name there, and looks alive when owned or like a dark, still silhouette with
// "Lock" when not.
class CharMenuScale : public eng::Behaviour<CharMenuScale> {
public:
    static constexpr std::string_view kTypeName = "CharMenuScale";

    bool ImScaledUp = false;
    bool ImScaledDown = true;
    eng::Ref<PlayerScript> ThePlayerScript;
    std::string Personagem;
    std::string Nome;
    std::string Play = "Play";
    // The centre's play button and lock labels, shared by every item; the button's parent holds them all.
    eng::Ref<eng::SpriteRenderer> PlayButton;
    eng::Ref<eng::TextMesh> LockLabel, LockLabel1, LockLabel2, LockLabel3, LockLabel4;
    std::string CurrentLockLabel;
    // Under a locked item, where its play button would be: where the character comes from.
    eng::Ref<eng::TextMesh> LockHint, LockHint1;
    eng::Ref<eng::TextMesh> CharName, CharName1;
    std::string SomDeMovimento;

    void awake() override;
    void update() override;
    void describe(eng::FieldVisitor& v) override;

    void ChangeCharacter();
    // Clips for the states "SheepUp", "SheepDown", "SheepRight" and "roadkill", in that order.
    void ChangeAnimator(const std::array<std::string, 4>& CharAnim);

private:
    bool Owned() const;
    bool HasWings() const;
    float GrowFactor() const;
    void EnterCentre();
    void LeaveCentre();
    // Colours the item, and the wings of those that have them, and starts or stops their animations.
    void Look(eng::Color colour, bool animated);
    void SetLockLabels(const std::string& text);
    // The pause board brings its own play button; the carousel's would be a second one.
    void PlayButtonFollowsPause();
};
