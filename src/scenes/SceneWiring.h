#pragma once
#include <string_view>

#include "engine/Engine.h"

// The screen manager, the touch dispatcher, the run driver and the player sit in many scenes, and each scene
// wires only the parts it shows. This says, per scene, which of their references it must wire, so the scene
// check catches a scene that forgets one (a run without its score text, say).
void RequireSceneWiring(eng::Engine& e, std::string_view scene);
