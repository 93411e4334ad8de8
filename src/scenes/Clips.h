#pragma once
#include <vector>

#include "engine/Animation.h"

namespace eng {
class Resources;
}

// Every animation clip and controller the scenes play, each defined once here: its length, its frames by
// sprite name, its motion and its events. The art draws the frames and nothing else, so a build without art
// plays the same timings as the game.
const std::vector<eng::AnimationClip>& GameClips();
const std::vector<eng::AnimatorController>& GameControllers();

// Puts them into the resources; registering the scenes does it.
void AddGameClips(eng::Resources& resources);
