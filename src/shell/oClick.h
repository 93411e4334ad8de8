#pragma once
#include <array>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "progression/AchievementFire.h"
#include "state/Layers.h"

namespace eng {
class GameObject;
}
class HUDManager;
class DailyQuests;
class MaquinaDePersonagens;

// The touch dispatcher: turns the beginning of a touch into the named objects under the finger, layer by
// layer in a fixed order, so that one touch performs at most one action. It also answers the Back key and
// steers the character machine's joystick while a finger holds it or an arrow key is held.
class oClick : public eng::Behaviour<oClick> {
public:
    static constexpr std::string_view kTypeName = "oClick";

    // The touch layers in the order a touch is tried on them (state/Layers.h).
    static constexpr const auto& kTouchLayers = ::kTouchLayers;

    eng::Ref<HUDManager> TheGameHUDManager;
    eng::ObjectRef MaquinaCompletaDasPersonagens;
    eng::Ref<DailyQuests> TheDailyQuests;
    eng::ObjectRef LoadingScreen;  // template
    eng::ObjectRef PlayFirstTheMultiplayerPopUp;
    eng::ObjectRef FirstMaquinaTutorial, SecondMaquinaTutorial;    // templates
    eng::ObjectRef FirstMaquinaTutorial1, SecondMaquinaTutorial1;  // their instances on screen
    eng::ObjectRef rewardAuxObject;                                // the continue-video button touched last
    int NumeroDeRodasPublicidade = 1;
    eng::ObjectRef ExplosaoMoedaPubDireita, ExplosaoMoedaPubEsquerda;  // templates
    bool JoyStickPress = false;
    float DistanciaXInicio = 0;
    int KeySteering = 0;  // the way the arrow keys steer the machine now: -1, 0 or 1
    eng::ObjectRef AchievementPopUp;
    AchievementSlots AchievementObject;
    eng::ObjectRef ShareNotice;   // template: says what "Share" did; its texts are its own and its children's
    eng::ObjectRef ShareNotice1;  // the notice on screen, if any

    bool Handled = false;  // lives for one touch-begin frame

    void start() override;
    void update() override;
    void describe(eng::FieldVisitor& v) override;

    // Reward of the continue video: the run may go on.
    void RewardVideoGame();
    // Reward of the bonus video, and its own delayed call for the later coin bursts.
    void PublicidadeCarregada();

    // Instantiates the loading screen, then asks for the scene.
    void LoadWithLoadingScreen(std::string_view sceneName);

private:
    void BackKey();
    bool BackClosesTop();  // true when Back was about what lies over the screen
    void PauseOnComeBack();
    void TouchBegin();
    void ReplayTouch();  // the one touch a replay takes: its Share
    void Joystick();
    void ArrowKeys(MaquinaDePersonagens& machine);
    void TouchEnd();
    float TouchWorldX() const;

    void MenuButtons(eng::GameObject& hit);
    void ConnectionNotice(eng::GameObject& hit);
    void PopUp(eng::GameObject& hit);
    void MachineParts(eng::GameObject& hit);
    void DailyBonus(eng::GameObject& hit);
    void Carousel(eng::GameObject& hit);
    void TapArea(eng::GameObject& hit);
    void Links(eng::GameObject& hit);
    void PlayArea(eng::GameObject& hit);

    // Menu-button actions.
    void Pause(eng::GameObject& hit);
    void Leaderboard(eng::GameObject& hit);
    void Achievements(eng::GameObject& hit);
    void TutorialPopUp(eng::GameObject& hit);
    void Share(eng::GameObject& hit);
    void Creditos(eng::GameObject& hit);
    void Home(eng::GameObject& hit);
    void Option(eng::GameObject& hit);
    void Play(eng::GameObject& hit);
    void MultiPlay(eng::GameObject& hit);
    void Multiplayer(eng::GameObject& hit);  // the multiplayer screen's buttons and rows
    void Publicidade(eng::GameObject& hit);
    void Maquina(eng::GameObject& hit);
    void ColisionBox(eng::GameObject& hit);
    void AutoLock(eng::GameObject& hit);
    void Notification(eng::GameObject& hit);
    void Name(eng::GameObject& hit);  // the player's name: start typing it, or keep it

    void Press(eng::GameObject& hit);
    void ConsumeForCarousel();
    bool Paused() const;
    bool MachineActive() const;
    void CloseMachine();
    void DestroyIfThere(eng::ObjectRef& o);
};
