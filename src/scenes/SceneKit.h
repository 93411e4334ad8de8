#pragma once
#include <string>

#include "engine/Engine.h"

// Building blocks that several scenes share.
class GameEngine;

namespace kit {

struct Cameras {
    eng::GameObject* rig;      // the run camera's object, moved to follow the player
    eng::Camera* world;        // the run camera
    eng::Camera* hud;          // the HUD camera: draws the interface and turns touches into points
};

// The two cameras every scene has: the run camera at z = -20 and the HUD camera on top of it.
Cameras cameras(eng::Engine& e);

// The run driver on its own object, wired to the cameras.
GameEngine& runDriver(eng::Engine& e, const Cameras& cams);

eng::GameObject& sprite(eng::Engine& e, std::string name, std::string spriteName, eng::Vec3 pos,
                        eng::View view = eng::View::Hud, eng::GameObject* parent = nullptr);
eng::GameObject& text(eng::Engine& e, std::string name, std::string text, eng::Vec3 pos, float size = 0.5f,
                      eng::GameObject* parent = nullptr);

}  // namespace kit
