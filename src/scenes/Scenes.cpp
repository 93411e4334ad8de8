#include "Scenes.h"

#include "Clips.h"
#include "SceneWiring.h"
#include "state/SceneNames.h"
#include "state/SharedVariables.h"

void registerScenes(eng::Engine& e) {
    AddGameClips(e.resources());
    const std::pair<std::string_view, void (*)(eng::Engine&)> builders[] = {
        {scene::Splash, buildZantorq},   {scene::MainMenu, buildMainMenu},         {scene::Run, buildPlovrin},
        {scene::GameOver, buildGameOver}, {scene::CharSelection, buildCharSelection}, {scene::Options, buildOptions},
        {scene::Credits, buildCredits},   {scene::Trofeus, buildTrofeus},           {scene::LeaderBoard, buildLeaderBoard},
        {scene::Multiplayer, buildMultiplayer}};
    for (auto [name, build] : builders)
        e.registerScene(std::string(name), [name, build](eng::Engine& engine) {
            build(engine);
            RequireSceneWiring(engine, name);
        });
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
