#pragma once
#include <string_view>

#include "PlayerCharacterData.h"

namespace eng {
class Resources;
}

// Clip names of an animation set: the set's name followed by "Up", "Down", "Right" and "Roadkill".
AnimSet AnimationSetClips(std::string_view set);

// Silent stand-ins for the sounds and the run music the generated art does not provide: only names still
// missing are added, so the real sounds always win and a build without art still finds every name.
void AddMissingCharacterResources(eng::Resources& resources);
