/*
 * Turns lists of reference names into demands on the behaviours a scene has just built. One pass
 * asks for what the screen manager, dispatcher and run driver need in whatever scene they stand,
 * with the home buttons and the character references depending on the scene. A second pass walks
 * kNeeds for the rows of this scene. Both look a behaviour up by object name and type name and
 * pass over one that isn't there, so the objects must exist before RequireSceneWiring runs.
 */
#include "SceneWiring.h"

#include <vector>

#include "characters/PlayerCharacterData.h"
#include "state/SceneNames.h"

namespace {

using Names = std::vector<std::string_view>;

// Every scene with a screen manager: the cameras, the fade, the sound button, the wallet, the quit or
// pause pop-up and the achievement pop-ups.
const Names kHud{"AchievementPopUp", "MovCamera", "HUDCamera", "BlackScreen",   "Sound",         "QuitPopup",
                 "LugarCoins",       "Moeda",     "Moeda1",    "VariacaoMoeda", "VariacaoMoeda1"};
const Names kHomeButtons{"Back", "HomeB"};
const Names kClick{"TheGameHUDManager", "LoadingScreen", "AchievementPopUp"};
const Names kDriver{"TransformMovCamera", "MovCamera", "HUDCamera"};

// One row of demands: in `scene`, the behaviour on `object` must have `refs` wired, on top of the
// lists above.
struct Needs {
    std::string_view scene;
    std::string_view object;
    Names refs;
};

// A scene may have several rows, one per object: the run has three, for HUDManager, GameEngine and
// PLAYER. A scene without a row still gets the shared demands.
const Needs kNeeds[] = {
    {scene::Run,
     "HUDManager",
     {"PontosA", "PontosP1", "TutorialPlovrin", "PausePlay", "PlacaFrutas", "Daily1", "Daily2", "Daily3", "Daily4",
      "Daily5", "Feito", "DailyQuestTXT", "DailyQuestTXT1"}},
    {scene::Run, "GameEngine", {"Player", "TheGameColisionBoxHelp"}},
    {scene::Run,
     "PLAYER",
     {"TheHUDManager", "PlayerTransform", "anim", "AchievementPopUp", "Continue", "CharSelectButton", "YOULOSE",
      "CameraShake"}},
    {scene::GameOver,
     "HUDManager",
     {"Ponto", "Ponto1", "Record", "Record1", "PublicidadeB", "BotaoMaquinaPersonagens", "DailyQuestMenu", "PlacaPlay",
      "TutorialGameOver"}},
    {scene::GameOver,
     "oClick",
     {"MaquinaCompletaDasPersonagens", "TheDailyQuests", "FirstMaquinaTutorial", "SecondMaquinaTutorial",
      "ExplosaoMoedaPubDireita", "ExplosaoMoedaPubEsquerda"}},
    {scene::MainMenu, "HUDManager", {"PlacaPlovrin", "PlacaMultiPlay", "DanceSheep", "PlacaPlay"}},
    {scene::MainMenu, "oClick", {"PlayFirstTheMultiplayerPopUp"}},
    {scene::CharSelection, "HUDManager", {"PausePlay"}},
    {scene::CharSelection, "PlayerScript", {"AchievementPopUp"}},
    {scene::Options,
     "HUDManager",
     {"TituloTxt", "NamePlace", "SocialPlace", "PreferencePlace", "CreditsBoton", "ColliderMarked", "AutoLockMarked",
      "NotificationMarked"}},
    {scene::Credits, "HUDManager", {"TituloTxt", "ImagemCreditos", "BotaoWeb", "BotaoEstrela"}},
    {scene::Trofeus, "HUDManager", {"TituloTxt"}},
    {scene::Trofeus, "GameEngine", {"DescriçaoJoiningTheHerd", "DescriçaoJoiningTheHerd1"}},
    {scene::LeaderBoard, "HUDManager", {"TituloTxt", "LeaderBoardFacebookFrame"}},
};

// The behaviour of that type on the object of that name.
eng::Component* standing(eng::Engine& e, std::string_view object, std::string_view type) {
    eng::GameObject* o = e.findAny(object);  // the scene is not yet awake
    // A scene may do without the object, so null means there is nothing to demand, not that the
    // check failed.
    if (!o) return nullptr;
    for (const auto& c : o->components())
        if (c->typeName() == type) return c.get();
    return nullptr;
}

// Behaviours in kNeeds share their object's name, except on PLAYER, which carries a PlayerScript.
// A new row whose two names differ needs a case here, or its lookup finds nothing and the row is
// skipped silently.
std::string_view typeOn(std::string_view object) {
    return object == "PLAYER" ? std::string_view("PlayerScript") : object;
}

// Names the exceptions, so a newly added scene has its home buttons demanded by default.
bool hasHomeButtons(std::string_view s) { return s != scene::Run && s != scene::CharSelection; }

}  // namespace

// In the credits, for example, the screen manager is asked for 11 names from kHud, 2 from
// kHomeButtons and 4 from its own row, 17 in all.
void RequireSceneWiring(eng::Engine& e, std::string_view scene) {
    if (eng::Component* hud = standing(e, "HUDManager", "HUDManager")) {
        hud->requireRefs(kHud);
        if (hasHomeButtons(scene)) hud->requireRefs(kHomeButtons);
    }
    if (eng::Component* click = standing(e, "oClick", "oClick")) click->requireRefs(kClick);
    if (eng::Component* driver = standing(e, "GameEngine", "GameEngine")) driver->requireRefs(kDriver);
    // The names come from the character templates themselves, so a character added there is
    // demanded here without a change to this code.
    if (scene == scene::Run)
        if (eng::Component* player = standing(e, "PLAYER", "PlayerScript"))
            for (const auto& t : PlayerCharacterData::Templates()) player->requireRefs({t.name});
    for (const Needs& n : kNeeds)
        if (n.scene == scene)
            if (eng::Component* c = standing(e, n.object, typeOn(n.object))) c->requireRefs(n.refs);
}
