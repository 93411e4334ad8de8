#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

#include "state/RunCode.h"

// Playing a recorded run again, headless, with the game's own engine and scenes: how a score is proven. The
// game, the scenario runner and the board share it.
namespace replay {

struct Result {
    int score = -1;       // -1: the run cannot be replayed (it has no seed)
    uint32_t frames = 0;  // frames played
};

// Plays `run` from its taps at fixed sixtieths of a second, on a save made for it, until the run ends. The
// replay plays on shared variables of its own, so a game in progress can ask, and several threads can
// replay at once.
// With `path`, the figure's place in every frame of the run goes there too (a ghost follows it).
Result play(const RecordedRun& run, std::vector<eng::Vec3>* path = nullptr);

// Lends play() to the game, which proves the challenges it receives with it.
void install();

// What a code comes to: refused (and why, in a sentence), or proven with its replayed score.
struct Proof {
    CodeError error = CodeError::Ok;
    bool proven = false;
    RecordedRun run;
    int replayed = -1;
    std::string sentence;  // empty when proven
};
Proof prove(std::string_view code);

}  // namespace replay
