// Opening a friend's challenge: a code that does not hold an honest run is refused with its sentence and
// leaves the save and the next run as they were; an honest one is kept once and raced on its own road.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/MemoryStore.h"
#include "shell/ChallengeOpener.h"
#include "state/RunBoard.h"
#include "state/SaveKeys.h"
#include "state/SharedVariables.h"

namespace {

RecordedRun friendsRun() {
    RecordedRun r;
    r.road = RecordedRun::Road::Free;
    r.seed = 4242;
    r.day = 20820;
    r.player = 9;
    r.character = "Sheep";
    r.name = "Ana";
    r.score = 14;
    r.endFrame = 700;
    r.hops = {30, 60, 95, 130};
    return r;
}

// Stands in for the headless replay: an honest run comes to the 14 points the fixture claims.
int replaysToFourteen(const RecordedRun&, std::vector<eng::Vec3>*) { return 14; }

// The whole save, one line a key.
std::vector<std::string> entries(eng::MemoryStore& s) {
    std::vector<std::string> out;
    for (const auto& e : s.entries())
        out.push_back(e.key + " " + std::to_string(int(e.kind)) + " " + std::to_string(e.i) + " " +
                      std::to_string(e.f) + " " + e.s);
    return out;
}

class ChallengeOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetSharedVariables();
        shared().ReplayScore = replaysToFourteen;
        RunBoard::SetPlayerName(store, "Bo");
        keys::HiScore.set(store, 3);
    }
    void TearDown() override {
        shared().ReplayScore = nullptr;
        resetSharedVariables();
    }
    eng::MemoryStore store;
};

}  // namespace

TEST_F(ChallengeOpenerTest, ARefusedCodeSaysWhyAndChangesNothing) {
    const std::string good = encodeRun(friendsRun());
    RecordedRun raised = friendsRun();
    raised.score = 15;
    RecordedRun unseeded = friendsRun();
    unseeded.unseeded = true;
    std::string flipped = good;
    flipped[flipped.size() - 6] = flipped[flipped.size() - 6] == 'A' ? 'B' : 'A';
    struct Case {
        const char* what;
        std::string text;
        bool canReplay;
        std::string said;
    };
    const Case cases[] = {
        {"empty", "", true, "There is no code to open."},
        {"blanks", " \n\t", true, "There is no code to open."},
        {"random text", "hello there", true, "That is not a run's code."},
        {"flipped character", flipped, true, "The code is damaged: it was changed on the way."},
        {"cut tail", "https://example.com/plovrin/#c=" + good.substr(0, good.size() - 9), true,
         "The code is cut short: some of it was lost on the way."},
        {"raised score", encodeRun(raised), true, "The run in that code does not give its score: it was edited."},
        {"no seed", encodeRun(unseeded), true, "That run has no road seed, so it cannot be raced."},
        {"no replay in this game", good, false, "This game cannot check challenges."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shared().ReplayScore = c.canReplay ? replaysToFourteen : nullptr;
        const auto before = entries(store);
        EXPECT_EQ(ChallengeOpener::Open(store, c.text), c.said);
        EXPECT_EQ(entries(store), before);
        EXPECT_EQ(shared().RunTape.Road, RecordedRun::Road::Free);
        EXPECT_EQ(shared().RunTape.ChallengeSlot, -1);
    }
}

TEST_F(ChallengeOpenerTest, AnHonestLinkIsKeptOnceAndRacedOnItsRoad) {
    const RecordedRun theirs = friendsRun();
    const std::string link = ChallengeOpener::Link(theirs);
    EXPECT_EQ(link.rfind("https://example.com/plovrin/#c=", 0), 0u) << link;
    EXPECT_EQ(ChallengeOpener::Open(store, link + "\n"), "");
    EXPECT_EQ(shared().RunTape.Road, RecordedRun::Road::Challenge);
    EXPECT_EQ(shared().RunTape.Seed, theirs.seed);
    EXPECT_EQ(shared().RunTape.ChallengeSlot, 0);
    EXPECT_EQ(shared().RunTape.Raced, theirs);
    RunBoard::ChallengeResult(store, 0, 9);

    // The same link again, pasted as a bare code, races the same slot and keeps the score played.
    EXPECT_EQ(ChallengeOpener::Open(store, encodeRun(theirs)), "");
    const auto kept = RunBoard::Challenges(store);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].theirs, theirs);
    EXPECT_EQ(kept[0].best, 9);
    EXPECT_EQ(shared().RunTape.ChallengeSlot, 0);
}

TEST_F(ChallengeOpenerTest, TheDayRoadIsTheDaysSeedAgainstTheDaysBest) {
    RecordedRun best = friendsRun();
    best.road = RecordedRun::Road::Day;
    best.seed = daySeed(best.day);
    RunBoard::Keep(store, best);
    ChallengeOpener::RaceDay(store, best.day);
    EXPECT_EQ(shared().RunTape.Road, RecordedRun::Road::Day);
    EXPECT_EQ(shared().RunTape.Seed, daySeed(best.day));
    EXPECT_EQ(shared().RunTape.Raced, best);
    // The next day is another road, with nobody to race yet.
    ChallengeOpener::RaceDay(store, best.day + 1);
    EXPECT_EQ(shared().RunTape.Seed, daySeed(best.day + 1));
    EXPECT_NE(daySeed(best.day + 1), daySeed(best.day));
    EXPECT_EQ(shared().RunTape.Raced, RecordedRun{});
}
