/*
 * Creates and upgrades the board's tables, then gives a connection the named statements SqlBoard
 * runs. migrate must come first, since those statements read the tables it makes. One ranking
 * order holds throughout, score descending and then run id ascending: in the day_best_order index,
 * the top query and the neighbour queries. day_scores and day_blocks repeat day_best as counts,
 * and no constraint ties them together, so the transactions in SqlBoard have to.
 */
#include "SqlSchema.h"

#include <stdexcept>
#include <string>

namespace board {

namespace {

// Each entry moves a database from the version before it to its own (the first from none to 1).
std::vector<std::string> steps(Dialect d) {
    const bool pg = d == Dialect::Postgres;
    // The id also breaks ties, the smaller one ranking first, so ids have to grow. AUTOINCREMENT
    // keeps SQLite from giving an erased run's id to a new one.
    const std::string runId = pg ? "BIGSERIAL PRIMARY KEY" : "INTEGER PRIMARY KEY AUTOINCREMENT";
    // Keeps a SQLite row inside its primary key's tree, which saves a second lookup. The runs
    // table goes without it, as AUTOINCREMENT needs a rowid.
    const std::string clustered = pg ? "" : " WITHOUT ROWID";
    // Only a version number is recorded, so a database that has run an entry will not see later
    // edits to it; a schema change needs a new entry at the end.
    return {
        "CREATE TABLE players (id BIGINT PRIMARY KEY, key_hash TEXT NOT NULL)" + clustered +
            ";"
            "CREATE TABLE runs (id " +
            runId +
            ", player BIGINT NOT NULL, day INTEGER NOT NULL, road INTEGER NOT NULL,"
            " score INTEGER NOT NULL, name TEXT NOT NULL, code TEXT NOT NULL, identity TEXT NOT NULL UNIQUE,"
            " received BIGINT NOT NULL);"
            "CREATE INDEX runs_player ON runs (player);"
            "CREATE TABLE day_best (day INTEGER NOT NULL, player BIGINT NOT NULL, run BIGINT NOT NULL,"
            " score INTEGER NOT NULL, name TEXT NOT NULL, code TEXT NOT NULL, PRIMARY KEY (day, player))" +
            clustered +
            ";"
            "CREATE INDEX day_best_order ON day_best (day, score DESC, run);"
            "CREATE INDEX day_best_player ON day_best (player);"
            "CREATE TABLE day_scores (day INTEGER NOT NULL, score INTEGER NOT NULL, players BIGINT NOT NULL,"
            " PRIMARY KEY (day, score))" +
            clustered +
            ";"
            "CREATE TABLE day_blocks (day INTEGER NOT NULL, score INTEGER NOT NULL, block BIGINT NOT NULL,"
            " players BIGINT NOT NULL, PRIMARY KEY (day, score, block))" +
            clustered + ";",
    };
}

// A row of a day's board: who, under which name, what score, the run's code, and the run's id. The best run's
// name and code are kept beside it, so a day's rows are read from its index and table alone.
constexpr const char* kRow = "SELECT player, name, score, code, run FROM day_best ";

}  // namespace

void migrate(SqlConnection& c) {
    const bool pg = c.dialect() == Dialect::Postgres;
    const std::vector<std::string> all = steps(c.dialect());
    c.begin(true);
    try {
        // Servers starting together on one PostgreSQL take turns here; SQLite's write lock does the same.
        if (pg) c.script("SELECT pg_advisory_xact_lock(8089261)");
        c.script("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
        c.prepare("schema version", "SELECT CAST(COALESCE(MAX(version), 0) AS BIGINT) FROM schema_version");
        c.prepare("set schema version", "INSERT INTO schema_version (version) VALUES ($1)");
        const int64_t at = integer(c.run("schema version", {}).at(0).at(0));
        if (at > static_cast<int64_t>(all.size()))
            throw std::runtime_error("the board's database is at schema version " + std::to_string(at) +
                                     ", later than this server's " + std::to_string(all.size()));
        // An empty version table reads as 0, so a new database runs all[0] and records 1, while
        // one already at 1 skips the loop. Step and number share the transaction, so a failed step
        // leaves neither.
        for (int64_t v = at + 1; v <= static_cast<int64_t>(all.size()); ++v) {
            c.script(all[static_cast<size_t>(v - 1)]);
            c.run("set schema version", {v});
        }
        c.commit();
    } catch (...) {
        c.rollback();
        throw;
    }
}

void prepareStatements(SqlConnection& c) {
    const bool pg = c.dialect() == Dialect::Postgres;
    const std::string row = kRow;
    c.prepare("health", "SELECT 1");
    c.prepare("key of", "SELECT key_hash FROM players WHERE id = $1");
    // FOR UPDATE holds the player's row until the transaction ends. SQLite has no such clause, and
    // there the write transaction already keeps other writers out.
    c.prepare("lock key", std::string("SELECT key_hash FROM players WHERE id = $1") + (pg ? " FOR UPDATE" : ""));
    c.prepare("bind key", "INSERT INTO players (id, key_hash) VALUES ($1, $2) ON CONFLICT (id) DO NOTHING");
    c.prepare("has run", "SELECT 1 FROM runs WHERE identity = $1");
    // A known identity inserts nothing and returns no row, which is how add sees a duplicate.
    c.prepare("add run", "INSERT INTO runs (player, day, road, score, name, code, identity, received)"
                         " VALUES ($1, $2, $3, $4, $5, $6, $7, $8) ON CONFLICT (identity) DO NOTHING RETURNING id");
    c.prepare("best of", "SELECT run, score FROM day_best WHERE day = $1 AND player = $2");
    c.prepare("insert best",
              "INSERT INTO day_best (day, player, run, score, name, code) VALUES ($1, $2, $3, $4, $5, $6)");
    c.prepare("update best",
              "UPDATE day_best SET run = $3, score = $4, name = $5, code = $6 WHERE day = $1 AND player = $2");
    // The first player at a score makes the row and later moves add to it: 3 players and a move of
    // -1 leave 2. A row may stay at 0, which adds nothing to the sums.
    c.prepare("count score", "INSERT INTO day_scores (day, score, players) VALUES ($1, $2, $3) ON CONFLICT (day, score)"
                             " DO UPDATE SET players = day_scores.players + excluded.players");
    c.prepare("count block",
              "INSERT INTO day_blocks (day, score, block, players) VALUES ($1, $2, $3, $4)"
              " ON CONFLICT (day, score, block) DO UPDATE SET players = day_blocks.players + excluded.players");
    // $1 day, $2 score, $3 the run's block, $4 the block's first run id, $5 the run.
    c.prepare("rank",
              "SELECT CAST(1 + (SELECT COALESCE(SUM(players), 0) FROM day_scores WHERE day = $1 AND score > $2)"
              " + (SELECT COALESCE(SUM(players), 0) FROM day_blocks WHERE day = $1 AND score = $2 AND block < $3)"
              " + (SELECT COUNT(*) FROM day_best WHERE day = $1 AND score = $2 AND run >= $4 AND run < $5) AS BIGINT),"
              " CAST((SELECT COALESCE(SUM(players), 0) FROM day_scores WHERE day = $1) AS BIGINT)");
    // One statement, so one snapshot and one round trip: the rows, each with the day's count of players.
    c.prepare("top", "SELECT player, name, score, code, run, CAST((SELECT COALESCE(SUM(players), 0) FROM day_scores"
                     " WHERE day = $1) AS BIGINT) FROM day_best WHERE day = $1 ORDER BY score DESC, run ASC LIMIT $2");
    c.prepare("best row", row + "WHERE day = $1 AND player = $2");
    // These four find the neighbours, nearest first. With 90 (run 4), 80 (runs 2, 5, 9) and 70
    // (run 1), run 5 gets run 2, run 4, run 9 and run 1 in turn.
    c.prepare("above in tie", row + "WHERE day = $1 AND score = $2 AND run < $3 ORDER BY run DESC LIMIT $4");
    c.prepare("above", row + "WHERE day = $1 AND score > $2 ORDER BY score ASC, run DESC LIMIT $3");
    c.prepare("below in tie", row + "WHERE day = $1 AND score = $2 AND run > $3 ORDER BY run ASC LIMIT $4");
    c.prepare("below", row + "WHERE day = $1 AND score < $2 ORDER BY score DESC, run ASC LIMIT $3");
    c.prepare("player bests", "SELECT day, score, run FROM day_best WHERE player = $1");
    c.prepare("drop bests", "DELETE FROM day_best WHERE player = $1");
    // Returns one row per deleted run, which erase counts.
    c.prepare("drop runs", "DELETE FROM runs WHERE player = $1 RETURNING id");
    c.prepare("next run id", "SELECT CAST(COALESCE(MAX(id), 0) + 1 AS BIGINT) FROM runs");
    // Loaded rows bring their own ids, which leaves PostgreSQL's sequence behind; without setval a
    // later add could draw an id in use. SQLite's AUTOINCREMENT goes by the largest id itself.
    c.prepare("after load",
              pg ? "SELECT setval(pg_get_serial_sequence('runs', 'id'), (SELECT MAX(id) FROM runs))" : "SELECT 1");
}

}  // namespace board
