#pragma once
#include <string>

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "characters/CharacterDressing.h"
#include "characters/RandomEffects.h"
#include "progression/AchievementFire.h"

class HUDManager;
enum class RandomEffect : unsigned char;
namespace eng {
class Collider;
class GameObject;
}

// The figure the user steers, on the object named "PLAYER": the hop cycle from lane to lane, the walk along
// the lane, the contacts with traffic and pickups, the deaths, the continue and the hand-over to the game over.
// It wears the chosen character: looks, sounds, the objects it brings and what it does at each moment of a hop.
class PlayerScript : public eng::Behaviour<PlayerScript>, public PlayerCharacterData {
public:
    static constexpr std::string_view kTypeName = "PlayerScript";

    eng::Ref<HUDManager> TheHUDManager;
    eng::ObjectRef PlayerTransform;
    eng::Ref<eng::Animator> anim;
    eng::Vec3 destinationPosition{-4, 0, 0};  // only x is used
    bool DirectionDown = true;                // walking towards -y
    bool Switch = false;                      // a hop started and its arrival is not processed yet
    bool SwitchDone = true;                   // the hop's movement reached the destination x
    bool FirstTime = false;                   // a hop has been finished in this life, so the player walks
    float DeadAnimationTime = 0;
    float AngelUp = 0, AngelDown = 0;
    bool AngelMoveUp = true;
    bool ShowingContinuePopUp = false;
    int Passos = 0;
    int MortePub = 0;
    int ContadorDeMoedasParaAchievement = 0;
    float FlashTime = 0, BoltTime = 0, MachTime = 0;
    float TimeWasterTime = 0;
    float TimeToNextRandomObjs = 0;
    bool DirectionRight = true;
    float DirectionTime = 0.25f;

    eng::ObjectRef AchievementPopUp;
    AchievementSlots AchievementObject;
    eng::ObjectRef Continue;
    eng::ObjectRef CharSelectButton;
    eng::ObjectRef YOULOSE;

    // Sound clips by resource name.
    std::string Death, CatchFruits, CatchCoins;
    std::string SheepWalking, SecoundSound;

    // Clips that the next look change replaces.
    std::string LastUp = "SheepUp";
    std::string LastDown = "SheepDown";
    std::string LastRight = "SheepRight";
    std::string LastRoadKill = "roadkill";

    void awake() override;
    void update() override;
    void onDisable() override;
    void onTriggerEnter(eng::Collider& other) override;
    void describe(eng::FieldVisitor& v) override;

    void ChangeCharacter();
    void PersonagemRandom();
    void ChangeAnimator(const AnimSet& CharAnim);
    void DieCuzYouLose();
    void PoeAsasChar(eng::GameObject& col);

private:
    // Alive step.
    void TimedClocks();
    void HopStart();
    void HopArrival();
    void WalkingShout();
    void FireArrivalAchievements();

    // Dressing and the character hooks, at their moments of the per-frame step.
    const CharacterPowers& Powers();  // the character table's row of the character being played
    const CharacterEntry* row_ = nullptr;
    void BringRunObjects(RunExtra extra);
    void RestartCameraShake();
    void HookEveryFrame();
    void HookTapLock();
    void HookHopStart();
    void HookHopSparkle();
    void HookArrival();
    void HookWalking();
    void HookRandomEffect();
    bool DoRandomEffect(RandomEffect effect);
    void RainbowSegment();
    void NinjaPuffs();
    void FlapWings(eng::ObjectRef& left, eng::ObjectRef& right, const char* leftState, const char* rightState);
    void TurnWings(eng::ObjectRef& left, eng::ObjectRef& right, const eng::ObjectRef& leftTemplate,
                   const eng::ObjectRef& rightTemplate);
    eng::GameObject* Spawn(const eng::ObjectRef& what, eng::Vec3 offset, bool childOfPlayer = false);
    void SpawnUnder(const char* holder, const eng::ObjectRef& what, eng::Vec3 at);

    // Deaths and what follows.
    void DeathFeedback();
    void CountDeathForAds();
    void EdgeDeath();
    void VehicleDeath(eng::GameObject& vehicle);
    void DeathStatistics(eng::GameObject& vehicle);
    void GhostWindow();
    void DeadStep();
    void EarlyRestart();
    void AngelFloat();
    void OfferOrEnd();
    void Revive();
    void StoreRunResults();

    // Pickups.
    void CatchFruit(eng::GameObject& fruit);
    void CatchCoin(eng::GameObject& coin);
    void UpdateCarteira();

    void SetAnimation(int value);
    void PlaySound(const std::string& clip);
    HUDManager* Hud();
};
