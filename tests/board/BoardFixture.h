#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoardProcess.h"
#include "PlayedRuns.h"

// The API tests run once on each store: the parameter is "sqlite" or "postgres".
namespace boardtest {

// The runs the tests submit, played once per test process. Scores depend on the day's road, so the tests
// compare with what each run scored, never with fixed numbers.
struct Runs {
    RecordedRun ana, anaWorse;  // player 11: a good run and a worse one, of today's road
    RecordedRun bo, cy;         // players 12 and 13
    RecordedRun dee;            // player 14: other taps, cy's score
    RecordedRun challenge;      // player 15: cy's run raced as a challenge
    RecordedRun free;           // player 16: a free run
    RecordedRun old;            // player 17: the road of a day older than the window
    RecordedRun ahead;          // player 18: the road of a day still to come
    RecordedRun yesterday;      // player 19: yesterday's road, still in the window
};
const Runs& runs();

class BoardTest : public ::testing::TestWithParam<std::string> {
protected:
    // A board on a store of this test's own; the rate limit is out of the way unless `options` set one.
    std::unique_ptr<BoardProcess> start(std::vector<std::string> options = {});
    std::unique_ptr<Store> store_;
};

std::string storeName(const ::testing::TestParamInfo<std::string>& info);

#define BOARD_START(var, ...)                                     \
    auto var = start(__VA_ARGS__);                                \
    if (!var->why().empty()) {                                    \
        if (GetParam() == "postgres") GTEST_SKIP() << var->why(); \
        FAIL() << var->why();                                     \
    }

}  // namespace boardtest
