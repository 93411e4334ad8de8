#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/RunCode.h"

// Where the board keeps its runs: one interface, kept in SQLite on one machine (SqliteBoard) or in PostgreSQL
// shared by several servers (PostgresBoard). Every call may come from any thread; a store that cannot answer
// throws std::runtime_error, which the server turns into 503.
//
// Ranking: a day's road ranks each player's best run of that day, the higher score first and, on a tie, the
// earlier submission (the smaller run id). Besides the runs, each store keeps per day each player's best
// (day_best), how many players stand at each score (day_scores) and, at each score, per block of kBlock run
// ids (day_blocks): a rank is the players above a score, plus those of equal score in earlier blocks, plus
// those before it in its own block; every part is an index range that grows with the scores and blocks there
// are, never with the runs stored.
namespace board {

inline constexpr int64_t kBlock = 1024;

struct NewRun {
    uint32_t player = 0;
    int32_t day = 0;
    RecordedRun::Road road = RecordedRun::Road::Day;
    int32_t score = 0;
    std::string name;  // shown, already cleaned
    std::string code;
    std::string identity;  // runIdentity()
};

struct Row {
    int64_t rank = 0;
    uint32_t player = 0;
    std::string name;
    int32_t score = 0;
    std::string code;
};

struct Top {
    int64_t of = 0;
    std::vector<Row> rows;
};

struct Standing {
    Row row;
    int64_t of = 0;
    std::vector<Row> around;  // rank order, the player's own row among them
};

enum class KeyCheck { Unbound, Same, Other };

struct Added {
    enum Outcome { Stored, Duplicate, WrongKey } outcome = Stored;
    int64_t run = 0;
    std::optional<int64_t> rank, of;  // the player's standing on the day after this run; none for a challenge
};

class BoardStore {
public:
    virtual ~BoardStore() = default;

    virtual bool healthy() = 0;
    // Early answers that spare a replay; add() decides again under its own lock.
    virtual KeyCheck key(uint32_t player, const std::string& keyHash) = 0;
    virtual bool hasRun(const std::string& identity) = 0;
    // Binds the key on the player's first run; stores the run; moves the player's day's best.
    virtual Added add(const NewRun& run, const std::string& keyHash) = 0;

    virtual Top top(int32_t day, int n) = 0;
    virtual std::optional<Standing> standing(int32_t day, uint32_t player, int around) = 0;
    virtual std::vector<Row> bests(int32_t day, const std::vector<uint32_t>& players) = 0;
    // The number of runs deleted; nothing when the key is not the player's.
    virtual std::optional<int64_t> erase(uint32_t player, const std::string& keyHash) = 0;

    // Puts many proven runs in at once, straight into the tables (the benchmark's million), all under one key;
    // their players and their days must have no runs yet.
    virtual void load(const std::vector<NewRun>& runs, const std::string& keyHash) = 0;
};

}  // namespace board
