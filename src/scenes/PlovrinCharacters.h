#pragma once
#include "engine/Engine.h"

class PlayerScript;

// The run scene's character data: every look, sound and effect template on the player, and the camera shake.
void addCharacterRunData(eng::Engine& e, PlayerScript& player, eng::GameObject& cameraShake);

// The road's scenery blocks, which follow the camera `rig`.
void addSceneries(eng::Engine& e, eng::GameObject& rig);
