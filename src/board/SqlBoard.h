#pragma once
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "board/BoardStore.h"
#include "board/SqlConnection.h"

// The board's store on a SQL database, the same for SQLite and PostgreSQL: the statements of SqlSchema, run on
// connections borrowed from a pool (at most `connections` at once; a call waits for one to come back).
namespace board {

class SqlBoard : public BoardStore {
public:
    using Connect = std::function<std::unique_ptr<SqlConnection>()>;
    SqlBoard(Connect connect, size_t connections);

    bool healthy() override;
    KeyCheck key(uint32_t player, const std::string& keyHash) override;
    bool hasRun(const std::string& identity) override;
    Added add(const NewRun& run, const std::string& keyHash) override;
    Top top(int32_t day, int n) override;
    std::optional<Standing> standing(int32_t day, uint32_t player, int around) override;
    std::vector<Row> bests(int32_t day, const std::vector<uint32_t>& players) override;
    std::optional<int64_t> erase(uint32_t player, const std::string& keyHash) override;
    void load(const std::vector<NewRun>& runs, const std::string& keyHash) override;

private:
    class Lease;
    std::unique_ptr<SqlConnection> borrow();
    void giveBack(std::unique_ptr<SqlConnection> c);
    // Runs `work` in a transaction on a borrowed connection, again from the start when the database asks.
    template <class F>
    auto within(bool write, F&& work);

    Connect connect_;
    size_t limit_;
    size_t open_ = 0;
    std::mutex mutex_;
    std::condition_variable back_;
    std::vector<std::unique_ptr<SqlConnection>> idle_;
};

}  // namespace board
