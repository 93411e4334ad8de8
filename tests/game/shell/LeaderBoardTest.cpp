// The leaderboard's rows: the device's best runs as the save keeps them, and what a touch on one does.
#include <gtest/gtest.h>

#include <string>

#include "../../support/RunScript.h"
#include "engine/Engine.h"
#include "shell/LeaderBoardScriptPlovrin.h"
#include "shell/LinhasPlovrin.h"
#include "state/RunBoard.h"
#include "state/SharedVariables.h"

namespace {

// The seed follows the score, so a run of 20 gets seed 1020 and runs with different scores never
// share one. An unseeded run carries 0 together with its flag.
RecordedRun run(int score, RecordedRun::Road road, std::string character, int32_t day, bool unseeded = false) {
    RecordedRun r;
    r.score = score;
    r.road = road;
    r.character = std::move(character);
    r.day = day;
    r.seed = unseeded ? 0 : 1000u + static_cast<uint32_t>(score);
    r.unseeded = unseeded;
    r.endFrame = 600;
    r.hops = {30, 60};
    return r;
}

// n counts from 1, as the row names Linha1 and Linha2 do, so row 1 is Linhas[0]. The LeaderBoard
// scene must be open, since nothing here is checked for null.
LinhasPlovrin& line(sim::Session& s, int n) {
    return *s.engine().findComponent<LeaderBoardScriptPlovrin>()->Linhas[n - 1].get()->get<LinhasPlovrin>();
}

std::string text(const eng::Ref<eng::TextMesh>& t) { return t.get()->text; }

}  // namespace

TEST(LeaderBoardRows, DatesReadAsDayAndMonth) {
    // The cases sit on the edges of the calendar: day 0, a leap day, a year's last day, and 1
    // March 2100, which follows 28 February because 2100 is no leap year.
    const struct {
        int y, m, d;
        const char* shown;
    } cases[] = {{1970, 1, 1, "1 Jan"},
                 {2027, 1, 2, "2 Jan"},
                 {2024, 2, 29, "29 Feb"},
                 {2026, 12, 31, "31 Dec"},
                 {2100, 3, 1, "1 Mar"}};
    for (const auto& c : cases) EXPECT_EQ(ShortDate(daysFromCivil(c.y, c.m, c.d)), c.shown) << c.shown;
}

TEST(LeaderBoardRows, TheTenBestShowInOrderWithTheirCharacterDayAndRoad) {
    sim::Session s;
    using Road = RecordedRun::Road;
    const int32_t day = daysFromCivil(2027, 1, 2);
    // Twelve runs kept in an order of their own: the board shows the ten best, best first.
    const Road roads[] = {Road::Free, Road::Day, Road::Challenge};
    // 7 and 12 share no factor, so i * 7 % 12 takes each value from 0 to 11 once. The scores are
    // 5, 26, 11 and so on, from 5 to 38 in steps of 3 without ties; the ten best run from 11 to
    // 38.
    for (int i = 0; i < 12; ++i)
        RunBoard::Keep(s.store(),
                       run(5 + (i * 7) % 12 * 3, roads[i % 3], i % 2 ? "Pink Sheep" : "Normal Sheep", day - i));
    RunBoard::Keep(s.store(), run(1, Road::Free, "Nobody We Know", day));  // below the ten: not shown
    runScript(s, "scene LeaderBoard\nframes 2\n");
    const std::vector<RecordedRun> best = RunBoard::BestRuns(s.store());
    // Stops here on a wrong count, because the loop indexes best up to 9.
    ASSERT_EQ(best.size(), 10u);
    for (int n = 1; n <= 10; ++n) {
        const LinhasPlovrin& row = line(s, n);
        const RecordedRun& r = best[static_cast<size_t>(n - 1)];
        ASSERT_TRUE(row.gameObject().activeInHierarchy()) << n;
        EXPECT_EQ(text(row.Posicao), std::to_string(n));
        EXPECT_EQ(text(row.Pontos), std::to_string(r.score));
        EXPECT_EQ(text(row.Data), ShortDate(r.day));
        EXPECT_EQ(text(row.Estrada), RoadMark(r.road));
        EXPECT_EQ(row.avatar.get()->get<eng::SpriteRenderer>()->sprite,
                  r.character == "Pink Sheep" ? "PinkSheep_Down0" : "Sheep_Down0");
        // Rows are compared with BestRuns, so the order of BestRuns itself has to be checked too,
        // or a wrong order in both would pass.
        if (n > 1) {
            EXPECT_GE(best[static_cast<size_t>(n - 2)].score, r.score);
        }
    }
    runScript(s, "expect active LeaderBoardFacebookFrame false\n");
}

TEST(LeaderBoardRows, AnEmptyBoardSaysHowToFillItAndHidesEveryRow) {
    sim::Session s;
    // The doubled backslash hands the script a backslash and an n; a real line break would end the
    // script's line early.
    runScript(s, "scene LeaderBoard\nframes 2\n"
                 "expect active LeaderBoardFacebookFrame true\n"
                 "expect text LeaderBoardTexto \"Play a run\\nto fill the board\"\n");
    for (int n = 1; n <= 10; ++n) EXPECT_FALSE(line(s, n).gameObject().activeInHierarchy()) << n;
}

TEST(LeaderBoardRows, ARunWithoutASeedSaysSoAndIsNotReplayed) {
    sim::Session s;
    const int32_t day = daysFromCivil(2027, 1, 2);
    RunBoard::Keep(s.store(), run(20, RecordedRun::Road::Free, "Normal Sheep", day));
    // The higher score puts the unseeded run on Linha1 and the seeded one, with 20, on Linha2.
    RunBoard::Keep(s.store(), run(30, RecordedRun::Road::Day, "Normal Sheep", day, true));
    const std::vector<RecordedRun> before = RunBoard::BestRuns(s.store());
    // Touching Linha1 swaps its road and date for the notice and stays on the board. After 2.6
    // seconds the notice is gone and the road is back. Linha2 then starts a replay, which shows
    // that the refused touch did not block later ones.
    runScript(s, "scene LeaderBoard\nframes 2\ntouch Linha1\nframes 2\n"
                 "expect scene LeaderBoard\nexpect var RunTape.Replaying false\n"
                 "expect active Linha1/LinhasPlovrin.Aviso true\nexpect active Linha1/LinhasPlovrin.Estrada false\n"
                 "expect active Linha1/LinhasPlovrin.Data false\n"
                 "seconds 2.6\n"
                 "expect active Linha1/LinhasPlovrin.Aviso false\nexpect text Linha1/LinhasPlovrin.Estrada Day\n"
                 "touch Linha2\nuntil scene Plovrin max 1\nexpect var RunTape.Replaying true\n");
    // before[1] is the second best run, the one shown on Linha2.
    EXPECT_EQ(shared().RunTape.Replay, before[1]);
    // Neither the refused touch nor the start of the replay may add to the kept runs or reorder
    // them.
    EXPECT_EQ(RunBoard::BestRuns(s.store()), before);
}
