#include "Scenes.h"

#include "engine/Collider.h"
#include "state/SceneNames.h"
#include "state/SharedVariables.h"

void registerScenes(eng::Engine& e) {
    e.registerScene(std::string(scene::Splash), buildZantorq);
    e.registerScene(std::string(scene::MainMenu), buildMainMenu);
    e.registerScene(std::string(scene::Run), buildPlovrin);
    e.registerScene(std::string(scene::GameOver), buildGameOver);
    e.registerScene(std::string(scene::CharSelection), buildCharSelection);
    e.registerScene(std::string(scene::Options), buildOptions);
    e.registerScene(std::string(scene::Credits), buildCredits);
    e.registerScene(std::string(scene::Trofeus), buildTrofeus);
    e.registerScene(std::string(scene::LeaderBoard), buildLeaderBoard);
    e.registerScene(std::string(scene::Multiplayer), buildMultiplayer);
}

void launchGame(eng::Engine& e) {
    e.reset();
    resetSharedVariables();
    e.loadSceneNow(scene::Splash);
}

void startWithoutSplash(eng::Engine& e) {
    e.reset();
    resetSharedVariables();
    e.loadSceneNow(scene::Splash, buildLaunchObjects);
}

std::optional<eng::Vec2> keyTapPoint(eng::Engine& e) {
    if (shared().HUDManager.InPause) return std::nullopt;
    if (eng::GameObject* tap = e.find("TapArea"))
        if (auto* c = tap->get<eng::Collider>()) return e.worldToScreen({c->worldCenter().x, c->worldCenter().y, 0});
    return e.screen().size() * 0.5f;
}
