#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "state/RunCode.h"

namespace eng {
class Engine;
class Store;
}  // namespace eng

// Races on a shared road: a friend's run received as a link or a code, and the road of the day. A received
// code is proven by playing it again before anything of it is kept, so a code someone edited never reaches
// the save.
namespace ChallengeOpener {

// Reads a pasted link or code into `run` and proves its score by a replay. Empty when it can be raced, else
// the sentence the player reads. Keeps nothing.
std::string Check(std::string_view text, RecordedRun& run);

// Check, then keep the friend's run among the challenges and set the next run to race it. Empty when the
// race is set, else the sentence; a refused code changes nothing in the save.
std::string Open(eng::Store& store, std::string_view text);

// The next run races `theirs` on its road; its result goes to challenge slot `slot`.
void Race(const RecordedRun& theirs, int slot);

// The next run is played on the road of `day` (days since 1970, UTC), against the day's best kept.
void RaceDay(eng::Store& store, int32_t day);

// Today, by the UTC calendar everyone shares.
int32_t Today(eng::Engine& e);

// The link a friend opens to race `run`.
std::string Link(const RecordedRun& run);
// The same for a run of this device's, signed with the device's id (made the first time one is shared), by
// which a friend's board tells this player's runs apart.
std::string Link(eng::Engine& e, RecordedRun run);

// The name a friend's run shows: the one in its code, cleaned; empty when it has none.
std::string Name(const RecordedRun& run);

}  // namespace ChallengeOpener
