#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "board/BoardStore.h"
#include "board/Reply.h"

// The reads of a day's board (GET /days/D/top, /rank, /friends) and a player's deletion of their runs, from
// the request's values as they came; none of them waits for a replay.
namespace board {

using Param = std::optional<std::string>;

Reply dayTop(BoardStore& store, int32_t day, const Param& n);
Reply dayRank(BoardStore& store, int32_t day, const Param& player, const Param& around);
Reply dayFriends(BoardStore& store, int32_t day, const Param& players);
Reply eraseRuns(BoardStore& store, uint32_t player, const std::string& authorization);

inline constexpr int kMaxTop = 100, kMaxAround = 10, kMaxFriends = 100;

}  // namespace board
