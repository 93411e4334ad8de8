#include "HUDManager.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/Engine.h"
#include "state/SceneNames.h"
#include "state/SharedVariables.h"

namespace {
// Characters that bring their own run music; everyone else runs to "Background".
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kRunMusic{{
    {"Nyan Sheep", "Nyan Cat"},
    {"Motto Sheep", "Moto"},
    {"Snowman", "Snowman"},
    {"MJ", "Beat it"},
    {"16bits Sheep", "Sheep16bits"},
    {"Uni Clown", "UniClown"},
    {"Car", "CarSheep"},
    {"Cowboy Sheep", "Cowboy"},
    {"Barcelos Cock", "Cock"},
}};

std::string_view runMusicFor(std::string_view character) {
    for (auto& [name, clip] : kRunMusic)
        if (name == character) return clip;
    return "Background";
}

// Distance milestones: the score at which each fires, its key and its unlock operation.
struct Milestone {
    int points;
    std::string_view key;
    std::string_view operation;
};
constexpr std::array<Milestone, 5> kMilestones{{
    {57, "gravel", "gravel"},
    {120, "dust", "Dust"},
    {208, "desert", "Desert"},
    {329, "swamp", "Swamp"},
    {509, "santas_land", "Santas_Land"},
}};

void setBoth(eng::Ref<eng::TextMesh>& a, eng::Ref<eng::TextMesh>& b, const std::string& s) {
    if (auto* t = a.get()) t->text = s;
    if (auto* t = b.get()) t->text = s;
}
}  // namespace

void HUDManager::describe(eng::FieldVisitor& v) {
    v.ref("PontosA", PontosA);
    v.ref("PontosP1", PontosP1);
    v.ref("Ponto", Ponto);
    v.ref("Ponto1", Ponto1);
    v.ref("Record", Record);
    v.ref("Record1", Record1);
    v.field("InGameBackgroundMusic", InGameBackgroundMusic);
    v.ref("TutorialPlovrin", TutorialPlovrin);
    v.ref("AchievementPopUp", AchievementPopUp);
    eng::describeRefs(v, "AchievementObject", AchievementObject);
    v.op("UpdateInGameScore", [this] { UpdateInGameScore(); });
    v.op("ResetPoints", [this] { ResetPoints(); });
    v.op("ParaMusicaRoadKill", [this] { ParaMusicaRoadKill(); });
    v.op("PlayMusicaAfterContinue", [this] { PlayMusicaAfterContinue(); });
    v.op("MenuPause", [this] { MenuPause(); });
    describeWallet(v);
}

eng::AudioSource* HUDManager::MusicSource() const { return gameObject().get<eng::AudioSource>(); }

void HUDManager::start() {
    eng::Engine& e = engine();
    eng::Store& store = e.store();
    auto& hud = shared().HUDManager;
    e.unloadUnusedResources();
    shared().DontDestroyVariables.ContadorDeAchievements = 0;
    shared().DontDestroyVariables.PosicaoDosAchievements = 0;
    AchievementObject = {};
    hud.ValorDasMoedas = store.getInt("Carteira");
    WalletSetUp();

    const bool inRun = e.activeScene() == scene::Run;
    if (inRun) RunSceneSetUp();

    hud.SoundOn = store.getInt("SoundOn", 1);
    if (inRun && hud.SoundOn == 1)
        if (auto* music = MusicSource()) {
            music->clip = InGameBackgroundMusic;
            music->play();
        }
    hud.InPause = false;
    if (e.activeScene() == scene::GameOver) GameOverTexts();
}

void HUDManager::RunSceneSetUp() {
    eng::Engine& e = engine();
    std::string_view clip = runMusicFor(shared().PlayerScript.Personagem);
    InGameBackgroundMusic = e.resources().kindOf(clip) == eng::ResourceKind::AudioClip ? std::string(clip) : std::string();

    shared().HUDManager.Points = 0;
    SetScoreTexts();

    eng::Store& store = e.store();
    if (store.getInt("Tutorial3") == 0 && store.getInt("Tutorial2") == 1) {
        shared().GameEngine.Tutorial3Showing = true;
        if (auto* t = TutorialPlovrin.get()) e.instantiate(*t, {-3.2f, 0.2f, -1.1f});
    }
}

void HUDManager::GameOverTexts() {
    eng::Store& store = engine().store();
    setBoth(Ponto, Ponto1, "Lines: " + std::to_string(store.getInt("Score")));
    setBoth(Record, Record1, "Record: " + std::to_string(store.getInt("HiScore")));
}

void HUDManager::SetScoreTexts() { setBoth(PontosA, PontosP1, std::to_string(shared().HUDManager.Points)); }

void HUDManager::UpdateInGameScore() {
    eng::Store& store = engine().store();
    int& points = shared().HUDManager.Points;
    points += 1;
    SetScoreTexts();

    for (const Milestone& m : kMilestones)
        if (store.getInt(m.key) != 1 && points == m.points) FireAchievement(*this, m.operation);

    // The lifetime count tested is the one before this lane is added.
    const int lanes = store.getInt("Number_of_Lanes");
    const bool fiveHundred = store.getInt("five_hundred_mile") == 1;
    const bool aroundWorld = store.getInt("around_world") == 1;
    if (!fiveHundred && lanes >= 5000)
        FireAchievement(*this, "Five_Hundred_Mile");
    else if (!aroundWorld && lanes >= 100000)
        FireAchievement(*this, "Around_World");
    // A milestone fired just now has written its key already.
    if (!(store.getInt("five_hundred_mile") == 1 && store.getInt("around_world") == 1))
        store.setInt("Number_of_Lanes", lanes + 1);
}

void HUDManager::update() {
    WalletTick();  // before any other per-frame work
}

void HUDManager::ResetPoints() {
    shared().HUDManager.Points = 0;
    SetScoreTexts();
}

void HUDManager::ParaMusicaRoadKill() {
    if (auto* music = MusicSource()) music->pause();
}

void HUDManager::PlayMusicaAfterContinue() {
    if (shared().HUDManager.SoundOn != 1) return;
    if (auto* music = MusicSource()) music->play();
}

void HUDManager::MenuPause() { shared().HUDManager.InPause = !shared().HUDManager.InPause; }
