// What the save keeps for the online board: the bounded queue of runs to send, the device's key, and the
// last standing and friends' rows, read back whatever the save holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/MemoryStore.h"
#include "platform/headless/ScriptedBoard.h"
#include "state/BoardSave.h"
#include "state/SaveKeys.h"

namespace {

// The seed keeps runs with equal scores apart: two runs alike in everything have the same code,
// and the queue holds such a run once.
RecordedRun run(int score, uint32_t seed) {
    RecordedRun r;
    r.road = RecordedRun::Road::Day;
    r.score = score;
    r.seed = seed;
    r.character = "Normal Sheep";
    r.endFrame = 600;
    return r;
}

// Gives the scores in queue order. The decode result is not looked at, because Queue already
// leaves out entries that do not read.
std::vector<int> scores(eng::Store& store) {
    std::vector<int> out;
    for (const std::string& code : BoardSave::Queue(store)) {
        RecordedRun r;
        decodeRun(code, r);
        out.push_back(r.score);
    }
    return out;
}

TEST(BoardSave, FullQueueLetsItsLowestScoreGo) {
    struct Case {
        const char* what;
        int incoming;
        bool queued;
        std::vector<int> after;
    };
    // The queue before each case: ten runs scoring 5 3 8 3 9 4 7 6 10 2, oldest first.
    const std::vector<int> before{5, 3, 8, 3, 9, 4, 7, 6, 10, 2};
    // A new run goes to the end and the lowest leaves. The 2 happens to be last, so its successor
    // lands in the same place: 4 in, 2 out, and the list ends in 10, 4.
    const Case cases[] = {
        {"a higher run pushes the lowest out", 4, true, {5, 3, 8, 3, 9, 4, 7, 6, 10, 4}},
        {"a run below them all is not kept", 1, false, before},
        {"a tie with the lowest lets the older go", 2, true, before},
        {"the best run so far stays", 11, true, {5, 3, 8, 3, 9, 4, 7, 6, 10, 11}},
    };
    for (const Case& c : cases) {
        eng::MemoryStore store;
        uint32_t seed = 1;
        // Every run gets its own seed, so the two runs of 3 count as two entries.
        for (int s : before) ASSERT_TRUE(BoardSave::Enqueue(store, run(s, seed++)));
        EXPECT_EQ(BoardSave::Enqueue(store, run(c.incoming, 100)), c.queued) << c.what;
        EXPECT_EQ(scores(store), c.after) << c.what;
        // In the tie the scores look the same before and after, so only the code in the last slot,
        // with seed 100, shows that the newer 2 replaced the older one.
        EXPECT_EQ(keys::BoardQueue[9].get(store) == encodeRun(run(c.incoming, 100)), c.queued) << c.what;
    }
    // With the 2 gone, the older 3 goes next.
    eng::MemoryStore store;
    uint32_t seed = 1;
    for (int s : before) BoardSave::Enqueue(store, run(s, seed++));
    BoardSave::Enqueue(store, run(11, 100));
    // 11 has pushed out the 2, leaving two runs of 3. 12 takes out the one in second place and the
    // one behind the 8 stays.
    BoardSave::Enqueue(store, run(12, 101));
    EXPECT_EQ(scores(store), (std::vector<int>{5, 8, 3, 9, 4, 7, 6, 10, 11, 12}));
}

TEST(BoardSave, DequeueKeepsTheOrderAndPassesOverWhatDoesNotRead) {
    eng::MemoryStore store;
    // The seed equals the score, so a run's code can be built again below to name the entry to
    // remove.
    for (int s : {1, 2, 3}) BoardSave::Enqueue(store, run(s, static_cast<uint32_t>(s)));
    keys::BoardQueue[1].set(store, "not a code");
    EXPECT_EQ(scores(store), (std::vector<int>{1, 3}));
    // Entries are removed by their code, not by position. The rest is written back without gaps:
    // run 3 moves from slot 2 to slot 0, the unreadable entry goes as well, and the freed slot is
    // emptied.
    BoardSave::Dequeue(store, encodeRun(run(1, 1)));
    EXPECT_EQ(scores(store), (std::vector<int>{3}));
    EXPECT_EQ(keys::BoardQueue[0].get(store), encodeRun(run(3, 3)));
    EXPECT_EQ(keys::BoardQueue[1].get(store), "");
    // The same run queued twice is one entry.
    BoardSave::Enqueue(store, run(3, 3));
    EXPECT_EQ(scores(store), (std::vector<int>{3}));
}

TEST(BoardSave, KeyIsMadeOnceAsHexAndAKeptOneStays) {
    eng::MemoryStore store;
    plat::ScriptedBoard board;
    const std::string key = BoardSave::Key(store, board);
    // Two digits for each of sixteen bytes, with the leading zero kept: 10 is written 0a, not a.
    EXPECT_EQ(key, "000102030405060708090a0b0c0d0e0f");
    EXPECT_EQ(BoardSave::Key(store, board), key);
    // A key that is not 32 lowercase hex characters (edited, cut) is made anew.
    for (const char* bad : {"", "ABCDEF0123456789ABCDEF0123456789", "0123", "0123456789abcdef0123456789abcdeg"}) {
        keys::BoardKey.set(store, bad);
        const std::string made = BoardSave::Key(store, board);
        EXPECT_EQ(made.size(), 32u) << bad;
        EXPECT_NE(made, bad);
        EXPECT_EQ(made.find_first_not_of("0123456789abcdef"), std::string::npos);
    }
}

TEST(BoardSave, StandingAndFriendsReadBackAndAnythingElseReadsAsNothing) {
    eng::MemoryStore store;
    // -1 means that no standing is kept; 0 would be a real day, 1 January 1970.
    EXPECT_EQ(BoardSave::KeptStanding(store).day, -1);
    BoardSave::KeepStanding(store, {20820, 12, 340});
    const BoardSave::Standing s = BoardSave::KeptStanding(store);
    EXPECT_EQ(s.day, 20820);
    EXPECT_EQ(s.rank, 12);
    EXPECT_EQ(s.of, 340);

    // 4000000000 does not fit a signed 32-bit integer, so the player's number must be written and
    // read as unsigned.
    BoardSave::KeepFriends(store, 20820, {{3, 77, "Ana", 40}, {200, 4000000000u, "Bruno", 9}});
    const auto rows = BoardSave::KeptFriends(store, 20820);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].player, 4000000000u);
    EXPECT_EQ(rows[1].name, "Bruno");
    // The rows belong to the day they were kept for; asking for the next day gives none.
    EXPECT_TRUE(BoardSave::KeptFriends(store, 20821).empty());

    // Covers an empty value, an array in place of an object, a field of the wrong type, a number
    // where a list belongs, and text that is not JSON. Each must read as nothing kept, without an
    // exception.
    for (const char* bad : {"", "[1,2]", "{\"day\":\"x\"}", "{\"day\":20820,\"runs\":7}", "{bad json"}) {
        keys::BoardStanding.set(store, bad);
        keys::BoardFriends.set(store, bad);
        EXPECT_EQ(BoardSave::KeptStanding(store).rank, 0) << bad;
        EXPECT_TRUE(BoardSave::KeptFriends(store, 20820).empty()) << bad;
    }
}

}  // namespace
