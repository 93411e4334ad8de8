#pragma once
#include "engine/Engine.h"

class PlayerScript;

// Every character's looks and sounds on the player, which is all its dressing needs outside the run.
void addCharacterLooks(PlayerScript& player);

// The run scene's character data: every look, sound and effect template on the player, and the camera shake.
void addCharacterRunData(eng::Engine& e, PlayerScript& player, eng::GameObject& cameraShake);

// The road's scenery blocks, which follow the camera `rig`.
void addSceneries(eng::Engine& e, eng::GameObject& rig);
