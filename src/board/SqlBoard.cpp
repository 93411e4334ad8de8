/*
 * Stores runs, player keys and each day's bests in SQL tables, on connections lent from a pool.
 * Work of several statements goes through within, which makes it one transaction and repeats it on
 * TryAgain; single reads take a Lease directly. Ranks are not stored: day_scores and day_blocks
 * hold player counts per score and per block of run ids, and rankOf sums them. So a change to
 * day_best must change those counts in the same transaction, as add, erase and load do.
 */
#include "SqlBoard.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <tuple>

#include "board/SqlSchema.h"

namespace board {

namespace {

// Counts the first attempt too: the fifth TryAgain goes to the caller.
constexpr int kTries = 5;

// Block numbers are stored in day_blocks, so a different kBlock would no longer match the rows
// already there.
int64_t blockOf(int64_t run) { return run / kBlock; }

// A row from the statements that select kRow's columns.
Row rowOf(const std::vector<Value>& r, int64_t rank) {
    return {rank, static_cast<uint32_t>(integer(r.at(0))), text(r.at(1)), static_cast<int32_t>(integer(r.at(2))),
            text(r.at(3))};
}

// The rank of a best of (score, run) on its day, and how many players that day has.
std::pair<int64_t, int64_t> rankOf(SqlConnection& c, int32_t day, int64_t score, int64_t run) {
    // Only the run's own block is counted row by row; the rest comes from stored sums. With 30
    // players on higher scores, 4 on the same score in earlier blocks and 2 before this run in its
    // block, the rank is 1 + 30 + 4 + 2 = 37.
    const Rows r = c.run("rank", {int64_t{day}, score, blockOf(run), blockOf(run) * kBlock, run});
    return {integer(r.at(0).at(0)), integer(r.at(0).at(1))};
}

// Players coming to (+1) or leaving (-1) a score on a day. The rows are written in one order, the same in
// every transaction, so two writers never wait for each other in a circle.
struct Move {
    int32_t day;
    int64_t score;
    int64_t run;
    int64_t by;
};
void count(SqlConnection& c, std::vector<Move> moves) {
    // Moves are summed per key first, so each key costs at most one statement, and the maps'
    // sorting gives the write order. A best going from 50 to 70 writes -1 at 50 and +1 at 70 in
    // both tables.
    std::map<std::tuple<int32_t, int64_t>, int64_t> scores;
    std::map<std::tuple<int32_t, int64_t, int64_t>, int64_t> blocks;
    for (const Move& m : moves) {
        scores[{m.day, m.score}] += m.by;
        blocks[{m.day, m.score, blockOf(m.run)}] += m.by;
    }
    for (const auto& [k, by] : scores)
        if (by) c.run("count score", {int64_t{std::get<0>(k)}, std::get<1>(k), by});
    for (const auto& [k, by] : blocks)
        if (by) c.run("count block", {int64_t{std::get<0>(k)}, std::get<1>(k), std::get<2>(k), by});
}

Added outcome(Added::Outcome o) {
    Added a;
    a.outcome = o;
    return a;
}

int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

SqlBoard::SqlBoard(Connect connect, size_t connections)
    : connect_(std::move(connect)), limit_(std::max<size_t>(1, connections)) {
    std::unique_ptr<SqlConnection> first = connect_();
    // Must come before preparing, as the statements name tables that it creates.
    migrate(*first);
    prepareStatements(*first);
    idle_.push_back(std::move(first));
    open_ = 1;
}

std::unique_ptr<SqlConnection> SqlBoard::borrow() {
    {
        std::unique_lock lock(mutex_);
        back_.wait(lock, [this] { return !idle_.empty() || open_ < limit_; });
        if (!idle_.empty()) {
            std::unique_ptr<SqlConnection> c = std::move(idle_.back());
            idle_.pop_back();
            return c;
        }
        // The place is counted under the lock but the connection is made outside it, so a slow
        // connect holds up no other caller and open_ cannot pass limit_.
        ++open_;
    }
    try {
        std::unique_ptr<SqlConnection> c = connect_();
        prepareStatements(*c);
        return c;
    } catch (...) {
        // Frees the place counted above; without this each failed connect would shrink the pool
        // for good.
        giveBack(nullptr);
        throw;
    }
}

void SqlBoard::giveBack(std::unique_ptr<SqlConnection> c) {
    {
        std::lock_guard lock(mutex_);
        // open_ counts idle and lent connections together. A lost one, or the null of a failed
        // connect, gives up its place, and a later borrow connects anew.
        if (c && c->usable()) idle_.push_back(std::move(c));
        else --open_;
    }
    back_.notify_one();
}

// Returns the connection on every way out of a scope, exceptions included. A thread holding one
// must not ask for another: in a pool of one it would wait for itself.
class SqlBoard::Lease {
public:
    explicit Lease(SqlBoard& board) : board_(board), c_(board.borrow()) {}
    ~Lease() { board_.giveBack(std::move(c_)); }
    SqlConnection& operator*() { return *c_; }

private:
    SqlBoard& board_;
    std::unique_ptr<SqlConnection> c_;
};

// Each attempt has its own Lease, so the connection is back in the pool before the next begins.
// The work may run several times, so it must build its result afresh, and it must leave a
// transaction open for the commit.
template <class F>
auto SqlBoard::within(bool write, F&& work) {
    for (int attempt = 1;; ++attempt) {
        Lease lease(*this);
        SqlConnection& c = *lease;
        try {
            c.begin(write);
            auto result = work(c);
            c.commit();
            return result;
        } catch (const TryAgain&) {
            c.rollback();
            if (attempt == kTries) throw;
        } catch (...) {
            c.rollback();
            throw;
        }
    }
}

bool SqlBoard::healthy() {
    try {
        Lease lease(*this);
        return !(*lease).run("health", {}).empty();
    } catch (const std::exception&) {
        return false;
    }
}

// Reads without a lock, so the answer may be outdated when used; add and erase compare the hash
// again under the player's lock.
KeyCheck SqlBoard::key(uint32_t player, const std::string& keyHash) {
    Lease lease(*this);
    const Rows r = (*lease).run("key of", {int64_t{player}});
    if (r.empty()) return KeyCheck::Unbound;
    return text(r[0][0]) == keyHash ? KeyCheck::Same : KeyCheck::Other;
}

bool SqlBoard::hasRun(const std::string& identity) {
    Lease lease(*this);
    return !(*lease).run("has run", {identity}).empty();
}

Added SqlBoard::add(const NewRun& run, const std::string& keyHash) {
    return within(true, [&](SqlConnection& c) {
        const int64_t player = run.player;
        // Does nothing when the player already has a key, so the next line reads the key that
        // stands. Its lock lasts until the transaction ends, which keeps two submissions of one
        // player from both judging the same old best.
        c.run("bind key", {player, keyHash});
        if (text(c.run("lock key", {player}).at(0).at(0)) != keyHash) return outcome(Added::WrongKey);
        const Rows id = c.run("add run", {player, int64_t{run.day}, int64_t{static_cast<int>(run.road)},
                                          int64_t{run.score}, run.name, run.code, run.identity, nowMs()});
        if (id.empty()) {
            // Nothing of a refused submission stays, its key's binding neither: only an accepted run binds.
            c.rollback();
            // The commit in within follows this return and needs an open transaction.
            c.begin(true);
            return outcome(Added::Duplicate);
        }
        Added added = outcome(Added::Stored);
        added.run = integer(id[0][0]);
        if (run.road != RecordedRun::Road::Day) return added;
        // Only a strictly higher score replaces a best. If run 8 holds 50, a new 50 as run 12
        // changes nothing and the rank returned is run 8's; a 70 takes its place.
        int64_t bestRun = added.run, bestScore = run.score;
        const Rows old = c.run("best of", {int64_t{run.day}, player});
        if (old.empty()) {
            c.run("insert best", {int64_t{run.day}, player, bestRun, bestScore, run.name, run.code});
            count(c, {{run.day, bestScore, bestRun, +1}});
        } else if (run.score > integer(old[0][1])) {
            c.run("update best", {int64_t{run.day}, player, bestRun, bestScore, run.name, run.code});
            count(c, {{run.day, integer(old[0][1]), integer(old[0][0]), -1}, {run.day, bestScore, bestRun, +1}});
        } else {
            bestRun = integer(old[0][0]);
            bestScore = integer(old[0][1]);
        }
        const auto [rank, of] = rankOf(c, run.day, bestScore, bestRun);
        added.rank = rank;
        added.of = of;
        return added;
    });
}

Top SqlBoard::top(int32_t day, int n) {
    Lease lease(*this);
    Top t;
    for (const auto& r : (*lease).run("top", {int64_t{day}, int64_t{n}})) {
        // Rows arrive best first from the first place on, so position is rank. Column 5 repeats
        // the day's player count on each row.
        t.rows.push_back(rowOf(r, int64_t(t.rows.size()) + 1));
        t.of = integer(r.at(5));
    }
    return t;
}

std::optional<Standing> SqlBoard::standing(int32_t day, uint32_t player, int around) {
    return within(false, [&](SqlConnection& c) -> std::optional<Standing> {
        const Rows best = c.run("best row", {int64_t{day}, int64_t{player}});
        if (best.empty()) return std::nullopt;
        const int64_t score = integer(best[0][2]), run = integer(best[0][4]);
        Standing s;
        const auto [rank, of] = rankOf(c, day, score, run);
        s.row = rowOf(best[0], rank);
        s.of = of;
        const int64_t k = around;
        // Nearest first on each side: those of the same score, then those of the next scores.
        Rows above = c.run("above in tie", {int64_t{day}, score, run, k});
        // Other scores fill only what the tie leaves open: with k = 5 and 2 tied players above, 3
        // more are asked for.
        if (int64_t(above.size()) < k) {
            const Rows more = c.run("above", {int64_t{day}, score, k - int64_t(above.size())});
            above.insert(above.end(), more.begin(), more.end());
        }
        Rows below = c.run("below in tie", {int64_t{day}, score, run, k});
        if (int64_t(below.size()) < k) {
            const Rows more = c.run("below", {int64_t{day}, score, k - int64_t(below.size())});
            below.insert(below.end(), more.begin(), more.end());
        }
        // Goes out best to worst, so the nearest-first rows above are walked backwards. At rank 10
        // with 3 above, i = 2, 1, 0 gives ranks 7, 8, 9; the rows below start at 11.
        for (size_t i = above.size(); i-- > 0;) s.around.push_back(rowOf(above[i], rank - int64_t(i) - 1));
        s.around.push_back(s.row);
        for (size_t i = 0; i < below.size(); ++i) s.around.push_back(rowOf(below[i], rank + int64_t(i) + 1));
        return s;
    });
}

std::vector<Row> SqlBoard::bests(int32_t day, const std::vector<uint32_t>& players) {
    return within(false, [&](SqlConnection& c) {
        std::vector<Row> rows;
        // The set drops repeated ids, and players without a best that day are left out of the
        // result.
        for (uint32_t p : std::set<uint32_t>(players.begin(), players.end())) {
            const Rows best = c.run("best row", {int64_t{day}, int64_t{p}});
            if (best.empty()) continue;
            rows.push_back(rowOf(best[0], rankOf(c, day, integer(best[0][2]), integer(best[0][4])).first));
        }
        std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.rank < b.rank; });
        return rows;
    });
}

