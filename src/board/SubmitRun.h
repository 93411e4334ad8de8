#pragma once
#include <string_view>

#include "board/BoardOptions.h"
#include "board/BoardStore.h"
#include "board/Reply.h"
#include "board/Verifier.h"

// POST /runs: a submission read, checked, proven by replay and stored, cheapest refusals first so a bad
// submission costs no replay.
namespace board {

Reply submitRun(std::string_view body, BoardStore& store, Verifier& verifier, const BoardOptions& options);

}  // namespace board
