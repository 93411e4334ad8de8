// The board's parts on their own: the names it shows, the numbers it reads from addresses, the token buckets,
// the checks a run meets before its replay, and proofs on several threads at once.
#include <gtest/gtest.h>

#include <future>

#include "PlayedRuns.h"
#include "board/Numbers.h"
#include "board/RunChecks.h"
#include "board/ShownName.h"
#include "board/TokenBuckets.h"
#include "board/Verifier.h"

namespace boardtest {

TEST(ShownName, CleansAsTheGameDoesAndRefusesWhatCouldTurnTheRowAround) {
    struct Case {
        const char* asked;
        const char* shown;  // null: refused
    } cases[] = {
        {"Ana", "Ana"},
        {"  Ana  ", "Ana"},
        {"A\x07na", "Ana"},                                        // a control character is cleaned away
        {"Jos\xC3\xA9", "Jos\xC3\xA9"},                            // accents
        {"\xD7\x93\xD7\xA0\xD7\x94", "\xD7\x93\xD7\xA0\xD7\x94"},  // a Hebrew name
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnop"},        // cut to 16 bytes
        {"Ana\xE2\x80\xAE", nullptr},                              // right-to-left override
        {"\xE2\x80\x8F"
         "Ana",
         nullptr},                     // right-to-left mark
        {"A\xE2\x81\xA6na", nullptr},  // left-to-right isolate
        {"A\xD8\x9Cna", nullptr},      // Arabic letter mark
        {"", nullptr},
        {" \x01 ", nullptr},
    };
    // Each name is asked on its own, so one wrong row does not hide the rows after it.
    for (const Case& c : cases) {
        const auto shown = board::shownName(c.asked);
        // value_or() turns a name refused by mistake into a readable mismatch; reading an empty
        // optional directly would be undefined.
        if (c.shown) EXPECT_EQ(shown.value_or("(refused)"), c.shown) << c.asked;
        else EXPECT_FALSE(shown.has_value()) << c.asked;
    }
}

TEST(Numbers, AreDigitsAloneWithinRange) {
    EXPECT_EQ(board::wholeNumber("42", 0, 100), 42);
    EXPECT_EQ(board::wholeNumber("-7", -10, 10), -7);
    // "101" is a proper number but one over the upper limit of 100, and the twenty digits do not
    // fit in 64 bits. Both must come back empty, neither clamped nor wrapped.
    for (const char* bad : {"", "+4", "4x", " 4", "0x10", "101", "99999999999999999999"})
        EXPECT_FALSE(board::wholeNumber(bad, 0, 100).has_value()) << bad;
    // 4294967295 is the largest uint32_t. One more, in the refused list below, must not wrap round
    // to player 0.
    EXPECT_EQ(board::playerList("1,22,4294967295"), (std::vector<uint32_t>{1, 22, 4294967295u}));
    // No text at all is an empty list and not a refusal, whereas an empty item beside a comma
    // refuses the whole list.
    EXPECT_EQ(board::playerList(""), std::vector<uint32_t>{});
    for (const char* bad : {"1,", ",1", "1,,2", "4294967296", "a"})
        EXPECT_FALSE(board::playerList(bad).has_value()) << bad;
}

TEST(TokenBuckets, AnAddressMaySendItsBurstThenWaitsForTokensWhileOthersGoOn) {
    // Half a token a second, two at most. take() answers 0 when the request may go on, otherwise
    // the seconds to wait: with the bucket empty, one token at 0.5 a second takes 2.
    board::TokenBuckets buckets(0.5, 2);
    // The test hands in its own times, so two seconds pass without sleeping and a slow machine
    // changes nothing.
    const auto t0 = board::TokenBuckets::Clock::now();
    EXPECT_EQ(buckets.take("a", t0), 0);
    EXPECT_EQ(buckets.take("a", t0), 0);
    EXPECT_EQ(buckets.take("a", t0), 2) << "a token comes back every two seconds";
    EXPECT_EQ(buckets.take("b", t0), 0) << "another address has its own bucket";
    // Two seconds at 0.5 bring back exactly one token, so this request passes and the next at the
    // same instant waits 2 again. The refused request at t0 must not have cost a token, or none
    // would be here yet.
    EXPECT_EQ(buckets.take("a", t0 + std::chrono::seconds(2)), 0);
    EXPECT_EQ(buckets.take("a", t0 + std::chrono::seconds(2)), 2);
    EXPECT_EQ(board::TokenBuckets(0, 1).take("a"), 0) << "a rate of 0 takes everything";
}

TEST(RunChecks, TheDaysABoardTakes) {
    // A fixed day in place of today's, so the limits do not move with the clock.
    const int32_t d = 20800;
    const board::DayWindow window{d, 7};
    const auto reason = [&](RecordedRun run) {
        RecordedRun out;
        const auto refused = board::checkRun(encodeRun(run), window, out);
        return refused ? refused->reason : std::string("taken");
    };
    RecordedRun run;
    run.road = RecordedRun::Road::Day;
    run.character = "Normal Sheep";
    run.endFrame = 600;
    // With d = 20800 the days 20793 to 20801 are taken: seven back and one ahead. 20792 and 20802
    // are the first refused on either side.
    for (const auto& [day, expected] : std::vector<std::pair<int32_t, std::string>>{
             {d, "taken"}, {d + 1, "taken"}, {d + 2, "day"}, {d - 7, "taken"}, {d - 8, "day"}}) {
        run.day = day;
        // The seed has to follow the day. A seed left from another day would also be refused as
        // "day", and the row would no longer test the window.
        run.seed = daySeed(day);
        EXPECT_EQ(reason(run), expected) << "day " << day - d;
    }
    // The loop leaves the run at d - 8, so the day goes back inside the window first; only the
    // seed is wrong now.
    run.day = d;
    run.seed = daySeed(d) + 1;
    EXPECT_EQ(reason(run), "day");
    // The seed is still the wrong one for the day: it is held against the day on the day road
    // alone.
    run.road = RecordedRun::Road::Challenge;
    EXPECT_EQ(reason(run), "taken") << "a challenge is on its friend's road";
    run.road = RecordedRun::Road::Free;
    EXPECT_EQ(reason(run), "road");
    // The road is still Free here, so this also fixes the order of the checks: "unseeded" is
    // answered before "road".
    run.unseeded = true;
    EXPECT_EQ(reason(run), "unseeded");
}

TEST(RunChecks, ARunIsTheSameRunWhoeverSendsIt) {
    RecordedRun run;
    run.road = RecordedRun::Road::Day;
    run.hops = {30, 60};
    RecordedRun copied = run;
    copied.player = 99;
    copied.name = "Thief";
    EXPECT_EQ(board::runIdentity(run), board::runIdentity(copied));
    // One hop moved from 60 to 61 is enough to make it another run, while a new player and name
    // were not.
    copied.hops[1] = 61;
    EXPECT_NE(board::runIdentity(run), board::runIdentity(copied));
}

TEST(Verifier, ProofsOnSeveralThreadsAtOnceComeToTheScoresOfOneAtATime) {
    std::vector<std::string> codes;
    std::vector<int> alone;
    for (int i = 0; i < 8; ++i) {
        // Each run has its own player and its own taps, from 3 taps 28 frames apart up to 10 taps
        // 35 apart, so a proof handed to the wrong caller can show as a wrong score.
        const RecordedRun run = playDayRoad({uint32_t(200 + i), "T", today(), evenTaps(3 + i, 28 + i)});
        codes.push_back(encodeRun(run));
        // Proven on this thread before the verifier exists. This is the yardstick for the threads
        // below, and is itself held against the score the game recorded.
        alone.push_back(replay::prove(codes.back()).replayed);
        EXPECT_EQ(alone.back(), run.score);
    }
    // 4 rounds of 8 codes make 32 proofs, fewer than the 64 that may wait. prove() therefore has
    // room for each, and its result can be dereferenced unchecked below.
    board::Verifier verifier(4, 64);
    std::vector<std::future<replay::Proof>> proofs;
    for (int round = 0; round < 4; ++round)
        for (const std::string& c : codes) proofs.push_back(*verifier.prove(c));
    // Proofs were asked for round by round, so i % 8 finds the code again: proof 13 is code 5 in
    // the second round.
    for (size_t i = 0; i < proofs.size(); ++i) {
        const replay::Proof p = proofs[i].get();
        EXPECT_TRUE(p.proven) << i;
        EXPECT_EQ(p.replayed, alone[i % codes.size()]) << i;
    }
}

TEST(Verifier, AFullQueueTakesNoMore) {
    board::Verifier verifier(1, 2);
    RecordedRun run;
    run.road = RecordedRun::Road::Day;
    // 10800 frames make the replay long, so the one thread is still busy with the first run while
    // the loop hands in the others.
    run.endFrame = 3 * 60 * 60;
    const std::string code = encodeRun(run);
    int refused = 0;
    std::vector<std::future<replay::Proof>> taken;
    for (int i = 0; i < 20; ++i) {
        if (auto p = verifier.prove(code)) taken.push_back(std::move(*p));
        else ++refused;
    }
    // At most 3 of the 20 are held, which leaves 17 refused. It can be more when the thread has
    // not yet taken the first run off the queue.
    EXPECT_GE(refused, 17) << "one replaying and two waiting at most";
    for (auto& p : taken) p.get();
}

}  // namespace boardtest
