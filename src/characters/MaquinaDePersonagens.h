#pragma once
#include <array>
#include <string>

#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/Services.h"
#include "engine/Ref.h"
#include "engine/Renderers.h"
#include "progression/AchievementFire.h"

// The character machine of the game-over screen: a coin buys one grab of the claw, and the prize is one of
// the 49 characters that can be won. The touch dispatcher turns taps on the machine's parts into the
// operations below; the animation runs in the per-frame step as numbered stages (NumeroDaTarefa).
class MaquinaDePersonagens : public eng::Behaviour<MaquinaDePersonagens> {
public:
    static constexpr std::string_view kTypeName = "MaquinaDePersonagens";

    // Parts of the machine, set up with the scene.
    eng::ObjectRef Braco;  // the arm; moves along its local x
    eng::ObjectRef Garra;  // the claw; moves along its local y
    eng::ObjectRef GarraDireita, GarraEsquerda;
    eng::ObjectRef Joystick;
    eng::Ref<eng::SpriteRenderer> BotaoPress;
    eng::ObjectRef Moeda;  // the coin, with the states "InsertCoin" and "Moeda Roda"
    eng::ObjectRef RodaDentadaHorizontal, RodaDentadaVertical;
    eng::ObjectRef Premio;
    eng::ObjectRef SairBotao, BotaoPlay, BotaoMaquina;
    eng::ObjectRef Confetis;
    eng::ObjectRef Fundo;
    eng::Ref<eng::SpriteRenderer> BackGround;
    eng::ObjectRef Sol, Nuvem;
    eng::Ref<eng::TextMesh> NomeDaChar, NomeDaChar1, NomeDaChar2, NomeDaChar3, NomeDaChar4;
    eng::Ref<eng::TextMesh> GodOrBad, GodOrBad1, GodOrBad2, GodOrBad3, GodOrBad4;
    eng::ObjectRef PlayNormal;
    eng::Ref<eng::BoxCollider> CaixaDaMaquina;
    eng::ObjectRef AchievementPopUp;
    AchievementSlots AchievementObject;

    // Sprites and the silent clip, by resource name.
    std::string Laranja = "Laranja";
    std::string Cizento = "Cizento";
    std::string BotaoVermelho = "BotaoVermelho";
    std::string BotaoAzul = "BotaoAzul";
    std::string Silence = "Silence";

    bool VerificaRepetido = false;
    std::string CharName;
    std::string AuxSound;
    float BracoXStart = 0, BracoXBegin = 0, BracoXEnd = 0;
    float GarraYStart = 0, GarraYEnd = 0;
    float PremioYCai = 0;
    int Direcao = 0;
    bool BotaoAtivado = false;
    bool MetiMoeda = false;
    float XJoystick = 0;
    float TempoDeEscolhaGarra = 0;

    void awake() override;
    void update() override;
    void describe(eng::FieldVisitor& v) override;

    void MeterMoeda();
    void PosicaoJoyStick(int Lado);
    void CarregarNoBotao();
    void RandomChar();

    // The coin put in stays on record (keys::MoedaNaMaquina) until its draw is written: a game killed or
    // closed in between gives the coin back on the next launch, if the wallet had paid it. True when it did.
    static bool ReturnUnplayedCoin(eng::Store& store);
    void ContaChars();
    void ResetMaquina();
    void SetPlayNormal();
    void DisablePlayNormal();

private:
    void Steering(float dt);
    void CoinStages(float dt);
    void RunStage(float dt);
    void ClawDown(float dt);
    void ClawUp(float dt);
    void ArmHome(float dt);
    void PrizeDrops(float dt);
    void PrizeShown(float dt);
    void BackdropGrows(float dt);
    void ConfettiUp(float dt);
    void ConfettiDown(float dt);
    void Reveal();
    void EndOfRound();
    void SetClawHalves(float angle);
    std::array<eng::TextMesh*, 5> NameTexts() const;
    std::array<eng::TextMesh*, 5> MessageTexts() const;
};
