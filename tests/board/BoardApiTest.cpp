// The board's API over HTTP, against a real plovrin-board on each store: submissions proven and ranked, the
// day's reads, keys, deletion, and a board that keeps its runs across a restart and shares them between
// servers.
#include <sqlite3.h>

#include <pqxx/pqxx>

#include "BoardFixture.h"

namespace boardtest {

namespace {

// Prefix for a day's reads: day(20000) + "/top" gives "/days/20000/top".
std::string day(int32_t d) { return "/days/" + std::to_string(d); }

// The players of a top or friends answer, in order.
std::vector<uint32_t> players(const nlohmann::json& rows) {
    std::vector<uint32_t> out;
    for (const auto& r : rows) out.push_back(r["player"].get<uint32_t>());
    return out;
}

// Sends a DELETE with no key at all and returns its status, or 0 when no answer came back.
int answerWithoutKey(const BoardProcess& b, const std::string& path) {
    const auto r = b.client()->Delete(path.c_str());
    return r ? r->status : 0;
}

}  // namespace

TEST_P(BoardTest, HealthSaysOkWhileTheStoreAnswers) {
    // Declares `board` in the test's own scope and leaves the test if the server did not start:
    // skipped on postgres, failed on sqlite. It must therefore stand directly in the test body.
    BOARD_START(board);
    const Answer a = board->get("/health");
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.body, (nlohmann::json{{"ok", true}}));
}

TEST_P(BoardTest, AProvenRunIsStoredRankedAndShownUnderTheNameSent) {
    BOARD_START(board);
    const RecordedRun& ana = runs().ana;
    ASSERT_GT(ana.score, 0);
    // The spaces around the name are deliberate: the top list below must show it trimmed.
    const Answer a = board->submit(encodeRun(ana), "  Ana B.  ", keyFor(11));
    ASSERT_EQ(a.status, 201) << a.body;
    EXPECT_GT(a.body["run"].get<int64_t>(), 0);
    EXPECT_EQ(a.body["day"], ana.day);
    EXPECT_EQ(a.body["score"], ana.score);
    EXPECT_EQ(a.body["rank"], 1);
    EXPECT_EQ(a.body["of"], 1);

    const Answer top = board->get(day(ana.day) + "/top");
    ASSERT_EQ(top.status, 200);
    EXPECT_EQ(top.body["day"], ana.day);
    EXPECT_EQ(top.body["of"], 1);
    ASSERT_EQ(top.body["runs"].size(), 1u);
    // The whole row is compared, so an extra field fails as well as a wrong one, and the code must
    // come back exactly as it was sent.
    EXPECT_EQ(top.body["runs"][0],
              (nlohmann::json{
                  {"rank", 1}, {"player", 11}, {"name", "Ana B."}, {"score", ana.score}, {"code", encodeRun(ana)}}));
    // Without this header a browser would keep the answer from a page served by another origin.
    EXPECT_EQ(board->client()->Get("/health")->get_header_value("Access-Control-Allow-Origin"), "*");
}

