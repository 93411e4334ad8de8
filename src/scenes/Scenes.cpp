#include "Scenes.h"

#include "Clips.h"
#include "state/SceneNames.h"
#include "state/SharedVariables.h"

void registerScenes(eng::Engine& e) {
    AddGameClips(e.resources());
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
