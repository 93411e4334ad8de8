// The game over: the run's score and the best score.
#include "SceneKit.h"
#include "Scenes.h"
#include "engine/AudioSource.h"
#include "shell/HUDManager.h"
#include "shell/oClick.h"

void buildGameOver(eng::Engine& e) {
    kit::Cameras cams = kit::cameras(e);
    kit::runDriver(e, cams);
    eng::GameObject& obj = e.create("HUDManager");
    auto& hud = obj.add<HUDManager>();
    obj.add<eng::AudioSource>().isMusic = true;
    auto line = [&](const char* name, eng::Vec3 at, eng::Color colour) {
        eng::GameObject& t = kit::text(e, name, "", at, 0.7f);
        t.get<eng::TextMesh>()->color = colour;
        return t.get<eng::TextMesh>();
    };
    hud.Ponto = line("Ponto", {0, 1.2f, -1}, {255, 255, 255, 255});
    hud.Ponto1 = line("Ponto1", {0.04f, 1.16f, -0.9f}, {40, 40, 40, 255});
    hud.Record = line("Record", {0, 0.2f, -1}, {255, 255, 255, 255});
    hud.Record1 = line("Record1", {0.04f, 0.16f, -0.9f}, {40, 40, 40, 255});
    e.create("oClick").add<oClick>();
}