TEST_P(BoardTest, TheDayRanksEachPlayersBestHigherScoreFirstAndATieToTheEarlierRun) {
    BOARD_START(board);
    const Runs& r = runs();
    // Scores depend on the day's road, so the order that the ranks below assume is asserted first.
    // The hops must differ to show that dee is a run of its own and not cy's repeated.
    ASSERT_EQ(r.dee.score, r.cy.score) << "no other taps came to cy's score";
    ASSERT_NE(r.dee.hops, r.cy.hops);
    ASSERT_GT(r.ana.score, r.anaWorse.score);
    ASSERT_GT(r.bo.score, r.cy.score);
    ASSERT_GT(r.ana.score, r.bo.score);
    // The worse run comes first: the better one takes its place; a worse one after that changes nothing.
    EXPECT_EQ(board->submit(encodeRun(r.anaWorse), "Ana", keyFor(11)).status, 201);
    // Cy goes in before Dee, and that alone puts 13 ahead of 14 in the list below.
    EXPECT_EQ(board->submit(encodeRun(r.cy), "Cy", keyFor(13)).status, 201);
    EXPECT_EQ(board->submit(encodeRun(r.dee), "Dee", keyFor(14)).status, 201);
    const Answer bo = board->submit(encodeRun(r.bo), "Bo", keyFor(12));
    // Bo beats Cy, and so also Dee with the same score. Only Ana's worse run can still be ahead,
    // which makes the rank 1 or 2 depending on the day's road.
    EXPECT_EQ(bo.body["rank"], r.bo.score > r.anaWorse.score ? 1 : 2);
    const Answer ana = board->submit(encodeRun(r.ana), "Ana", keyFor(11));
    EXPECT_EQ(ana.body["rank"], 1);
    // Five runs are stored by now, but `of` counts players, and two of the runs are player 11's.
    EXPECT_EQ(ana.body["of"], 4);

    const Answer top = board->get(day(r.ana.day) + "/top");
    EXPECT_EQ(top.body["of"], 4);
    EXPECT_EQ(players(top.body["runs"]), (std::vector<uint32_t>{11, 12, 13, 14}));
    EXPECT_EQ(top.body["runs"][0]["score"], r.ana.score);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(top.body["runs"][i]["rank"], i + 1);

    EXPECT_EQ(players(board->get(day(r.ana.day) + "/top?n=2").body["runs"]), (std::vector<uint32_t>{11, 12}));
    EXPECT_EQ(board->get(day(r.ana.day) + "/top?n=1000").body["runs"].size(), 4u) << "n is at most 100, not refused";
    // Too large an n is cut down, but zero or a word is refused.
    EXPECT_EQ(board->get(day(r.ana.day) + "/top?n=0").body["reason"], "query");
    EXPECT_EQ(board->get(day(r.ana.day) + "/top?n=two").status, 400);
    // A day nobody has played answers with an empty list, not with an error.
    EXPECT_EQ(board->get(day(r.ana.day + 2) + "/top").body,
              (nlohmann::json{{"day", r.ana.day + 2}, {"of", 0}, {"runs", nlohmann::json::array()}}));

    // Still four players: a worse run of Ana's is stored but moves nothing.
    const Answer worse = board->submit(encodeRun(r.anaWorse), "Ana", keyFor(11));
    EXPECT_EQ(worse.status, 409) << "that very run is already there";
}

TEST_P(BoardTest, ARankComesWithTheRowsAroundIt) {
    BOARD_START(board);
    const Runs& r = runs();
    for (const auto* run : {&r.ana, &r.bo, &r.cy, &r.dee})
        ASSERT_EQ(board->submit(encodeRun(*run), "P" + std::to_string(run->player), keyFor(int(run->player))).status,
                  201);
    const std::string d = day(r.ana.day);
    // One row on each side of rank 3 gives ranks 2 to 4, the player's own row included.
    const Answer cy = board->get(d + "/rank?player=13&around=1");
    ASSERT_EQ(cy.status, 200) << cy.body;
    EXPECT_EQ(cy.body["rank"], 3);
    EXPECT_EQ(cy.body["of"], 4);
    EXPECT_EQ(cy.body["score"], r.cy.score);
    EXPECT_EQ(players(cy.body["around"]), (std::vector<uint32_t>{12, 13, 14}));
    EXPECT_EQ(cy.body["around"][0]["rank"], 2);
    EXPECT_EQ(cy.body["around"][2]["rank"], 4);

    // With no `around`, the window reaches two rows each way. The leader has nobody above, so only
    // the two rows below are added, and the window is not shifted to fill up.
    EXPECT_EQ(players(board->get(d + "/rank?player=11").body["around"]), (std::vector<uint32_t>{11, 12, 13}));
    EXPECT_EQ(players(board->get(d + "/rank?player=14&around=50").body["around"]),
              (std::vector<uint32_t>{11, 12, 13, 14}));
    EXPECT_EQ(board->get(d + "/rank?player=14&around=0").body["around"].size(), 1u);
    // A player without a run that day is "none" with 404, kept apart from a missing or malformed
    // player, which is "query".
    const Answer none = board->get(d + "/rank?player=99");
    EXPECT_EQ(none.status, 404);
    EXPECT_EQ(none.body["reason"], "none");
    EXPECT_EQ(board->get(d + "/rank").body["reason"], "query");
    EXPECT_EQ(board->get(d + "/rank?player=-3").body["reason"], "query");
}

