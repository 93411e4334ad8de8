#pragma once
#include <string_view>

#include "PlayerCharacterData.h"

namespace eng {
class Resources;
}

// Clip names of an animation set: the set's name followed by "Up", "Down", "Right" and "Roadkill", the names
// the generated art gives them.
AnimSet AnimationSetClips(std::string_view set);

// Stand-ins for whatever the generated art does not provide yet: every character's four clips, the sounds,
// the run music, and the clips and controllers of the effect objects. Only names still missing are added,
// so the real art always wins; drop this once the art covers everything.
void AddMissingCharacterResources(eng::Resources& resources);
