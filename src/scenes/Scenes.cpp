/*
 * Joins the scene builders to the engine and holds the ways into the game from outside: a launch,
 * a launch without the splash, a benchmark run and a challenge link. registerScenes must come
 * first, since later loads by name find their builders through it. Each registered load starts the
 * run tape's scene, builds the objects and then demands their wiring. What passes between scenes
 * here goes through the shared variables and the save.
 */
#include "Scenes.h"

#include <algorithm>

#include "Clips.h"
#include "SceneWiring.h"
#include "characters/CharacterCatalogue.h"
#include "characters/MaquinaDePersonagens.h"
#include "engine/Collider.h"
#include "run/RunTape.h"
#include "state/SaveKeys.h"
#include "state/SceneNames.h"
#include "state/SharedVariables.h"

namespace {
// The house ads promote the game's own characters, each by its menu name on one line.
std::vector<eng::AdPromo> characterPromos() {
    std::vector<eng::AdPromo> promos;
    for (const CharacterEntry& c : CharacterCatalogue::characters()) {
        // An ad needs a picture, so a character without a prize sprite gets no promo.
        if (c.prizeSprite.empty()) continue;
        std::string name(c.menuName.empty() ? c.name : c.menuName);
        // Menu names may be broken over lines for the menu; an ad has one line, so "A\nB" becomes
        // "A B".
        std::replace(name.begin(), name.end(), '\n', ' ');
        promos.push_back({std::move(name), std::string(c.prizeSprite)});
    }
    return promos;
}
}  // namespace

std::vector<std::string> mendSave(eng::Store& store) {
    // Stays empty when there was nothing to mend, so the log gets no line.
    std::vector<std::string> mended;
    if (MaquinaDePersonagens::ReturnUnplayedCoin(store))
        mended.emplace_back("machine: the coin of an unfinished draw is back in the wallet");
    return mended;
}

void registerScenes(eng::Engine& e) {
    e.setKeyTapPoint(keyTapPoint);
    // Promos are set only where the platform has an ad service.
    if (e.services().ads) e.ads().setPromos(characterPromos());
    AddGameClips(e.resources());
    const std::pair<std::string_view, void (*)(eng::Engine&)> builders[] = {{scene::Splash, buildZantorq},
                                                                            {scene::MainMenu, buildMainMenu},
                                                                            {scene::Run, buildPlovrin},
                                                                            {scene::GameOver, buildGameOver},
                                                                            {scene::CharSelection, buildCharSelection},
                                                                            {scene::Options, buildOptions},
                                                                            {scene::Credits, buildCredits},
                                                                            {scene::Trofeus, buildTrofeus},
                                                                            {scene::LeaderBoard, buildLeaderBoard},
                                                                            {scene::Multiplayer, buildMultiplayer}};
    // The table is gone once this function returns, so each lambda keeps its own copy of the name
    // and the function pointer. A reference to either would dangle by the time the scene loads.
    for (const auto& [sceneName, builder] : builders)
        e.registerScene(std::string(sceneName), [name = sceneName, build = builder](eng::Engine& engine) {
            RunTape::BeginScene(engine, name);
            build(engine);
            // Must follow the build: the check looks its objects up by name and would pass over
            // them all in an empty scene.
            RequireSceneWiring(engine, name);
        });
}

// The old objects go before the shared variables are reset, and both before the splash is built,
// so the new scene starts from start values.
void launchGame(eng::Engine& e) {
    e.reset();
    resetSharedVariables();
    e.loadSceneNow(scene::Splash);
}

void startWithoutSplash(eng::Engine& e) {
    e.reset();
    resetSharedVariables();
    // The builder given here stands in for the registered one, so neither the run tape nor the
    // wiring check takes part in this load.
    e.loadSceneNow(scene::Splash, buildLaunchObjects);
}

void startDenseRun(eng::Engine& e) {
    // Both progress marks are written to the store before the run loads, so the run's objects find
    // them from their start.
    UnlockAchievement(e.store(), keys::baby_steps);
    keys::Tutorial3.set(e.store(), 1);
    startWithoutSplash(e);
    e.loadScene(scene::Run);
    e.step(1.0f / 60);
    e.step(1.0f / 60);
    // The score is set only after the two steps have let the pending load go through, and before
    // the lanes are made, so that they are built for 400.
    shared().HUDManager.Points = 400;
    for (eng::GameObject* o : e.objects())
        if (o->getByName("CarManagerScript"))
            for (int i = 0; i < 9; ++i) o->sendMessage("Create_Cars");
}

void challengeWhileRunning(eng::Engine& e, std::string link) {
    challengeAtLaunch(std::move(link));
    // A run in play, the splash or any other screen keeps it for the next visit to the menu.
    const std::string& now = e.activeScene();
    // With a load already pending the link just waits. From the main menu itself the menu is
    // loaded afresh, because it is the menu's start that hands a challenge on.
    if (!e.sceneLoadPending() && (now == scene::MainMenu || now == scene::Multiplayer)) e.loadScene(scene::MainMenu);
}

std::string lastRunCode() {
    const auto& t = shared().RunTape;
    // A negative LastScore means no run has ended yet; a score of 0 counts as a run. During a
    // replay the answer is empty too.
    return t.LastScore < 0 || t.Replaying ? std::string() : encodeRun(t.Recording);
}

std::optional<eng::Vec2> keyTapPoint(eng::Engine& e) {
    if (shared().HUDManager.InPause) return std::nullopt;
    if (eng::GameObject* tap = e.find("TapArea"))
        if (auto* c = tap->get<eng::Collider>()) return e.worldToScreen({c->worldCenter().x, c->worldCenter().y, 0});
    // Reached without a TapArea, or with one that has no collider. An 800 by 600 screen gives
    // (400, 300).
    return e.screen().size() * 0.5f;
}
