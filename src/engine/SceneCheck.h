#pragma once
#include <string>
#include <vector>

namespace eng {

class Engine;

// Walks every object of the engine, templates and their parts included, and says what is broken, one line
// each ("object: what"): a described reference that resolves to nothing and is not marked optional; a
// sprite, sound or clip name the resources lack; a clip frame that is not a sprite; an animation event that
// no component of its object answers. Sprite and sound names are checked only once art is loaded.
std::vector<std::string> checkScene(Engine& engine);

}  // namespace eng