TEST_P(BoardTest, FriendsAreTheListedPlayersBestsInRankOrder) {
    BOARD_START(board);
    const Runs& r = runs();
    for (const auto* run : {&r.ana, &r.bo, &r.cy})
        ASSERT_EQ(board->submit(encodeRun(*run), "P", keyFor(int(run->player))).status, 201);
    const std::string d = day(r.ana.day);
    // The ids are out of rank order and 99 has no run: the answer is sorted by rank and leaves the
    // unknown player out.
    const Answer f = board->get(d + "/friends?players=13,99,11");
    ASSERT_EQ(f.status, 200);
    EXPECT_EQ(players(f.body["runs"]), (std::vector<uint32_t>{11, 13}));
    // Ranks are those of the whole day, not of the friends list: Cy is second here but third on
    // the board, behind Bo.
    EXPECT_EQ(f.body["runs"][1]["rank"], 3);
    EXPECT_EQ(board->get(d + "/friends?players=").body["runs"].size(), 0u);
    // Builds the ids 1 to 101, a list long enough to be refused.
    std::string many = "1";
    for (int i = 2; i <= 101; ++i) many += "," + std::to_string(i);
    EXPECT_EQ(board->get(d + "/friends?players=" + many).body["reason"], "query");
    // A gap between commas is refused, although the wholly empty list above is accepted.
    EXPECT_EQ(board->get(d + "/friends?players=1,,2").body["reason"], "query");
}

TEST_P(BoardTest, AChallengeResultIsProvenAndStoredButRankedNowhere) {
    BOARD_START(board);
    const RecordedRun& c = runs().challenge;
    ASSERT_EQ(c.road, RecordedRun::Road::Challenge);
    const Answer a = board->submit(encodeRun(c), "Eve", keyFor(15));
    ASSERT_EQ(a.status, 201) << a.body;
    EXPECT_TRUE(a.body["rank"].is_null());
    EXPECT_TRUE(a.body["of"].is_null());
    EXPECT_EQ(board->get(day(c.day) + "/top").body["of"], 0);
    // The day's list cannot show that the run was stored, so the refusal of a second copy does.
    EXPECT_EQ(board->submit(encodeRun(c), "Eve", keyFor(15)).status, 409);
}

TEST_P(BoardTest, YesterdaysRoadIsStillTaken) {
    BOARD_START(board);
    const RecordedRun& y = runs().yesterday;
    const Answer a = board->submit(encodeRun(y), "Ida", keyFor(19));
    ASSERT_EQ(a.status, 201) << a.body;
    // The answer carries the day of the road, not the day on which the run was sent.
    EXPECT_EQ(a.body["day"], today() - 1);
    EXPECT_EQ(board->get(day(today() - 1) + "/top").body["of"], 1);
}

