#pragma once
#include "engine/Engine.h"

namespace kit {

// The scene's achievement pop-up template "AchievementPopUp": a board with the medal, the title and the
// coins paid (each text with its shadow copy), carrying POPUPAchievement with the five medal sprites and
// ClassAchievementPOPUP wired to its parts. Every class that fires achievements points its
// `AchievementPopUp` at it. Copies are named "AchievementPopUp(Clone)".
eng::GameObject& achievementPopUp(eng::Engine& e);

}  // namespace kit
