#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/common/LocalAdNetwork.h"

namespace sim {

// Checks the current frame as a player on a phone would see it, drawn as the window draws it into an output
// of `width`×`height` pixels: every object a touch can act on must have its touch area wholly on the visible
// frame, no two visible texts may run into each other, no text may run past the frame's edge, and words
// painted into a sprite (a board's title) count as text and must fit their sprite. A text and its outline
// copy (the same string drawn nearly on top of itself) count as one text, and a text wholly hidden by a sprite
// drawn over it (a board, a card) does not count, while one an opaque sprite covers only in part reads cut. A
// masked list's clip area must lie on the frame, so its panel, not the frame's edge, cuts its rows. With `ad`, a house ad's card covers the game as the window draws it: its close button and its texts
// are what is checked. Each fault is one line naming the objects and where they are; none: the layout is clean.
// False when the frame cannot be drawn (`error` says why); the runner must have the window platform.
bool layoutFaults(eng::Engine& engine, int width, int height, std::vector<std::string>& faults, std::string* error,
                  const plat::LocalAdNetwork::Overlay* ad = nullptr);

}  // namespace sim