TEST_P(BoardTest, TheFirstKeyOfAPlayerBindsTheirRunsAndTheirDeletion) {
    BOARD_START(board);
    const Runs& r = runs();
    // The worse run binds the key, which leaves the better one free to be tried first with a wrong
    // key and then with the right one.
    ASSERT_EQ(board->submit(encodeRun(r.anaWorse), "Ana", keyFor(11)).status, 201);
    const Answer stolen = board->submit(encodeRun(r.ana), "Ana", keyFor(99));
    EXPECT_EQ(stolen.status, 403);
    EXPECT_EQ(stolen.body["reason"], "key");
    EXPECT_EQ(stolen.body.dump().find(keyFor(99)), std::string::npos) << "a key is never echoed";
    // A 201 here also shows that the refused attempt stored nothing, since a stored copy would
    // have made this a 409.
    EXPECT_EQ(board->submit(encodeRun(r.ana), "Ana", keyFor(11)).status, 201);

    // Another player's key, a malformed key and no key at all are each turned away, and the count
    // of 2 below shows that none of them deleted anything.
    EXPECT_EQ(board->erase("/players/11/runs", keyFor(99)).body["reason"], "key");
    EXPECT_EQ(board->erase("/players/11/runs", "not a key").status, 403);
    EXPECT_EQ(answerWithoutKey(*board, "/players/11/runs"), 403);
    const Answer gone = board->erase("/players/11/runs", keyFor(11));
    EXPECT_EQ(gone.status, 200);
    EXPECT_EQ(gone.body, (nlohmann::json{{"deleted", 2}}));
    EXPECT_EQ(board->get(day(r.ana.day) + "/top").body["of"], 0);
    EXPECT_EQ(board->get(day(r.ana.day) + "/rank?player=11").status, 404);
    // Deleting again is not an error; it just finds nothing left.
    EXPECT_EQ(board->erase("/players/11/runs", keyFor(11)).body["deleted"], 0);
    // The id stays the key's: its runs come back with it, and only with it.
    EXPECT_EQ(board->submit(encodeRun(r.ana), "Ana", keyFor(98)).status, 403);
    // Deletion also clears the duplicate check: the same run is taken again instead of answering
    // 409.
    EXPECT_EQ(board->submit(encodeRun(r.ana), "Ana", keyFor(11)).body["rank"], 1);
    EXPECT_EQ(board->erase("/players/12/runs", keyFor(12)).body["deleted"], 0) << "a player never heard of";
}

TEST_P(BoardTest, TheBoardKeepsItsRunsAcrossARestartAndServersShareOneStore) {
    const Runs& r = runs();
    {
        BOARD_START(first);
        ASSERT_EQ(first->submit(encodeRun(r.bo), "Bo", keyFor(12)).status, 201);
        // The first server must stop cleanly, with 0, before the next ones open its store.
        EXPECT_EQ(first->stop(), 0);
    }
    // start() reuses the test's one store, so both servers read and write the same data.
    BOARD_START(again);
    BOARD_START(other);
    EXPECT_EQ(players(again->get(day(r.bo.day) + "/top").body["runs"]), (std::vector<uint32_t>{12}));
    ASSERT_EQ(other->submit(encodeRun(r.ana), "Ana", keyFor(11)).status, 201);
    // The run went in through the other server, so the duplicate has to be found in the shared
    // store, not in this process's memory.
    EXPECT_EQ(again->submit(encodeRun(r.ana), "Ana", keyFor(11)).status, 409);
    // Rank 3 counts Ana's run from the other server as well as Bo's from before the restart.
    EXPECT_EQ(again->submit(encodeRun(r.cy), "Cy", keyFor(13)).body["rank"], 3);
    EXPECT_EQ(players(other->get(day(r.bo.day) + "/top").body["runs"]), (std::vector<uint32_t>{11, 12, 13}));
}

TEST_P(BoardTest, AServerLeavesAloneADatabaseOfALaterSchemaThanItsOwn) {
    {
        // The first server sets up the tables, including schema_version, which the insert below
        // needs.
        BOARD_START(first);
        ASSERT_EQ(first->submit(encodeRun(runs().bo), "Bo", keyFor(12)).status, 201);
    }
    // As a newer server would leave it.
    const std::string later = "INSERT INTO schema_version (version) VALUES (99)";
    if (GetParam() == "postgres") {
        pqxx::connection c(store_->args.at(1));
        // A nontransaction applies the statement at once, with no commit to make.
        pqxx::nontransaction(c).exec(later);
    } else {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(store_->args.at(1).c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, later.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    // Called directly because BOARD_START would skip or fail the test on the very refusal expected
    // here.
    auto refused = start();
    EXPECT_FALSE(refused->why().empty()) << "a server must not run on tables it does not know";
}

// Each test runs once per store, and storeName ends its name with "sqlite" or "postgres".
INSTANTIATE_TEST_SUITE_P(Stores, BoardTest, ::testing::Values("sqlite", "postgres"), storeName);

}  // namespace boardtest
