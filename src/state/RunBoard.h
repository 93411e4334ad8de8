#pragma once
#include <optional>
#include <vector>

#include "engine/Services.h"
#include "state/RunCode.h"

// The recorded runs the save keeps: the device's ten best, the best of the day's road, and the challenges
// friends sent with the best score played against each. Each lives in its own key as a run's code; an entry
// that does not read as a run is passed over alone, and the next write of its list lets go of it.
namespace RunBoard {

inline constexpr int kRows = 10;

// Best first; a tie keeps the run that got there first.
std::vector<RecordedRun> BestRuns(eng::Store& store);
// Puts a finished run among the ten best when it belongs there (a run of no points never does), and keeps it
// as the day's best when it beats that. True when the ten best changed.
bool Keep(eng::Store& store, const RecordedRun& run);
// The best run kept for that day's road, if any.
std::optional<RecordedRun> DayBest(eng::Store& store, int32_t day);

struct Challenge {
    RecordedRun theirs;
    int best = -1;  // the best score played against it; -1 not played yet
};
std::vector<Challenge> Challenges(eng::Store& store);
// Keeps a friend's run, newest first; the same run received again keeps its place and score. Returns its slot.
int AddChallenge(eng::Store& store, const RecordedRun& theirs);
// Records a score played against the challenge in `slot` when it beats the best so far.
void ChallengeResult(eng::Store& store, int slot, int score);

// The player's name as shown on ghosts and rows ("" until one is picked), and setting it (cleaned first).
std::string PlayerName(eng::Store& store);
void SetPlayerName(eng::Store& store, std::string_view name);
// This device's id, made from `fresh` the first time it is asked for.
uint32_t PlayerId(eng::Store& store, uint32_t fresh);

}  // namespace RunBoard
