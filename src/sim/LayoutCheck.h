#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace sim {

// Checks the current frame as a player on a phone would see it, drawn as the window draws it into an output
// of `width`×`height` pixels: every object a touch can act on must have its touch area wholly on the visible
// frame, and no two visible texts may run into each other. A text and its outline copy (the same string
// drawn nearly on top of itself) count as one text, and a text hidden by a sprite drawn over it does not
// count. Each fault is one line naming the objects and where they are; none: the layout is clean.
// False when the frame cannot be drawn (`error` says why); the runner must have the window platform.
bool layoutFaults(eng::Engine& engine, int width, int height, std::vector<std::string>& faults, std::string* error);

}  // namespace sim
