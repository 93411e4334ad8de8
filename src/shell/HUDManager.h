#pragma once
#include <string>

#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Renderers.h"
#include "progression/AchievementFire.h"

// The screen manager of every scene, on the object named "HUDManager". This part holds the run's HUD: the
// score texts, the distance milestones, the run music around a death and a continue, and the game-over texts.
// Its object carries the scene's music source.
class HUDManager : public eng::Behaviour<HUDManager> {
public:
    static constexpr std::string_view kTypeName = "HUDManager";

    // Run score and game-over lines; each pair always shows the same text.
    eng::Ref<eng::TextMesh> PontosA, PontosP1;
    eng::Ref<eng::TextMesh> Ponto, Ponto1;
    eng::Ref<eng::TextMesh> Record, Record1;
    eng::Ref<eng::TextMesh> NovoRecorde, NovoRecorde1;  // "New best!" when the last run beat the best score
    eng::ObjectRef TutorialPlovrinSeta;  // the arrow at the character button, shown with the run tutorial
    std::string InGameBackgroundMusic;   // audio clip resource name; empty: silent
    eng::ObjectRef TutorialPlovrin;
    eng::ObjectRef AchievementPopUp;
    AchievementSlots AchievementObject;

    void start() override;
    void describe(eng::FieldVisitor& v) override;

    void UpdateInGameScore();
    void ResetPoints();
    void ParaMusicaRoadKill();
    void PlayMusicaAfterContinue();
    void MenuPause();  // flips the pause flag only

    // Screen furniture and layout (HUDManagerLayout.cpp).
    eng::Ref<eng::Camera> MovCamera, HUDCamera;
    bool InLandscapeMode = true;
    bool ChangingMode = false;
    eng::ObjectRef BlackScreen;  // template: the cover shown during a layout change
    eng::ObjectRef ToEraseBlackScreen;
    eng::ObjectRef Sound;
    std::string SSoundOn = "SSoundOn", SSoundOff = "SSoundOff";
    eng::ObjectRef Back, PausePlay, HomeB;
    eng::ObjectRef QuitPopup;  // template: "Pause" in the run, "ExitMenu" elsewhere
    // What the quit board would cut if it showed through (boards and lines under its edges): hidden while it
    // is open, and only those that were showing come back when it closes.
    std::vector<eng::ObjectRef> UnderQuitPopup;
    eng::ObjectRef LugarCoins;
    eng::ObjectRef PlacaPlovrin, PlacaMultiPlay, DanceSheep;
    eng::ObjectRef PlacaFrutas;
    eng::ObjectRef TituloTxt;
    eng::ObjectRef NamePlace, SocialPlace, PreferencePlace, CreditsBoton;
    eng::ObjectRef ImagemCreditos, BotaoWeb, BotaoEstrela;
    eng::ObjectRef LeaderBoardFacebookFrame;
    eng::ObjectRef ColliderMarked, AutoLockMarked, NotificationMarked;
    bool MaquinaDasPersonagensActiva = false;

    void update() override;  // in HUDManager.cpp; starts with WalletTick()
    void SetSom();
    void SetPause();
    void SetQuit();
    void FullScreenActive();
    void FullScreenDesactive();
    void SetColisionBox();
    void SetAutoLock();
    void SetNotification();
    // Moves the scene's objects to the positions of the mode now applied.
    void ApplyLayout();

    // Machine and ad buttons of the game over (HUDManagerButtons.cpp).
    eng::ObjectRef PublicidadeB, BotaoMaquinaPersonagens;
    float PublicidadeX = 0, MaquinaX = 0;
    void AtivaPublicidade();
    void DesativaPublicidade();
    void AtivaMaquinaBotao();
    void DesativaMaquinaBotao();
    void AtivaMaquina();
    void DesativaMaquina();
    void SetMaquinaAndPub();
    void AfterPub();
    void SetPublicidadeOnly();
    void SetMaquinaOnly();

    // wallet
    // The coin count and its animated variation text (HUDManagerWallet.cpp). Each pair shows the same text.
    eng::Ref<eng::TextMesh> Moeda, Moeda1;
    eng::Ref<eng::TextMesh> VariacaoMoeda, VariacaoMoeda1;
    bool AnimacaoVariacao = false;
    bool VariacaoValorMoedasPositivo = false;
    int TranparenciaDaVariacao = 255;  // alpha of the variation texts, 0..255
    float ValorDasMoedasParaVariacao = 0;
    float OldVariacaoValorMoedas = 0;
    float VariacaoValorMoedas = 0;
    float TempoDeVariacaoDeMoedas = 0.05f;
    int NumeroDeCiclosVariacaoMoedas = 30;
    void Moedas(int valor, bool Positivo);
    void UpdateCarteira();
    void UpdateMoedaHud();
    void UpdateMoedas();
    // The creation step's wallet part: animation state and the count shown.
    void WalletSetUp();
    // The wallet animation tick: first thing in the per-frame step.
    void WalletTick();
    void describeWallet(eng::FieldVisitor& v);
    void ShowWallet(const std::string& text);
    void ShowVariation(const std::string& text, int alpha);
    // end wallet

    // daily quest
    // The day's five fruits, the run's fruit icons and the game-over bonus menu (HUDManagerDaily.cpp).
    int ValorDosDailys = 0;
    int ContaDailys = 0;
    bool AuxiliarDailys = false;
    bool AnimacaoDaily = false;
    eng::ObjectRef Daily1, Daily2, Daily3, Daily4, Daily5;
    // Icon pictures, Monday to Sunday, and today's.
    std::string Segunda = "FruitMonday", Terca = "FruitTuesday", Quarta = "FruitWednesday", Quinta = "FruitThursday",
                Sexta = "FruitFriday", Sabado = "FruitSaturday", Domingo = "FruitSunday";
    std::string Dia;
    eng::ObjectRef Feito;
    eng::Ref<eng::TextMesh> DailyQuestTXT, DailyQuestTXT1;
    eng::ObjectRef DailyQuestMenu;
    eng::ObjectRef PlacaPlay;
    eng::ObjectRef TutorialGameOver;   // template: the machine tutorial's first pop-up
    eng::ObjectRef TutorialGameOver1;  // its instance, if shown
    // The machine tutorial's first pop-up on the game-over screen, or skip the tutorial for good when the
    // wallet cannot pay for a play; the bonus menu asks for it again when it closes.
    void GameOverTutorial();
    void UpdateDaily();
    void DailyOff();
    void describeDaily(eng::FieldVisitor& v);
    // end daily quest

private:
    void SetScoreTexts();
    void HideUnderQuitPopup(bool hide);
    std::vector<eng::ObjectRef> hiddenUnderQuit_;
    void RunSceneSetUp();
    void GameOverTexts();
    eng::AudioSource* MusicSource() const;
    // The scene's music: "Intro" in the menu, the run's own in the run, "MenuLonge" elsewhere.
    std::string SceneMusic() const;
    void PlayOnMusicSource(const std::string& clip);
    void OptionMarks();
    void GameOverSetUp();
    void SceneVisits();
    void OrientationWatch();
    void ChangeMode(bool landscape);
    void FinishModeChange(bool atSceneStart);
    bool RewardedAdReady() const;
    bool DailyBonusWaiting() const;
    void describeLayout(eng::FieldVisitor& v);
    void describeButtons(eng::FieldVisitor& v);
    // Daily-bonus steps of the creation and per-frame steps, handed to the daily bonus's own area.
    void DailyDayChangeStep();
    void DailyRunIconsStep();
    bool DailyGameOverMenuStep();
    void DailyGameOverTutorialStep();
    void DailySlideStep();
};
