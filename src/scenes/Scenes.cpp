#include "Scenes.h"

#include "Clips.h"
#include "SceneWiring.h"
#include "engine/Collider.h"
#include "state/SceneNames.h"
#include "state/SharedVariables.h"

void registerScenes(eng::Engine& e) {
    AddGameClips(e.resources());
    const std::pair<std::string_view, void (*)(eng::Engine&)> builders[] = {
        {scene::Splash, buildZantorq},   {scene::MainMenu, buildMainMenu},         {scene::Run, buildPlovrin},
        {scene::GameOver, buildGameOver}, {scene::CharSelection, buildCharSelection}, {scene::Options, buildOptions},
        {scene::Credits, buildCredits},   {scene::Trofeus, buildTrofeus},           {scene::LeaderBoard, buildLeaderBoard},
        {scene::Multiplayer, buildMultiplayer}};
    for (const auto& [sceneName, builder] : builders)
        e.registerScene(std::string(sceneName), [name = sceneName, build = builder](eng::Engine& engine) {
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

std::optional<eng::Vec2> keyTapPoint(eng::Engine& e) {
    if (shared().HUDManager.InPause) return std::nullopt;
    if (eng::GameObject* tap = e.find("TapArea"))
        if (auto* c = tap->get<eng::Collider>()) return e.worldToScreen({c->worldCenter().x, c->worldCenter().y, 0});
    return e.screen().size() * 0.5f;
}
