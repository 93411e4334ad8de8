#pragma once
#include <map>
#include <string>

#include "board/SqlConnection.h"

struct sqlite3;
struct sqlite3_stmt;

// A connection to the board's SQLite file: WAL journal, so reads go on while a run is written, and a wait of
// a few seconds for the write lock, which one writer at a time holds.
namespace board {

class SqliteConnection : public SqlConnection {
public:
    explicit SqliteConnection(const std::string& path);
    ~SqliteConnection() override;

    Dialect dialect() const override { return Dialect::Sqlite; }
    void script(const std::string& sql) override;
    void prepare(const std::string& name, const std::string& sql) override;
    Rows run(const std::string& name, const std::vector<Value>& values) override;
    void begin(bool write) override;
    void commit() override;
    void rollback() override;
    void insertMany(const std::string& table, const std::vector<Column>& columns, const Rows& rows) override;
    bool usable() const override { return db_ != nullptr; }

private:
    sqlite3_stmt* compile(const std::string& sql);
    Rows step(sqlite3_stmt* st, const std::vector<Value>& values);
    [[noreturn]] void fail(const std::string& doing);

    sqlite3* db_ = nullptr;
    std::map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace board
