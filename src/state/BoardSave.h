#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BoardLink.h"
#include "engine/Services.h"
#include "state/RunCode.h"

// What the save keeps for the online board: the finished runs waiting to be sent, the device's secret key,
// and the board's last word on the day (the player's standing and friends' best runs), so a visit with no
// network still shows what was last known.
namespace BoardSave {

// Finished runs waiting for the board, oldest first; an entry that does not read as a run is passed over.
std::vector<std::string> Queue(eng::Store& store);
// Puts a finished run's code at the end of the queue. A full queue lets its lowest score go (the older of
// two equal ones), which is the new run itself when it scores lowest. True when the run is queued.
bool Enqueue(eng::Store& store, const RecordedRun& run);
// Takes a code out of the queue (delivered, or refused for good).
void Dequeue(eng::Store& store, std::string_view code);

// The device's board key, made from `link`'s good random source the first time it is asked for.
std::string Key(eng::Store& store, eng::BoardLink& link);

struct Row {
    int rank = 0;
    uint32_t player = 0;
    std::string name;
    int score = 0;
};
struct Standing {
    int32_t day = -1;      // -1: nothing known
    int rank = 0, of = 0;  // rank 0: the player has no run that day
};
inline constexpr size_t kFriendRows = 10;

Standing KeptStanding(eng::Store& store);
void KeepStanding(eng::Store& store, const Standing& s);
// Friends' best runs of `day`, rank order; empty for another day than the one kept.
std::vector<Row> KeptFriends(eng::Store& store, int32_t day);
void KeepFriends(eng::Store& store, int32_t day, const std::vector<Row>& rows);

}  // namespace BoardSave
