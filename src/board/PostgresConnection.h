#pragma once
#include <memory>
#include <string>

#include "board/SqlConnection.h"

// A connection to a PostgreSQL database through libpqxx. Reads run in a repeatable-read, read-only
// transaction, so a rank and the rows around it come from one snapshot; writes run read-committed and take
// row locks where SqlSchema's statements ask for them.
namespace board {

class PostgresConnection : public SqlConnection {
public:
    explicit PostgresConnection(const std::string& url);
    ~PostgresConnection() override;

    Dialect dialect() const override { return Dialect::Postgres; }
    void script(const std::string& sql) override;
    void prepare(const std::string& name, const std::string& sql) override;
    Rows run(const std::string& name, const std::vector<Value>& values) override;
    void begin(bool write) override;
    void commit() override;
    void rollback() override;
    void insertMany(const std::string& table, const std::vector<Column>& columns, const Rows& rows) override;
    bool usable() const override { return usable_; }

private:
    template <class F>
    auto guarded(F&& f);

    struct Session;  // libpqxx's connection and the open transaction
    std::unique_ptr<Session> s_;
    bool usable_ = true;
    int bulk_ = 0;
};

}  // namespace board
