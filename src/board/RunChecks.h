#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "board/Refusal.h"
#include "state/RunCode.h"

// What the board asks of a run before it spends a replay on it: a code that decodes, of this version, with a
// road seed, of the road of the day (its own day's seed) or a challenge result, and of a day the board takes.
namespace board {

struct DayWindow {
    int32_t today = 0;  // days since 1970-01-01, UTC
    int32_t days = 7;   // how many days back a run is still taken
};

std::optional<Refusal> checkRun(std::string_view code, DayWindow window, RecordedRun& run);

// What makes a run the same run whoever sends it: its code with the player and the name left out, hashed. A
// run copied from the board under another id or name is the run already there.
std::string runIdentity(const RecordedRun& run);

// Today, UTC, in days since 1970-01-01.
int32_t todayUtc();

}  // namespace board