std::optional<int64_t> SqlBoard::erase(uint32_t player, const std::string& keyHash) {
    return within(true, [&](SqlConnection& c) -> std::optional<int64_t> {
        const Rows key = c.run("lock key", {int64_t{player}});
        if (key.empty()) return 0;
        if (text(key[0][0]) != keyHash) return std::nullopt;
        std::vector<Move> leaving;
        for (const auto& b : c.run("player bests", {int64_t{player}}))
            leaving.push_back({static_cast<int32_t>(integer(b[0])), integer(b[1]), integer(b[2]), -1});
        // The bests are read before they are dropped, as they tell which scores and blocks lose a
        // player. The row in players stays, so the id remains bound to its key.
        count(c, leaving);
        c.run("drop bests", {int64_t{player}});
        return static_cast<int64_t>(c.run("drop runs", {int64_t{player}}).size());
    });
}

// Gives out run ids itself, so that all tables can be filled from memory with matching ids. The
// transaction ends before the upkeep at the bottom, since PostgreSQL refuses VACUUM inside one.
void SqlBoard::load(const std::vector<NewRun>& runs, const std::string& keyHash) {
    within(true, [&](SqlConnection& c) {
        const int64_t first = integer(c.run("next run id", {}).at(0).at(0));
        int64_t id = first;
        const int64_t received = nowMs();
        std::map<std::pair<int32_t, uint32_t>, std::pair<int64_t, int64_t>> best;  // (day, player): (score, run)
        std::set<uint32_t> players;
        Rows runRows, playerRows, bestRows;
        for (const NewRun& r : runs) {
            runRows.push_back({id, int64_t{r.player}, int64_t{r.day}, int64_t{static_cast<int>(r.road)},
                               int64_t{r.score}, r.name, r.code, r.identity, received});
            if (players.insert(r.player).second) playerRows.push_back({int64_t{r.player}, keyHash});
            if (r.road == RecordedRun::Road::Day) {
                // The rule of add again: a tie stays with the earlier id.
                auto [at, fresh] = best.try_emplace({r.day, r.player}, r.score, id);
                if (!fresh && r.score > at->second.first) at->second = {r.score, id};
            }
            ++id;
        }
        // The loaded days hold no runs yet, so their counts go in as rows of their own.
        std::map<std::tuple<int32_t, int64_t>, int64_t> scores;
        std::map<std::tuple<int32_t, int64_t, int64_t>, int64_t> blocks;
        for (const auto& [k, v] : best) {
            // Ids follow the order of runs, so the difference is the index: with first = 101, run
            // 103 is runs[2].
            const NewRun& r = runs[static_cast<size_t>(v.second - first)];
            bestRows.push_back({int64_t{k.first}, int64_t{k.second}, v.second, v.first, r.name, r.code});
            ++scores[{k.first, v.first}];
            ++blocks[{k.first, v.first, blockOf(v.second)}];
        }
        Rows scoreRows, blockRows;
        for (const auto& [k, n] : scores) scoreRows.push_back({int64_t{std::get<0>(k)}, std::get<1>(k), n});
        for (const auto& [k, n] : blocks)
            blockRows.push_back({int64_t{std::get<0>(k)}, std::get<1>(k), std::get<2>(k), n});
        c.insertMany("players", {{"id", "bigint"}, {"key_hash", "text"}}, playerRows);
        c.insertMany("runs",
                     {{"id", "bigint"},
                      {"player", "bigint"},
                      {"day", "integer"},
                      {"road", "integer"},
                      {"score", "integer"},
                      {"name", "text"},
                      {"code", "text"},
                      {"identity", "text"},
                      {"received", "bigint"}},
                     runRows);
        c.insertMany("day_best",
                     {{"day", "integer"},
                      {"player", "bigint"},
                      {"run", "bigint"},
                      {"score", "integer"},
                      {"name", "text"},
                      {"code", "text"}},
                     bestRows);
        c.insertMany("day_scores", {{"day", "integer"}, {"score", "integer"}, {"players", "bigint"}}, scoreRows);
        c.insertMany("day_blocks",
                     {{"day", "integer"}, {"score", "integer"}, {"block", "bigint"}, {"players", "bigint"}}, blockRows);
        c.run("after load", {});
        // The result is kept in a variable by within, so the work cannot return void.
        return 0;
    });
    // Once loaded, the tables as the database's own upkeep leaves them (PostgreSQL's autovacuum).
    Lease lease(*this);
    (*lease).script((*lease).dialect() == Dialect::Postgres ? "VACUUM ANALYZE" : "ANALYZE");
}

}  // namespace board
