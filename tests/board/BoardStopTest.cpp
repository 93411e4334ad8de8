// A board told to stop stops, however soon after it said it listens: a test or a service manager that starts
// it and stops it at once must not wait for ever.
#include <gtest/gtest.h>

#include "BoardProcess.h"

namespace {

TEST(BoardStop, ASignalAsSoonAsItListensStopsIt) {
    const boardtest::Store store("sqlite");
    ASSERT_EQ(store.why, "");
    for (int i = 0; i < 40; ++i) {
        boardtest::BoardProcess board(store, {});
        ASSERT_EQ(board.why(), "");
        // stop() gives -1 when the board is still running ten seconds after its SIGTERM.
        ASSERT_EQ(board.stop(), 0) << "start " << i;
    }
}

}  // namespace
