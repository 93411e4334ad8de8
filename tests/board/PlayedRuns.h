#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "state/RunCode.h"

// Runs made the way a phone makes them: the game played headless through its screens and its input, the
// recorded run taken from the tape. The board takes nothing hand-made as a real run.
namespace boardtest {

struct Play {
    uint32_t player = 1;
    std::string name = "Ana";
    int32_t day = 0;        // the device's date, in days since 1970-01-01
    std::vector<int> taps;  // frames between taps, from the run's 20th frame
    int standFrames = 0;    // frames to stand after the last tap before leaving the run (0: play on until it ends)
};

// The road of the day, played from the multiplayer screen.
RecordedRun playDayRoad(const Play& p);
// An ordinary run from the menu: a free run, which the board does not take.
RecordedRun playFreeRun(const Play& p);
// A challenge result: `theirs` shared as a link, then raced from the multiplayer screen.
RecordedRun playChallenge(const RecordedRun& theirs, const Play& p);

// `count` taps `gap` frames apart.
std::vector<int> evenTaps(int count, int gap);

int32_t today();

}  // namespace boardtest
