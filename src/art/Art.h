#pragma once
#include <string>

namespace eng {
class Engine;
class Resources;
}

namespace art {

// Where the generated art lies: $PLOVRIN_ART_DIR when set, else the folder "art" next to the running
// executable, else "../src/art" from it (tests and benchmarks in the build tree). Empty when none holds a
// manifest.
std::string findArtDirectory();

// Fills the resources from the art in `dir`: every sprite with its atlas rect, page, size and pivot, the atlas
// image and its pages, every sound and music track by name with its length and samples. Clips are the game's own.
// False (and why, in `error`) when the art cannot be read; the resources may then hold part of it.
// Without `samples` the sound pack is not read and each sound comes with its length only (the browser
// plays its own encoded files).
bool registerArt(eng::Resources& resources, const std::string& dir, std::string* error = nullptr, bool samples = true);

// The same for the engine's resources, from findArtDirectory(); logs through the engine on failure.
bool registerArt(eng::Engine& engine);

}  // namespace art
